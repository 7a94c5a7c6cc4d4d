#!/usr/bin/env bash
# Regenerates docs/drawing.png from the real program: brings in an icon of the Adwaita
# theme through the SVG button, opens the text dialog with a line typed in, and captures
# the screen around the main window.
# Usage: tools/make-drawing-screenshot.sh [path/to/orved]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export ORVED=${1:-$here/build/orved}
source "$here/tests/e2e/lib.sh"
icon=/usr/share/icons/Adwaita/scalable/places/user-home-symbolic.svg
e2e_start_x
e2e_start_orved

window_named() { xdotool search --onlyvisible --pid "$ORVED_PID" --name "^$1\$" 2>/dev/null | head -n1; }
wait_named() {
  local i id
  for i in $(seq 1 100); do
    id=$(window_named "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1'"
}

# «Импорт SVG» at client (856, 0): the file dialog, then the drawing dialog's OK.
e2e_click_client "$ORVED_WIN" 867 11
dlg=$(wait_named "Импорт SVG")
xdotool windowactivate --sync "$dlg" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 15 "$icon"
xdotool key Return
sleep 1
[ -n "$(window_named "Импорт SVG")" ] && xdotool key Return
wait_named "Рисунок SVG" >/dev/null
sleep 0.5
xdotool key Return
sleep 1
# The report of what the picture changed, if the drawing gave one.
[ -n "$(window_named "Импорт SVG")" ] && xdotool key Return
sleep 0.5
# «Текст» at client (880, 0): a line typed in; the dialog stays open for the picture.
e2e_click_client "$ORVED_WIN" 891 11
dlg=$(wait_named "Текст")
xdotool windowactivate --sync "$dlg" 2>/dev/null || true
# Keysyms rather than typed Cyrillic, which xdotool drops now and then.
for k in Cyrillic_PE Cyrillic_er Cyrillic_i Cyrillic_ve Cyrillic_ie Cyrillic_te; do xdotool key "$k"; sleep 0.1; done
xdotool type --delay 40 ", laser"
sleep 1
xdotool mousemove 2000 2000
sleep 0.5
read -r ox oy < <(e2e_client_origin "$ORVED_WIN")
import -window root -crop "920x700+$ox+$oy" +repage "$here/docs/drawing.png"
echo "wrote docs/drawing.png"
