#!/usr/bin/env bash
# Shared helpers for end-to-end tests: a private Xvfb with openbox, the real orved binary,
# window lookup with xdotool, positions with xwininfo and screenshot pixels with ImageMagick.
# Source it; set ORVED to the binary. Everything started here is stopped on exit.
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.2
  for pid in "${E2E_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND exited with $?" >&2' ERR

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and openbox on it; exports DISPLAY.
e2e_start_x() {
  local n
  for n in $(seq 50 99); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on :$n"
    openbox >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    sleep 0.5
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    return 0
  done
  fail "no free X display"
}

# Starts orved (in directory $1, default the temp dir) and waits for its main window;
# sets ORVED_WIN.
e2e_start_orved() {
  local dir=${1:-$E2E_TMP}
  (cd "$dir" && exec "$ORVED") >"$E2E_TMP/orved.log" 2>&1 &
  ORVED_PID=$!
  E2E_PIDS+=($ORVED_PID)
  ORVED_WIN=""
  local i
  for i in $(seq 1 100); do
    ORVED_WIN=$(xdotool search --sync --onlyvisible --pid "$ORVED_PID" --name 'Редактор картинок' 2>/dev/null | head -n1 || true)
    [ -n "$ORVED_WIN" ] && break
    sleep 0.1
  done
  [ -n "$ORVED_WIN" ] || fail "orved window did not appear"
  sleep 1  # let the window manager maximise it and the first redraws settle
}

# Window title of a window id.
e2e_title() { xdotool getwindowname "$1"; }

# Absolute screen position of the client area's top-left corner: "X Y".
e2e_client_origin() {
  local info
  info=$(xwininfo -id "$1")
  echo "$(awk '/Absolute upper-left X/ {print $4}' <<<"$info") $(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
}

e2e_size() {
  local info
  info=$(xwininfo -id "$1")
  echo "$(awk '/Width:/ {print $2}' <<<"$info") $(awk '/Height:/ {print $2}' <<<"$info")"
}

# Screenshot of the whole screen to $E2E_TMP/shot.png.
e2e_shot() { import -window root "$E2E_TMP/shot.png"; }

# Hex colour (RRGGBB) of screen pixel X Y in the last screenshot.
e2e_pixel() {
  convert "$E2E_TMP/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR==2 {print $3}' | tr -d '#' | cut -c1-6 | tr 'A-F' 'a-f'
}

# Asserts the colour of the pixel at client (cx, cy) of window $1.
e2e_expect_client_pixel() {
  local win=$1 cx=$2 cy=$3 want=$4 ox oy got
  read -r ox oy < <(e2e_client_origin "$win")
  got=$(e2e_pixel $((ox + cx)) $((oy + cy)))
  [ "$got" = "$want" ] || fail "client pixel ($cx, $cy): want $want, got $got"
}

# Clicks at client (cx, cy) of window $1 with button $2 (1 left, 3 right).
e2e_click_client() {
  local win=$1 cx=$2 cy=$3 button=${4:-1} ox oy
  read -r ox oy < <(e2e_client_origin "$win")
  xdotool mousemove $((ox + cx)) $((oy + cy)) click "$button"
}

# Ids of the visible windows of process $1 titled exactly $2, other than the main window.
e2e_windows_named() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true); do
    [ "$id" != "${ORVED_WIN:-}" ] && [ "$(e2e_title "$id" 2>/dev/null)" = "$2" ] && echo "$id"
  done
  return 0
}

# Waits up to $3 seconds (default 10) for a window of process $1 titled $2; prints its id.
e2e_wait_window() {
  local id="" i
  for i in $(seq 1 $((${3:-10} * 10))); do
    id=$(e2e_windows_named "$1" "$2" | awk 'NR == 1')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$2'"
}

# Waits up to $2 seconds (default 10) for process $1 to end; fails if it does not.
e2e_wait_exit() {
  local i
  for i in $(seq 1 $((${2:-10} * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "process $1 did not end"
}

# Text of message box $1: Qt's boxes copy their title, text and buttons on Ctrl+C.
e2e_box_text() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.2
  xdotool key --clearmodifiers ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
