#!/usr/bin/env bash
# The editor starts maximised with its caption, grid, frame, start markers and preview.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_orved

title=$(e2e_title "$ORVED_WIN")
[ "$title" = " Редактор картинок для лазера  [no FileLaser]  [no Picture] " ] || fail "title is '$title'"

read -r w h < <(e2e_size "$ORVED_WIN")
[ "$w" -gt 1000 ] && [ "$h" -gt 800 ] || fail "window is not maximised: ${w}x${h}"
xprop -id "$ORVED_WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "no maximised state"

e2e_shot
# Drawing surface at client (8, 32): grid line on row 16, white frame at the left edge.
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 100)) $((32 + 16)) 808080
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 0)) $((32 + 100)) ffffff
# All 256 points at (127, 127): the yellow end marker covers surface pixels 250..257.
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 250)) $((32 + 250)) ffff00
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 257)) $((32 + 257)) ffff00
# Preview at client (528, 32): black background, white outline, lime path at (127, 127).
e2e_expect_client_pixel "$ORVED_WIN" $((528 + 20)) $((32 + 20)) 000000
e2e_expect_client_pixel "$ORVED_WIN" $((528 - 1)) $((32 + 20)) ffffff
e2e_expect_client_pixel "$ORVED_WIN" $((528 + 127)) $((32 + 127)) 00ff00
echo "e2e start window: 1 passed, 0 failed"
