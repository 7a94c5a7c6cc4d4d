#!/usr/bin/env bash
# The real file dialogs: open a picture by typing its path, save it under a name typed
# without extension, and the close prompt whose abandoned save keeps the window open.
source "$(dirname "$0")/lib.sh"
e2e_start_x
work="$E2E_TMP/work"
mkdir -p "$work"
head -c 2048 /dev/urandom >"$work/source.ovp"
e2e_start_orved "$work"

# orved's visible windows titled exactly $1 other than the main window; waiting for one.
windows_named() { e2e_windows_named "$ORVED_PID" "$1"; }
wait_window() { e2e_wait_window "$ORVED_PID" "$1"; }

wait_gone() {
  local i
  for i in $(seq 1 100); do
    [ -z "$(windows_named "$1")" ] && return 0
    sleep 0.1
  done
  fail "window '$1' did not close"
}

# Types text into the name field of dialog $1 (named $2), replacing what it shows, and
# presses Return; once more if the first Return only took the completer's proposal.
type_into() {
  local i
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 15 "$3"
  sleep 0.3
  for i in 1 2 3; do
    xdotool key Return
    sleep 1
    [ -z "$(windows_named "$2")" ] && return 0
  done
  fail "dialog '$2' did not take the name '$3'"
}

wait_title() {
  local i
  for i in $(seq 1 50); do
    [ "$(e2e_title "$ORVED_WIN")" = "$1" ] && return 0
    sleep 0.1
  done
  fail "title is '$(e2e_title "$ORVED_WIN")', want '$1'"
}

# Open: the button at client (32, 0), 23 x 22.
e2e_click_client "$ORVED_WIN" 43 11
dlg=$(wait_window "Open")
type_into "$dlg" Open "$work/source.ovp"
wait_title " Редактор картинок для лазера  [$work/source.ovp] [no Picture] "

# Save as: the button at client (56, 0). The name is typed without extension.
e2e_click_client "$ORVED_WIN" 67 11
dlg=$(wait_window "Save As")
type_into "$dlg" "Save As" copy
for i in $(seq 1 50); do [ -f "$work/copy.ovp" ] && break; sleep 0.1; done
[ -f "$work/copy.ovp" ] || fail "copy.ovp was not written: $(ls -A "$work")"
[ "$(stat -c %s "$work/copy.ovp")" -eq 2048 ] || fail "copy.ovp has $(stat -c %s "$work/copy.ovp") bytes"
cmp -s "$work/source.ovp" "$work/copy.ovp" || fail "copy.ovp differs from source.ovp"
wait_title " Редактор картинок для лазера  [$work/copy.ovp] [no Picture] "

# Open again (the open takes an undo snapshot, so closing asks), then close: Yes, then
# cancel the save dialog: the window stays open.
e2e_click_client "$ORVED_WIN" 43 11
dlg=$(wait_window "Open")
type_into "$dlg" Open "$work/source.ovp"
xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
e2e_wait_box "$ORVED_PID" >/dev/null
xdotool key Return  # Yes, the default button
wait_window "Save As" >/dev/null
xdotool key Escape
wait_gone "Save As"
sleep 0.5
kill -0 "$ORVED_PID" 2>/dev/null || fail "the editor quit although the save was cancelled"
xdotool search --onlyvisible --pid "$ORVED_PID" --name 'Редактор картинок' >/dev/null || fail "main window gone"

# Close again and answer No: the editor ends.
xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
box=$(e2e_wait_box "$ORVED_PID")
e2e_answer_no "$ORVED_PID" "$box"  # Escape would keep the window open
for i in $(seq 1 50); do kill -0 "$ORVED_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$ORVED_PID" 2>/dev/null && fail "the editor did not quit after No"
# Nothing else was written: no temporary file is left behind (the autosave may have run).
left=$(ls -A "$work" | grep -v -x -e source.ovp -e copy.ovp -e OrvEdTmp.ovp || true)
[ -z "$left" ] || fail "unexpected files: $left"
echo "e2e file dialogs: 1 passed, 0 failed"
