#!/usr/bin/env bash
# The command line in a real X server: --version, --help and --help-all print and end without a window
# (also without any display), a mistake ends with status 2, a file argument opens like the
# open button, and a missing one is named in an error box.
source "$(dirname "$0")/lib.sh"
work="$E2E_TMP/work"
mkdir -p "$work"

# Without a display: a window could not even be tried.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ORVED" --version) || fail "--version failed without a display"
grep -Eq '^orved [0-9]+\.[0-9]+\.[0-9]+$' <<<"$out" || fail "--version printed '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ORVED" --help) || fail "--help failed without a display"
grep -q -- '--version' <<<"$out" && grep -q 'файл' <<<"$out" || fail "--help printed '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ORVED" --help-all) || fail "--help-all failed without a display"
grep -q -- '-platform' <<<"$out" && grep -q 'файл' <<<"$out" || fail "--help-all printed '$out'"
status=0
err=$(env -u DISPLAY "$ORVED" --no-such-option 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
grep -q 'no-such-option' <<<"$err" || fail "the mistake is not named: $err"
status=0
env -u DISPLAY "$ORVED" a.ovp b.ovp 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "two files ended with status $status"

e2e_start_x
# With a display: still no window.
for option in --version --help-all; do
  "$ORVED" "$option" >/dev/null &
  pid=$!
  e2e_wait_exit "$pid" 10
  wait "$pid" || fail "$option ended with an error"
done

# A file named relative to the folder opens; the caption names it in full.
head -c 2048 /dev/urandom >"$work/pic.ovp"
e2e_start_orved "$work" pic.ovp
title_is() { [ "$(e2e_title "$ORVED_WIN")" = "$1" ]; }
e2e_wait "the caption to name pic.ovp" title_is " Редактор картинок для лазера  [$work/pic.ovp] [no Picture] "
kill "$ORVED_PID"
e2e_wait_exit "$ORVED_PID"

# A missing file: an error box (its text is checked by the window tests), and the start picture. In a folder of its own,
# where the killed run above left nothing to recover.
other="$E2E_TMP/other"
mkdir -p "$other"
e2e_start_orved "$other" missing.ovp
box=$(e2e_wait_window "$ORVED_PID" Error)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
no_error_box() { [ -z "$(e2e_windows_named "$ORVED_PID" Error)" ]; }
e2e_wait "the error box to close" no_error_box
title_is " Редактор картинок для лазера  [no FileLaser]  [no Picture] " ||
  fail "title after a missing file: $(e2e_title "$ORVED_WIN")"
echo "e2e command line: 1 passed, 0 failed"
