#!/usr/bin/env bash
# The projector view in the real program, detached into a window of its own: it shows the
# circle made by the figure button as a lit beam on black, a new scan rate typed into it
# changes what it shows, and the next start shows it again as it was left.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_orved

# The circle button of the figure group, then the projector button at the end of the toolbar:
# the view opens right of the controls (at x = 793), its «Открепить» button at its top right.
e2e_click_client "$ORVED_WIN" $((528 + 40 + 11)) $((291 + 24 + 11))
sleep 0.3
e2e_click_client "$ORVED_WIN" $((832 + 11)) 11
sleep 1
read -r ww wh < <(e2e_size "$ORVED_WIN")
# The hide button is last in the view's title row, the detach button left of it.
e2e_shot
e2e_click_client "$ORVED_WIN" $((ww - 8 - 9 - 30 - 35)) $((32 + 20))
PROJ_WIN=$(e2e_window_titled "$ORVED_PID" "Проектор")
[ -n "$PROJ_WIN" ] || fail "the projector window did not appear"
[ "$PROJ_WIN" != "$ORVED_WIN" ] || fail "the projector window is the main window"
sleep 1

# Green beam pixels in the projector window (green strong, red weak).
beam_pixels() {
  convert "$1" -fx '(g > 0.25 && r < 0.2) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}
import -window "$PROJ_WIN" "$E2E_TMP/p1.png"
n1=$(beam_pixels "$E2E_TMP/p1.png")
[ "$n1" -gt 1000 ] || fail "the projector shows $n1 beam pixels, want a circle"

# The editor still takes clicks while the projector is open: the main window answers.
[ "$(e2e_title "$ORVED_WIN")" != "" ] || fail "the main window has no title"

# The scan rate box has the keys when the window opens: 100000 points per second.
xdotool windowactivate --sync "$PROJ_WIN" 2>/dev/null || true
sleep 0.3
xdotool key --window "$PROJ_WIN" ctrl+a
xdotool type --window "$PROJ_WIN" --delay 50 100000
xdotool key --window "$PROJ_WIN" Return
sleep 1
import -window "$PROJ_WIN" "$E2E_TMP/p2.png"
n2=$(beam_pixels "$E2E_TMP/p2.png")
[ "$n2" -gt 500 ] || fail "after the new rate the projector shows $n2 beam pixels"
diff=$(compare -metric AE "$E2E_TMP/p1.png" "$E2E_TMP/p2.png" null: 2>&1 || true)
[ "${diff%% *}" -gt 1000 ] || fail "the picture did not change with the scan rate ($diff pixels differ)"

# The editor started again (in a folder of its own, where the killed run left no autosave to
# offer) shows the view as it was left: detached, at the new rate.
kill "$ORVED_PID"
e2e_wait_exit "$ORVED_PID"
mkdir -p "$E2E_TMP/second"
e2e_start_orved "$E2E_TMP/second"
PROJ_WIN=$(e2e_window_titled "$ORVED_PID" "Проектор")
[ -n "$PROJ_WIN" ] || fail "the projector window did not come back at the next start"
grep -q 'rate=100000' "$XDG_CONFIG_HOME/orved/orved.conf" || fail "the rate was not kept: $(cat "$XDG_CONFIG_HOME/orved/orved.conf")"
echo "e2e projector: 1 passed, 0 failed"
