#!/usr/bin/env bash
# The close question in a real X server: Escape, and closing the box itself, mean "do not
# close": the editor stays with its picture and its autosave's lock; «Нет» then ends it.
source "$(dirname "$0")/lib.sh"
e2e_start_x
work="$E2E_TMP/work"
mkdir -p "$work"
interval=$(e2e_avtosave_seconds)

e2e_start_orved "$work"
# A circle: the second button of the figure group, at client (568, 315).
e2e_click_client "$ORVED_WIN" 579 326
lock="$work/.OrvEdTmp.ovp.lock"
e2e_wait "the lock file" test -s "$lock"
[ "$(tr -d '\n' <"$lock")" = "$ORVED_PID" ] || fail "the lock names $(cat "$lock"), not $ORVED_PID"

ask_to_close() {
  xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  e2e_wait_box "$ORVED_PID"
}
still_open() {
  sleep 1
  kill -0 "$ORVED_PID" 2>/dev/null || fail "the editor ended after $1"
  [ -n "$(xdotool search --onlyvisible --pid "$ORVED_PID" --name 'Редактор картинок' 2>/dev/null)" ] ||
    fail "the main window is gone after $1"
  [ "$(tr -d '\n' <"$lock")" = "$ORVED_PID" ] || fail "the lock changed after $1"
}

# Escape on the question.
box=$(ask_to_close)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Escape
e2e_wait_no_box "$ORVED_PID"
still_open Escape

# The box closed by the window manager, as its title bar's close button does.
box=$(ask_to_close)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
e2e_wait_no_box "$ORVED_PID"
still_open "the box was closed"

# The picture is still the editor's: the next autosave holds the circle.
E2E_WAIT=$((interval + 5)) e2e_wait "the circle in the autosave" e2e_holds_figure "$work/OrvEdTmp.ovp"

# «Нет» (its key is Н): the editor ends, and a normal end removes the lock.
box=$(ask_to_close)
e2e_answer_no "$ORVED_PID" "$box"
e2e_wait_exit "$ORVED_PID"
[ ! -e "$lock" ] || fail "a normal end left the lock"
echo "e2e close question: 1 passed, 0 failed"
