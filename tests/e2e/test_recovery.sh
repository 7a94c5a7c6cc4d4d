#!/usr/bin/env bash
# A crash after an autosave that holds a figure: the next start in the folder offers the
# figure back. Restoring keeps it in the autosave, declining keeps it in a backup; twenty
# seconds later it is still there. A start after a normal close asks nothing.
source "$(dirname "$0")/lib.sh"
e2e_start_x
work="$E2E_TMP/work"
mkdir -p "$work"
start_points=$(printf '7f%.0s' $(seq 1 512))

# The 512 point bytes of a picture file, in hex.
points_of() { { head -c 256 "$1"; tail -c +1025 "$1" | head -c 256; } | od -v -An -tx1 | tr -d ' \n'; }

# Waits up to 15 s for file $1 to hold points other than the start picture.
wait_figure_in() {
  local i
  for i in $(seq 1 150); do
    [ -f "$1" ] && [ "$(points_of "$1")" != "$start_points" ] && return 0
    sleep 0.1
  done
  fail "$1 holds no figure"
}

crash() {
  kill -9 "$ORVED_PID"
  wait "$ORVED_PID" 2>/dev/null || true
}

# Closes the window; the question about unsaved changes, if any, is answered No.
close_normally() {
  xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  sleep 1
  if [ -n "$(e2e_windows_named "$ORVED_PID" Warning)" ]; then xdotool key Escape; fi
  e2e_wait_exit "$ORVED_PID"
}

# A circle (the second button of the figure group at client (568, 315)), then a crash once
# the autosave holds it.
e2e_start_orved "$work"
e2e_click_client "$ORVED_WIN" 579 326
wait_figure_in "$work/OrvEdTmp.ovp"
crash
figure=$(points_of "$work/OrvEdTmp.ovp")
[ -f "$work/.OrvEdTmp.ovp.lock" ] || fail "the crash left no mark"

# Restart: the question comes; Yes (the default button) restores the figure as the
# unsaved picture, named by the autosave.
e2e_start_orved "$work"
box=$(e2e_wait_window "$ORVED_PID" Warning)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
for i in $(seq 1 50); do
  [ "$(e2e_title "$ORVED_WIN")" = " Редактор картинок для лазера  [$work/OrvEdTmp.ovp] [no Picture] " ] && break
  sleep 0.1
done
[ "$(e2e_title "$ORVED_WIN")" = " Редактор картинок для лазера  [$work/OrvEdTmp.ovp] [no Picture] " ] ||
  fail "title after restoring: $(e2e_title "$ORVED_WIN")"
sleep 20
[ "$(points_of "$work/OrvEdTmp.ovp")" = "$figure" ] || fail "the restored figure was lost from the autosave"

# Another crash; this time No: the figure goes to a backup, which later autosaves leave alone.
crash
e2e_start_orved "$work"
box=$(e2e_wait_window "$ORVED_PID" Warning)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Escape
for i in $(seq 1 50); do [ -f "$work/OrvEdTmp-backup.ovp" ] && break; sleep 0.1; done
[ -f "$work/OrvEdTmp-backup.ovp" ] || fail "no backup: $(ls -A "$work")"
sleep 20
[ "$(points_of "$work/OrvEdTmp-backup.ovp")" = "$figure" ] || fail "the backup does not hold the figure"
[ "$(points_of "$work/OrvEdTmp.ovp")" = "$start_points" ] ||
  fail "the autosave does not follow the new run: $(ls -A "$work"; points_of "$work/OrvEdTmp.ovp" | cut -c1-40)"
[ -z "$(e2e_windows_named "$ORVED_PID" Warning)" ] || fail "asked twice"

# A normal close removes the mark; the start after it asks nothing.
close_normally
[ ! -e "$work/.OrvEdTmp.ovp.lock" ] || fail "a normal close left the mark"
e2e_start_orved "$work"
sleep 3
[ -z "$(e2e_windows_named "$ORVED_PID" Warning)" ] || fail "asked after a normal close"
[ "$(points_of "$work/OrvEdTmp-backup.ovp")" = "$figure" ] || fail "the backup changed"
echo "e2e recovery: 1 passed, 0 failed"
