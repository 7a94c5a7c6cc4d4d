#!/usr/bin/env bash
# A logo brought in through the real SVG button: the file dialog takes a typed path, the
# drawing dialog's OK makes the picture, a box tells what changed, and the saved file holds
# exactly what ovptool makes of the same drawing.
source "$(dirname "$0")/lib.sh"
OVPTOOL=${OVPTOOL:-$(dirname "$ORVED")/ovptool}
e2e_start_x
work="$E2E_TMP/work"
mkdir -p "$work"
cat >"$work/logo.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40">
  <rect x="2" y="2" width="26" height="26" fill="#c00"/>
  <path d="M34 30 L46 6 L58 30 Z" fill="none" stroke="#00c" stroke-width="2"/>
</svg>
SVG
e2e_start_orved "$work"

# orved's visible windows titled exactly $1 other than the main window; waiting for one.
windows_named() { e2e_windows_named "$ORVED_PID" "$1"; }
wait_window() { e2e_wait_window "$ORVED_PID" "$1"; }

# Presses Return in window $1 (named $2) until it closes, after typing $3 if given.
answer() {
  local i
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.3
  if [ $# -ge 3 ]; then
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 15 "$3"
    sleep 0.3
  fi
  for i in 1 2 3; do
    xdotool key Return
    sleep 1
    [ -z "$(windows_named "$2")" ] && return 0
  done
  fail "window '$2' did not close"
}

# «Импорт SVG»: the toolbar button at client (856, 0), 23 x 22.
e2e_click_client "$ORVED_WIN" 867 11
answer "$(wait_window "Импорт SVG")" "Импорт SVG" "$work/logo.svg"
answer "$(wait_window "Рисунок SVG")" "Рисунок SVG"
# The square and the triangle lie apart: a box says that the joins are now drawn.
answer "$(wait_window "Импорт SVG")" "Импорт SVG"

# Save as: the button at client (56, 0); the name typed without extension.
e2e_click_client "$ORVED_WIN" 67 11
answer "$(wait_window "Save As")" "Save As" pic
for i in $(seq 1 50); do [ -f "$work/pic.ovp" ] && break; sleep 0.1; done
[ -f "$work/pic.ovp" ] || fail "pic.ovp was not written: $(ls -A "$work")"
"$OVPTOOL" convert "$work/logo.svg" "$work/expected.ovp" || fail "ovptool could not convert the logo"
cmp -s "$work/expected.ovp" "$work/pic.ovp" || fail "the editor's picture differs from ovptool's"

# The preview (client 528, 32) shows the picture in lime: point 1 lies on it.
x=$(od -An -tu1 -j0 -N1 "$work/pic.ovp" | tr -d ' ')
y=$(od -An -tu1 -j1024 -N1 "$work/pic.ovp" | tr -d ' ')
e2e_shot
e2e_expect_client_pixel "$ORVED_WIN" $((528 + x)) $((32 + y)) 00ff00
echo "e2e SVG import: 1 passed, 0 failed"
