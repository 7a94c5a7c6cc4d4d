#!/usr/bin/env bash
# The projector view beside the controls on a 1280 x 1024 screen: with it shown and a point
# being dragged, the surface's grid, the preview and the projector's beam are all on screen
# together, and the beam follows the drag while the button is still held.
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1280x1024x24
e2e_start_x
e2e_start_orved

# A circle from the figure group, then the projector button at the end of the toolbar.
e2e_click_client "$ORVED_WIN" $((528 + 40 + 11)) $((291 + 24 + 11))
sleep 0.3
e2e_click_client "$ORVED_WIN" $((832 + 11)) 11
sleep 1
read -r ox oy < <(e2e_client_origin "$ORVED_WIN")
read -r ww wh < <(e2e_size "$ORVED_WIN")
[ $((ox + ww)) -le 1280 ] && [ $((oy + wh)) -le 1024 ] || fail "the main window ($ww x $wh at $ox, $oy) leaves the screen"
# No window of its own: the view lies in the main window.
[ -z "$(e2e_windows_named "$ORVED_PID" "Проектор")" ] || fail "the projector opened as a window over the editor"

# Pixels of a client rectangle (x y w h) of the main window in the last screenshot that pass
# the test $5 (an ImageMagick -fx expression).
count() {
  convert "$E2E_TMP/shot.png" -crop "${3}x${4}+$((ox + $1))+$((oy + $2))" +repage -fx "$5" \
    -format '%[fx:round(mean*w*h)]' info:
}
grid='(abs(r-g) < 0.02 && abs(g-b) < 0.02 && r > 0.3 && r < 0.8) ? 1 : 0'
green='(g > 0.25 && r < 0.2 && b < 0.3) ? 1 : 0'

# Point 1 of the circle carries the lime start marker; press on it and drag it towards the
# centre, holding the button.
e2e_shot
read -r px py < <(convert "$E2E_TMP/shot.png" -crop "512x512+$((ox + 8))+$((oy + 32))" +repage txt:- |
  awk -F'[,: ]+' '/#00FF00/ {print $1, $2; exit}')
[ -n "${px:-}" ] || fail "no start marker on the surface"
sx=$((ox + 8 + px))
sy=$((oy + 32 + py))
xdotool mousemove "$sx" "$sy" mousedown 1
sleep 0.2
xdotool mousemove "$sx" $((sy - 40))
sleep 0.2
xdotool mousemove "$sx" $((sy - 120))
sleep 1
e2e_shot
n_grid=$(count 8 32 512 512 "$grid")
n_preview=$(count 527 32 257 256 "$green")
n_beam1=$(count 793 32 $((ww - 793)) $((wh - 32)) "$green")
[ "$n_grid" -gt 2000 ] || fail "the surface's grid shows $n_grid pixels"
[ "$n_preview" -gt 20 ] || fail "the preview shows $n_preview path pixels"
[ "$n_beam1" -gt 100 ] || fail "the projector view shows $n_beam1 beam pixels"
cp "$E2E_TMP/shot.png" "$E2E_TMP/shot1.png"

# Still held, further on: the beam follows.
xdotool mousemove $((sx - 100)) $((sy - 250))
sleep 1
e2e_shot
n_beam2=$(count 793 32 $((ww - 793)) $((wh - 32)) "$green")
diff=$(compare -metric AE -extract "$((ww - 793))x$((wh - 32))+$((ox + 793))+$((oy + 32))" \
  "$E2E_TMP/shot1.png" "$E2E_TMP/shot.png" null: 2>&1 || true)
xdotool mouseup 1
[ "$n_beam2" -gt 100 ] || fail "the projector view shows $n_beam2 beam pixels after the drag went on"
[ "${diff%% *}" -gt 50 ] || fail "the projector view did not follow the drag ($diff pixels differ)"
echo "e2e projector dock: 1 passed, 0 failed"
