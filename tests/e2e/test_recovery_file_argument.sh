#!/usr/bin/env bash
# `orved FILE` after a crash, the recovery answered Yes: FILE is opened as asked, a box
# names the backup that keeps the crashed run's picture, and the picture is still there two
# autosave intervals later.
source "$(dirname "$0")/lib.sh"
e2e_start_x
work="$E2E_TMP/work"
mkdir -p "$work"
interval=$(e2e_avtosave_seconds)
head -c 2048 /dev/zero | tr '\0' '\100' >"$work/given.ovp"
given=$(e2e_points_of "$work/given.ovp")

e2e_start_orved "$work"
e2e_click_client "$ORVED_WIN" 579 326  # a circle
E2E_WAIT=$((interval + 5)) e2e_wait "the circle in the autosave" e2e_holds_figure "$work/OrvEdTmp.ovp"
circle=$(e2e_points_of "$work/OrvEdTmp.ovp")
kill -9 "$ORVED_PID"
wait "$ORVED_PID" 2>/dev/null || true

e2e_start_orved "$work" given.ovp
box=$(e2e_wait_box "$ORVED_PID")
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return  # Yes: restore
# Then the box that says where the restored picture went, since given.ovp replaced it.
other_box() { local b; b=$(e2e_other_windows "$ORVED_PID" | awk 'NR == 1'); [ -n "$b" ] && [ "$b" != "$box" ]; }
e2e_wait "the box naming the backup" other_box
note=$(e2e_other_windows "$ORVED_PID" | awk 'NR == 1')
xdotool windowactivate --sync "$note" 2>/dev/null || true
xdotool key Return
e2e_wait_no_box "$ORVED_PID"
title_is() { [ "$(e2e_title "$ORVED_WIN")" = "$1" ]; }
e2e_wait "the caption to name given.ovp" title_is " Редактор картинок для лазера  [$work/given.ovp] [no Picture] "

sleep $((2 * interval + 5))
[ "$(e2e_points_of "$work/OrvEdTmp-backup.ovp")" = "$circle" ] || fail "the crashed picture is not in its backup"
[ "$(e2e_points_of "$work/OrvEdTmp.ovp")" = "$given" ] || fail "the autosave does not hold given.ovp"
[ "$(e2e_points_of "$work/given.ovp")" = "$given" ] || fail "given.ovp changed"
echo "e2e file argument after a crash: 1 passed, 0 failed"
