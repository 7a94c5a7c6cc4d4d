#!/usr/bin/env bash
# Two editors in one folder are killed; one is started again. It offers both pictures, the
# older first, and two autosave intervals later both are still in files.
source "$(dirname "$0")/lib.sh"
e2e_start_x
work="$E2E_TMP/work"
mkdir -p "$work"
interval=$(e2e_avtosave_seconds)

# The first editor draws a circle, the second a star (the second and the last buttons of
# the figure group at client (568, 315) and (688, 315)).
e2e_start_orved "$work"
first_pid=$ORVED_PID
e2e_click_client "$ORVED_WIN" 579 326
E2E_WAIT=$((interval + 5)) e2e_wait "the circle in the first autosave" e2e_holds_figure "$work/OrvEdTmp.ovp"
e2e_start_orved "$work"
second_pid=$ORVED_PID
e2e_click_client "$ORVED_WIN" 699 326
E2E_WAIT=$((interval + 5)) e2e_wait "the star in the second autosave" e2e_holds_figure "$work/OrvEdTmp-2.ovp"
circle=$(e2e_points_of "$work/OrvEdTmp.ovp")
star=$(e2e_points_of "$work/OrvEdTmp-2.ovp")
[ "$circle" != "$star" ] || fail "the two editors drew the same picture"
kill -9 "$first_pid" "$second_pid"
wait "$first_pid" "$second_pid" 2>/dev/null || true

# One editor again: two questions, each answered Yes.
e2e_start_orved "$work"
for question in 1 2; do
  box=$(e2e_wait_box "$ORVED_PID")
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key Return
  gone() { [ "$(e2e_other_windows "$ORVED_PID" | awk 'NR == 1')" != "$1" ]; }
  e2e_wait "question $question to close" gone "$box"
done
sleep 1
[ -z "$(e2e_other_windows "$ORVED_PID")" ] || fail "a third question"

# Both pictures stay in files while this editor autosaves.
sleep $((2 * interval + 5))
kept() {
  local f
  for f in "$work"/*.ovp; do [ "$(e2e_points_of "$f")" = "$1" ] && return 0; done
  return 1
}
kept "$circle" || fail "the circle is in no file: $(ls -A "$work")"
kept "$star" || fail "the star is in no file: $(ls -A "$work")"
[ "$(e2e_points_of "$work/OrvEdTmp-backup.ovp")" = "$circle" ] || fail "OrvEdTmp-backup.ovp does not hold the circle"
[ "$(e2e_points_of "$work/OrvEdTmp-2-backup.ovp")" = "$star" ] || fail "OrvEdTmp-2-backup.ovp does not hold the star"
echo "e2e recovery of two editors: 1 passed, 0 failed"
