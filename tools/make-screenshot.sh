#!/usr/bin/env bash
# Regenerates docs/screenshot.png and docs/projector.png from the real program: starts
# orved in a private Xvfb, draws a figure with the figure buttons, captures the main window,
# then opens the projector window beside it and captures both.
# Usage: tools/make-screenshot.sh [path/to/orved]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export ORVED=${1:-$here/build/orved}
# Wide enough for the projector window beside the editor.
export E2E_SCREEN=1480x1024x24
source "$here/tests/e2e/lib.sh"
e2e_start_x
e2e_start_orved
# The circle button of the figure group (group box at 528, 291; button at 40, 24).
e2e_click_client "$ORVED_WIN" $((528 + 40 + 11)) $((291 + 24 + 11))
sleep 0.5
xdotool mousemove 2000 2000
sleep 0.5
import -window "$ORVED_WIN" -crop 864x560+0+0 +repage "$here/docs/screenshot.png"
echo "wrote docs/screenshot.png"

# The projector button at the end of the toolbar; its window moved right of the editor's
# controls, at 20 000 points per second so that the corners show the scanners' lag.
e2e_click_client "$ORVED_WIN" $((832 + 11)) 11
sleep 1
proj=$(e2e_window_titled "$ORVED_PID" "Проектор")
[ -n "$proj" ] || fail "no projector window"
xdotool windowmove "$proj" 870 0
sleep 0.5
xdotool windowraise "$proj"
xdotool windowactivate --sync "$proj" 2>/dev/null || true
xdotool key --window "$proj" ctrl+a
xdotool type --window "$proj" --delay 50 20000
xdotool key --window "$proj" Return
xdotool mousemove 2000 2000
sleep 1
read -r pw ph < <(e2e_size "$proj")
read -r px py < <(e2e_client_origin "$proj")
import -window root -crop "$((px + pw))x$((py + ph > 560 ? py + ph : 560))+0+0" +repage "$here/docs/projector.png"
echo "wrote docs/projector.png"
