#!/usr/bin/env bash
# Regenerates docs/screenshot.png and docs/projector.png from the real program: starts
# orved in a private Xvfb, draws a figure with the figure buttons, captures the main window,
# then opens the projector view beside the controls and captures the window again.
# Usage: tools/make-screenshot.sh [path/to/orved]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export ORVED=${1:-$here/build/orved}
export E2E_SCREEN=1280x1024x24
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

# The projector button at the end of the toolbar: its view opens right of the controls, and
# the whole window is captured as it stands on a 1280 x 1024 screen.
e2e_click_client "$ORVED_WIN" $((832 + 11)) 11
sleep 1.5
xdotool mousemove 2000 2000
sleep 0.5
import -window "$ORVED_WIN" -crop 1280x720+0+0 +repage "$here/docs/projector.png"
echo "wrote docs/projector.png"
