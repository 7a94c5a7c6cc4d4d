#!/usr/bin/env bash
# The About button shows the About box centred on the screen with its title strip
# blinking; Enter closes it and the main window goes on.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_orved

# The visible window of the editor whose title is exactly "About", if any.
find_about() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$ORVED_PID" 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "About" ] && { echo "$w"; return 0; }
  done
  return 0
}

e2e_click_client "$ORVED_WIN" $((749 + 11)) 11
about=""
for i in $(seq 1 50); do
  about=$(find_about)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || fail "the About box did not appear"

# Size and place, once the window manager has placed the box.
about_placed() {
  read -r ax ay < <(e2e_client_origin "$about")
  read -r aw ah < <(e2e_size "$about")
  cx=$((ax + aw / 2))
  cy=$((ay + ah / 2))
  [ $((cx - 640)) -ge -2 ] && [ $((cx - 640)) -le 2 ] && [ $((cy - 512)) -ge -2 ] && [ $((cy - 512)) -le 2 ]
}
for i in $(seq 1 50); do about_placed && break; sleep 0.1; done
[ "$aw" -eq 280 ] && [ "$ah" -eq 196 ] || fail "About box is ${aw}x${ah}"
about_placed || fail "About box centre is at ($cx, $cy), not at the screen's centre"

# The title strip changes between the active and the inactive look.
seen_active=0
seen_inactive=0
for i in $(seq 1 30); do
  e2e_shot
  c=$(e2e_pixel $((ax + 202)) $((ay + 5)))
  [ "$c" = "000080" ] && seen_active=1
  [ "$c" = "808080" ] && seen_inactive=1
  [ $seen_active -eq 1 ] && [ $seen_inactive -eq 1 ] && break
  sleep 0.07
done
[ $seen_active -eq 1 ] && [ $seen_inactive -eq 1 ] || fail "title strip did not blink (active $seen_active, inactive $seen_inactive)"
# The gradient: white at the client area's left edge, lime at its right edge.
gx=$((ax + 2))
gy=$((ay + 2 + 18 + 170))
[ "$(e2e_pixel "$gx" "$gy")" = "ffffff" ] || fail "gradient does not start white"
[ "$(e2e_pixel $((gx + 275)) "$gy")" = "00ff00" ] || fail "gradient does not end lime"

xdotool key Return
for i in $(seq 1 30); do
  [ -z "$(find_about)" ] && break
  sleep 0.1
done
[ -z "$(find_about)" ] || fail "Enter did not close the box"
kill -0 "$ORVED_PID" || fail "the editor ended"
title=$(e2e_title "$ORVED_WIN")
[ "$title" = " Редактор картинок для лазера  [no FileLaser]  [no Picture] " ] || fail "title is '$title'"
echo "e2e about box: 1 passed, 0 failed"
