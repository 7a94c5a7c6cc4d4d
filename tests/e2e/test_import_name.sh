#!/usr/bin/env bash
# «Сохранить как» right after an ILDA import proposes the show's name with .ovp, in the
# show's folder: accepting the dialog as it opens writes logo.ovp beside logo.ild.
source "$(dirname "$0")/lib.sh"
e2e_start_x
work="$E2E_TMP/work"
shows="$E2E_TMP/shows"
mkdir -p "$work" "$shows"
ovptool="$(dirname "$ORVED")/ovptool"
"$ovptool" figure star -o "$shows/star.ovp" >/dev/null
"$ovptool" convert "$shows/star.ovp" "$shows/logo.ild" >/dev/null
rm "$shows/star.ovp"

e2e_start_orved "$work"
# Presses Return in dialog $1 until it closes (the first may only take the completer's
# proposal).
accept() {
  local i
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.3
  for i in 1 2 3; do
    xdotool key Return
    sleep 1
    [ -z "$(e2e_other_windows "$ORVED_PID")" ] && return 0
  done
  fail "the dialog did not close"
}

# The ILDA import button at client (784, 0); the show's path typed into its dialog.
e2e_click_client "$ORVED_WIN" 795 11
dlg=$(e2e_wait_box "$ORVED_PID")
xdotool windowactivate --sync "$dlg" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 15 "$shows/logo.ild"
accept "$dlg"
title_is() { [ "$(e2e_title "$ORVED_WIN")" = "$1" ]; }
e2e_wait "the caption to name the show" title_is " Редактор картинок для лазера  [$shows/logo.ild] [no Picture] "

# «Сохранить как» (Ctrl+S), accepted as proposed.
xdotool windowactivate --sync "$ORVED_WIN" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+s
dlg=$(e2e_wait_box "$ORVED_PID")
accept "$dlg"
e2e_wait "logo.ovp beside logo.ild" test -f "$shows/logo.ovp"
[ "$(stat -c %s "$shows/logo.ovp")" -eq 2048 ] || fail "logo.ovp has $(stat -c %s "$shows/logo.ovp") bytes"
e2e_wait "the caption to name logo.ovp" title_is " Редактор картинок для лазера  [$shows/logo.ovp] [no Picture] "
[ -z "$(ls -A "$work" | grep -v -e '^OrvEdTmp' -e '^\.OrvEdTmp' || true)" ] || fail "files in the start folder: $(ls -A "$work")"
echo "e2e import name: 1 passed, 0 failed"
