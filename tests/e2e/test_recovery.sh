#!/usr/bin/env bash
# A crash after an autosave that holds a figure: the next start in the folder offers the
# figure back. Restoring moves it to a backup first, so that an undo right after it loses
# nothing: two autosave intervals later the backup still holds it. Declining keeps it in a
# backup too. A start after a normal close asks nothing.
source "$(dirname "$0")/lib.sh"
e2e_start_x
work="$E2E_TMP/work"
mkdir -p "$work"
interval=$(e2e_avtosave_seconds)
settle=$((2 * interval + 5))  # two autosaves, and some slack

# Waits up to an autosave interval and a half for file $1 to hold points other than the
# start picture.
wait_figure_in() {
  E2E_WAIT=$((interval + 5)) e2e_wait "a figure in $1" e2e_holds_figure "$1"
}

crash() {
  kill -9 "$ORVED_PID"
  wait "$ORVED_PID" 2>/dev/null || true
}

# Closes the window; the question about unsaved changes, if any, is answered «Нет».
close_normally() {
  xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  sleep 1
  local box
  box=$(e2e_other_windows "$ORVED_PID" | awk 'NR == 1')
  if [ -n "$box" ]; then e2e_answer_no "$ORVED_PID" "$box"; fi
  e2e_wait_exit "$ORVED_PID"
}

# Answers the box of the editor that waits with key $1.
answer() {
  local box
  box=$(e2e_wait_box "$ORVED_PID")
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key "$1"
  e2e_wait_no_box "$ORVED_PID"
}

# A circle (the second button of the figure group at client (568, 315)), then a crash once
# the autosave holds it.
e2e_start_orved "$work"
e2e_click_client "$ORVED_WIN" 579 326
wait_figure_in "$work/OrvEdTmp.ovp"
crash
figure=$(e2e_points_of "$work/OrvEdTmp.ovp")
[ -f "$work/.OrvEdTmp.ovp.lock" ] || fail "the crash left no mark"

# Restart: the question comes; Yes (the default button) restores the figure as the
# unsaved picture, named by its backup.
e2e_start_orved "$work"
answer Return
title_is() { [ "$(e2e_title "$ORVED_WIN")" = "$1" ]; }
e2e_wait "the caption to name the backup" title_is \
  " Редактор картинок для лазера  [$work/OrvEdTmp-backup.ovp] [no Picture] "
[ "$(e2e_points_of "$work/OrvEdTmp-backup.ovp")" = "$figure" ] || fail "the backup does not hold the figure"
# Undo at once: the start picture comes back, and the autosave follows it.
xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+z
sleep "$settle"
[ "$(e2e_points_of "$work/OrvEdTmp.ovp")" = "$E2E_START_POINTS" ] || fail "the autosave does not follow the undo"
[ "$(e2e_points_of "$work/OrvEdTmp-backup.ovp")" = "$figure" ] || fail "the restored figure was lost after an undo"

# Another figure and another crash; this time No: it goes to a second backup, which later
# autosaves leave alone.
e2e_click_client "$ORVED_WIN" 579 326
wait_figure_in "$work/OrvEdTmp.ovp"
crash
e2e_start_orved "$work"
answer Escape
e2e_wait "a second backup" test -f "$work/OrvEdTmp-backup2.ovp"
sleep "$settle"
[ "$(e2e_points_of "$work/OrvEdTmp-backup2.ovp")" = "$figure" ] || fail "the second backup does not hold the figure"
[ "$(e2e_points_of "$work/OrvEdTmp-backup.ovp")" = "$figure" ] || fail "the first backup changed"
[ "$(e2e_points_of "$work/OrvEdTmp.ovp")" = "$E2E_START_POINTS" ] ||
  fail "the autosave does not follow the new run: $(ls -A "$work")"
[ -z "$(e2e_other_windows "$ORVED_PID")" ] || fail "asked twice"

# A normal close removes the mark; the start after it asks nothing.
close_normally
[ ! -e "$work/.OrvEdTmp.ovp.lock" ] || fail "a normal close left the mark"
e2e_start_orved "$work"
sleep 3
[ -z "$(e2e_other_windows "$ORVED_PID")" ] || fail "asked after a normal close"
echo "e2e recovery: 1 passed, 0 failed"
