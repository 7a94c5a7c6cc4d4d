#!/usr/bin/env bash
# Started in a folder it cannot write, the editor reports the autosave once and then keeps
# quiet: at most one box in a minute, also after the box is closed. (What the box says is
# checked by the window tests, which can read it.)
source "$(dirname "$0")/lib.sh"
e2e_start_x
# Ordinary users cannot write /, root cannot write /sys.
folder=/
[ "$(id -u)" -eq 0 ] && folder=/sys
touch "$folder/.orved-e2e-probe" 2>/dev/null && { rm -f "$folder/.orved-e2e-probe"; fail "$folder is writable"; }
e2e_start_orved "$folder"

# The first tick comes 10 s after start.
box=$(e2e_wait_window "$ORVED_PID" Error 15)
# While it stays open, ticks go on and show no second box.
for i in $(seq 1 25); do
  [ "$(e2e_windows_named "$ORVED_PID" Error | wc -l)" -eq 1 ] || fail "a second box after ${i} s"
  sleep 1
done
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
for i in $(seq 1 25); do
  [ -z "$(e2e_windows_named "$ORVED_PID" Error)" ] || fail "the box came back after ${i} s"
  sleep 1
done
kill -0 "$ORVED_PID" || fail "the editor ended"
echo "e2e unwritable folder: 1 passed, 0 failed"
