#!/usr/bin/env bash
# Regenerates docs/screenshot.png from the real program: starts orved in a private Xvfb,
# draws a figure with the figure buttons, and captures the main window.
# Usage: tools/make-screenshot.sh [path/to/orved]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export ORVED=${1:-$here/build/orved}
source "$here/tests/e2e/lib.sh"
e2e_start_x
e2e_start_orved
# The circle button of the figure group (group box at 528, 291; button at 40, 24).
e2e_click_client "$ORVED_WIN" $((528 + 40 + 11)) $((291 + 24 + 11))
sleep 0.5
xdotool mousemove 2000 2000
sleep 0.5
import -window "$ORVED_WIN" -crop 840x560+0+0 +repage "$here/docs/screenshot.png"
echo "wrote docs/screenshot.png"
