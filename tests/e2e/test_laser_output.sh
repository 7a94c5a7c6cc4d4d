#!/usr/bin/env bash
# Laser output as a new user meets it, against our emulated Ether Dream on 127.0.0.1: the
# «Лазер» panel hears the DAC's broadcast and lists it; choosing it, connecting and arming
# lights the beam; a point dragged on the surface reaches the DAC within a few frames while
# the beam stays on; Esc stops the beam at once and nothing more is sent.
source "$(dirname "$0")/lib.sh"
EMULATOR=${DAC_EMULATOR:-$(dirname "$ORVED")/dac_emulator}
[ -x "$EMULATOR" ] || fail "no DAC emulator at $EMULATOR"
RATE=30000                           # the projector's usual rate: a frame of 256 points is 8.5 ms
FRAME_MS=$((256 * 1000 / RATE + 1))
LATENCY_MS=${E2E_LASER_LATENCY_MS:-500} # generous: the X server and the window manager take their share

# The broadcasts go to a port of this test's own on 127.0.0.1, so that other tests running
# beside it neither hear nor take them.
udp=""
for _ in 1 2 3 4 5 6 7 8; do
  p=$((20000 + RANDOM % 40000))
  grep -qi ":$(printf '%04X' "$p") " /proc/net/udp /proc/net/udp6 2>/dev/null || { udp=$p; break; }
done
[ -n "$udp" ] || fail "no free UDP port found for the broadcasts"

"$EMULATOR" --seconds 150 --broadcast "$udp" --received "$E2E_TMP/received" --commands "$E2E_TMP/commands" \
  >"$E2E_TMP/dac.out" 2>&1 &
DAC_PID=$!
E2E_PIDS+=($DAC_PID)
e2e_wait "the DAC emulator to listen" grep -q '^port ' "$E2E_TMP/dac.out"
dacport=$(awk '/^port/ {print $2}' "$E2E_TMP/dac.out")

export ORVED_DAC_LISTEN="127.0.0.1:$udp"
e2e_start_x
e2e_start_orved

# «Лазер» on the toolbar opens the panel; it is moved off the drawing surface.
e2e_click_client "$ORVED_WIN" 939 11
PANEL=$(e2e_window_titled "$ORVED_PID" "Лазер")
xdotool windowmove --sync "$PANEL" 700 200 || true
sleep 0.5

# Positions in the panel, from its layout: the first row of the DAC list, the address, the
# connect, arm and stop buttons.
ROW_X=40 ROW_Y=56 ADDR_X=100 ADDR_Y=240 CONNECT_X=254 CONNECT_Y=240 ARM_X=154 ARM_Y=281

# The arm button's colour in a fresh screenshot (the mouse elsewhere): "red" (the beam is on), "grey" or "other".
arm_colour() {
  local ox oy hex
  e2e_shot
  read -r ox oy < <(e2e_client_origin "$PANEL")
  hex=$(e2e_pixel $((ox + 40)) $((oy + ARM_Y + 15)))  # below its words
  awk -v r=$((16#${hex:0:2})) -v g=$((16#${hex:2:2})) -v b=$((16#${hex:4:2})) 'BEGIN {
    d1 = r - g; d2 = g - b; if (d1 < 0) d1 = -d1; if (d2 < 0) d2 = -d2
    if (r >= 176 && g < 128 && b < 128) print "red"
    else if (d1 < 16 && d2 < 16 && r >= 160) print "grey"
    else print "other" }'
}
arm_is() { [ "$(arm_colour)" = "$1" ]; }

# The first row of the list holds text: the DAC has been heard (it broadcasts once a second).
dac_listed() {
  local ox oy mean
  e2e_shot
  read -r ox oy < <(e2e_client_origin "$PANEL")
  mean=$(convert "$E2E_TMP/shot.png" -crop "80x12+$((ox + 4))+$((oy + ROW_Y - 6))" +repage -colorspace gray \
    -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m < 0.95) }'
}
e2e_wait "the panel to list the DAC" dac_listed

# Choosing the DAC fills in its address; it listens on a port of its own, not the usual one.
e2e_click_client "$PANEL" "$ROW_X" "$ROW_Y"
sleep 0.3
e2e_click_client "$PANEL" "$ADDR_X" "$ADDR_Y"
xdotool key End
xdotool type --delay 30 ":$dacport"
e2e_click_client "$PANEL" "$CONNECT_X" "$CONNECT_Y"
# A connected panel asks the DAC's state several times a second ('?', 3f).
e2e_wait "the panel to connect" grep -qs ' 3f$' "$E2E_TMP/commands"

# Connected, nothing is sent until the arm button.
sleep 0.5
[ ! -s "$E2E_TMP/received" ] || fail "points were sent before the beam was armed"
[ "$(arm_colour)" = grey ] || fail "the arm button is not grey before arming"
e2e_click_client "$PANEL" "$ARM_X" "$ARM_Y"
xdotool mousemove 1000 1000  # away: a hovered button is drawn lighter
e2e_wait "the DAC to receive the picture" test -s "$E2E_TMP/received"
e2e_wait "the arm button to turn red" arm_is red

# The new editor's picture holds every point at the centre: it goes out dark.
lit_lines() { awk '$4 != 0 || $5 != 0 || $6 != 0' "$E2E_TMP/received" | wc -l; }
[ "$(lit_lines)" -eq 0 ] || fail "a picture that holds the beam still was sent lit"

# Drag point 1 from the centre to (60, 40): on the DAC's field x = 60*257 - 32768 and
# y = 32767 - 40*257, lit green.
want_x=$((60 * 257 - 32768))
want_y=$((32767 - 40 * 257))
read -r ox oy < <(e2e_client_origin "$ORVED_WIN")
sx=$((ox + 8)) sy=$((oy + 32))
xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
xdotool mousemove $((sx + 254)) $((sy + 254)) mousedown 1
sleep 0.2
xdotool mousemove $((sx + 180)) $((sy + 160))
sleep 0.3
moved_ms=$(date +%s%3N)
xdotool mousemove $((sx + 120)) $((sy + 80))
arrived() { awk -v x="$want_x" -v y="$want_y" '$2 == x && $3 == y && $5 > 0 { found = 1; exit } END { exit !found }' \
  "$E2E_TMP/received"; }
e2e_wait "the dragged point to reach the DAC" arrived
xdotool mouseup 1
arrived_ms=$(awk -v x="$want_x" -v y="$want_y" '$2 == x && $3 == y && $5 > 0 { print $1; exit }' "$E2E_TMP/received")
latency=$((arrived_ms - moved_ms))
echo "the dragged point reached the DAC $latency ms after the move ($((latency / FRAME_MS)) frames of $FRAME_MS ms)"
[ "$latency" -le "$LATENCY_MS" ] || fail "the dragged point took $latency ms to reach the DAC (at most $LATENCY_MS)"
# Whole frames: the point came with its 255 neighbours, lit.
[ "$(lit_lines)" -ge 256 ] || fail "the frame with the dragged point is not lit whole"

# Esc in the main window: the DAC's emergency stop, and nothing more is sent.
xdotool key Escape
estopped() { grep -qsE ' (0|ff)$' "$E2E_TMP/commands"; }
e2e_wait "the emergency stop to reach the DAC" estopped
sent=$(wc -l <"$E2E_TMP/received")
sleep 0.5
[ "$(wc -l <"$E2E_TMP/received")" -eq "$sent" ] || fail "points were still sent after the emergency stop"
e2e_wait "the arm button to turn grey" arm_is grey

kill "$DAC_PID"
e2e_wait_exit "$DAC_PID" 5
grep -q '^estops [1-9]' "$E2E_TMP/dac.out" || fail "the DAC saw no emergency stop: $(cat "$E2E_TMP/dac.out")"
echo "e2e laser output: 1 passed, 0 failed"
