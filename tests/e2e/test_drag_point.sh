#!/usr/bin/env bash
# Mouse editing in the real program: a drag that leaves the window keeps the point (the
# surface holds the mouse) and stops it at the edge; a double-click enters area mode, where
# a left drag shifts the selected points.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_orved

read -r ox oy < <(e2e_client_origin "$ORVED_WIN")
sx=$((ox + 8))   # drawing surface, screen position of pixel (0, 0)
sy=$((oy + 32))

# All points lie at (127, 127); press there, drag past the top-left corner of the screen.
xdotool mousemove $((sx + 254)) $((sy + 254)) mousedown 1
sleep 0.2
xdotool mousemove $((sx + 200)) $((sy + 200))
sleep 0.2
xdotool mousemove 0 0
sleep 0.2
xdotool mouseup 1
sleep 0.5
e2e_shot
# Point 1 at (0, 0): its lime start marker at the corner, the blue path to the centre.
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 3)) $((32 + 0)) 00ff00
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 100)) $((32 + 100)) 0000ff

# Double-click away from the points: area mode, with the yellow path.
xdotool mousemove $((sx + 400)) $((sy + 100)) click --repeat 2 --delay 60 1
sleep 0.5
e2e_shot
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 100)) $((32 + 100)) ffff00

# The second press of the double-click selected the points inside the rectangle (127, 127):
# all but point 1. A left drag 20 units right shifts them, and the end marker with them.
xdotool mousemove $((sx + 300)) $((sy + 300)) mousedown 1
sleep 0.2
xdotool mousemove $((sx + 320)) $((sy + 300))
sleep 0.2
xdotool mousemove $((sx + 340)) $((sy + 300))
sleep 0.2
xdotool mouseup 1
sleep 0.5
e2e_shot
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 294 + 3)) $((32 + 254 + 3)) ffff00
e2e_expect_client_pixel "$ORVED_WIN" $((8 + 3)) $((32 + 0)) 00ff00
echo "e2e drag point: 1 passed, 0 failed"
