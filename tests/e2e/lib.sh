#!/usr/bin/env bash
# Shared helpers for end-to-end tests: a private Xvfb with openbox, the real orved binary,
# window lookup with xdotool, positions with xwininfo and screenshot pixels with ImageMagick.
# Source it; set ORVED to the binary. Everything started here is stopped on exit, and every
# wait is bounded: a failure says what was awaited and where its screenshot is.
set -euo pipefail

# A real X server is the point of these tests, whatever the caller's shell had set up for
# the headless Qt tests.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY DISPLAY
export QT_QPA_PLATFORM=xcb

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
E2E_NAME=$(basename "${BASH_SOURCE[1]:-e2e}" .sh)
# Failure screenshots and logs outlive the temporary folder.
E2E_ARTIFACTS=${E2E_ARTIFACTS:-${TMPDIR:-/tmp}/orved-e2e}
E2E_WAIT=${E2E_WAIT:-10}  # seconds any single wait may take

# Every X client call is bounded: a stuck server or window manager must fail the test,
# not hang it until CTest's own timeout.
xdotool() { timeout 10 xdotool "$@"; }
xwininfo() { timeout 10 xwininfo "$@"; }
xprop() { timeout 10 xprop "$@"; }
import() { timeout 20 import "$@"; }

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.2
  for pid in "${E2E_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND exited with $?" >&2; e2e_keep_evidence' ERR

# Saves a screenshot of the whole screen and the editor's log where they outlive the test.
e2e_keep_evidence() {
  mkdir -p "$E2E_ARTIFACTS"
  local stem="$E2E_ARTIFACTS/$E2E_NAME-$$"
  if [ -n "${DISPLAY:-}" ] && import -window root "$stem.png" 2>/dev/null; then
    echo "last screenshot: $stem.png" >&2
  fi
  if [ -s "$E2E_TMP/orved.log" ]; then
    cp "$E2E_TMP/orved.log" "$stem-orved.log"
    echo "editor output: $stem-orved.log" >&2
  fi
  return 0
}

fail() {
  trap - ERR
  echo "FAIL: $E2E_NAME: $*" >&2
  e2e_keep_evidence
  exit 1
}

# e2e_wait WHAT COMMAND...: runs COMMAND until it succeeds, at most $E2E_WAIT seconds;
# fails with "timed out waiting for WHAT" otherwise.
e2e_wait() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_WAIT))
  while :; do
    "$@" && return 0
    [ $SECONDS -ge $deadline ] && fail "timed out after ${E2E_WAIT}s waiting for $what"
    sleep 0.1
  done
}

# Starts Xvfb on a display number that the server itself chooses (no race between
# parallel tests), and openbox on it; exports DISPLAY. The screen is E2E_SCREEN, by
# default 1280x1024x24.
# -noreset: by default an X server starts over whenever its last client leaves, and for
# that moment it takes no connection. The wait for openbox below asks the server as a
# client of its own; when it left before openbox had connected, openbox met a server
# starting over and stopped ("Failed to open the display").
e2e_start_x() {
  local fifo="$E2E_TMP/displayfd" n="" pid deadline
  mkfifo "$fifo"
  Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fifo" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  # The server writes its display number once it accepts connections.
  read -r -t "$E2E_WAIT" n <"$fifo" || true
  [ -n "$n" ] || fail "Xvfb did not report a display within ${E2E_WAIT}s: $(tail -n 3 "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$n"
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  # The editor's remembered settings live here, never in the user's own.
  export XDG_CONFIG_HOME="$E2E_TMP/config"
  # openbox keeps its state in a cache of its own, so that two tests starting at once never
  # share its files.
  XDG_CACHE_HOME="$E2E_TMP/cache" openbox >"$E2E_TMP/openbox.log" 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  # A window manager's first start on a busy machine (font caches, both processors taken
  # by a parallel test) may take longer than one ordinary wait.
  deadline=$((SECONDS + 3 * E2E_WAIT))
  until e2e_has_window_manager; do
    kill -0 "$pid" 2>/dev/null || fail "openbox stopped on display $DISPLAY: $(tail -n 5 "$E2E_TMP/openbox.log")"
    [ $SECONDS -lt $deadline ] ||
      fail "openbox did not manage display $DISPLAY within $((3 * E2E_WAIT))s: $(tail -n 5 "$E2E_TMP/openbox.log")"
    sleep 0.1
  done
}

e2e_has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Prints the first visible window of process $1 whose name matches $2; fails quietly.
e2e_find_window() { xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1; }

# Prints the visible window of process $1 whose title is exactly $2, or nothing.
# (xdotool's --name is a regular expression, which does not anchor reliably on Cyrillic
# titles: '^Проектор$' also matched the main window.)
e2e_find_window_titled() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" --name '.' 2>/dev/null || true); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$2" ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# Waits for the window of process $1 titled exactly $2 and prints its id.
e2e_window_titled() {
  e2e_wait "a window titled '$2'" e2e_find_window_titled "$1" "$2" >/dev/null
  e2e_find_window_titled "$1" "$2"
}

# Starts orved (in directory $1, default the temp dir; further arguments are passed on) and
# waits for its main window; sets ORVED_PID and ORVED_WIN.
e2e_start_orved() {
  local dir=${1:-$E2E_TMP}
  [ $# -gt 0 ] && shift
  (cd "$dir" && exec "$ORVED" "$@") >"$E2E_TMP/orved.log" 2>&1 &
  ORVED_PID=$!
  E2E_PIDS+=($ORVED_PID)
  ORVED_WIN=""
  local deadline=$((SECONDS + E2E_WAIT))
  while [ -z "$ORVED_WIN" ]; do
    kill -0 "$ORVED_PID" 2>/dev/null || fail "orved ended before its window appeared: $(tail -n 5 "$E2E_TMP/orved.log")"
    [ $SECONDS -ge $deadline ] && fail "timed out after ${E2E_WAIT}s waiting for orved's main window"
    ORVED_WIN=$(e2e_find_window "$ORVED_PID" 'Редактор картинок' || true)
    [ -n "$ORVED_WIN" ] || sleep 0.1
  done
  # The window manager maximises the window; the first redraws follow.
  e2e_wait "the main window to be maximised" e2e_is_maximised "$ORVED_WIN"
  sleep 0.5
}

e2e_is_maximised() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }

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

# Asserts the colour of the pixel at client (cx, cy) of window $1. A loaded machine may
# not have drawn yet, so new screenshots are taken until the colour shows or time is up.
e2e_expect_client_pixel() {
  local win=$1 cx=$2 cy=$3 want=$4 ox oy got
  read -r ox oy < <(e2e_client_origin "$win")
  local deadline=$((SECONDS + E2E_WAIT))
  while :; do
    got=$(e2e_pixel $((ox + cx)) $((oy + cy)))
    [ "$got" = "$want" ] && return 0
    [ $SECONDS -ge $deadline ] && fail "client pixel ($cx, $cy): want $want, got $got"
    sleep 0.2
    e2e_shot
  done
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

# Ids of the visible windows of process $1 other than the main window (dialogs, boxes).
e2e_other_windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" --name '.' 2>/dev/null || true); do
    [ "$id" != "${ORVED_WIN:-}" ] && echo "$id"
  done
  return 0
}

# Waits for a box or dialog of process $1 (any title: box titles follow the locale) and
# prints its id.
e2e_wait_box() {
  local id=""
  e2e_wait "a box of process $1" e2e_has_other_window "$1"
  id=$(e2e_other_windows "$1" | awk 'NR == 1')
  echo "$id"
}
e2e_has_other_window() { [ -n "$(e2e_other_windows "$1")" ]; }

# Waits until process $1 shows no window but its main one.
e2e_wait_no_box() {
  no_other_window() { [ -z "$(e2e_other_windows "$1")" ]; }
  e2e_wait "the boxes of process $1 to close" no_other_window "$1"
}

# The 512 point bytes of picture file $1, in hex.
e2e_points_of() { { head -c 256 "$1"; tail -c +1025 "$1" | head -c 256; } | od -v -An -tx1 | tr -d ' \n'; }

# The points of the start picture (every point at 127, 127), in hex.
E2E_START_POINTS=$(printf '7f%.0s' $(seq 1 512))

# Picture file $1 exists and holds points other than the start picture.
e2e_holds_figure() { [ -f "$1" ] && [ "$(e2e_points_of "$1")" != "$E2E_START_POINTS" ]; }

# The autosave interval in seconds, as the editor has it.
e2e_avtosave_seconds() {
  local ms
  ms=$(sed -n 's/.*kAvtoSaveInterval = \([0-9]*\);.*/\1/p' "$ORVED_SOURCE_DIR/src/files/autosave.h")
  echo $((${ms:-10000} / 1000))
}

# Answers «Нет» (its key is Н) in box $2 of process $1; typed again while the box stays,
# since a key typed before the box holds the focus is lost.
e2e_answer_no() {
  local i
  for i in 1 2 3; do
    xdotool windowactivate --sync "$2" 2>/dev/null || true
    sleep 0.3
    xdotool type --delay 50 'н'
    sleep 1
    kill -0 "$1" 2>/dev/null || return 0
    e2e_other_windows "$1" | grep -qx "$2" || return 0
  done
  fail "«Нет» was not taken by box $2"
}
