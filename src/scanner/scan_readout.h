// The figures that decide how a picture looks on a projector: how often the frame
// repeats and whether that flickers, how far the beam travels, its longest jump, and the
// points the mirrors do not reach (cut corners, overshot jumps).
#pragma once

#include <vector>

#include "scanner/scan_frame.h"
#include "scanner/scan_simulation.h"

namespace orved {

// Below this many frames per second the eye sees a laser picture flicker.
inline constexpr double kFlickerFrameRate = 30.0;
// A point the beam passes farther from than this (coordinate steps, about 2 % of the
// field) counts as not drawn: the mirrors fall behind there.
inline constexpr double kLagLimit = 6.0;
// How long after a point is fed the beam may still pass it, at most this many points:
// beyond that the picture is far too fast for the scanners anyway.
inline constexpr int kLagWindowPoints = 32;

struct ScanReadout {
    int points = 0;
    double frameRate = 0;  // frames per second
    bool flickers = false;
    double pathLength = 0;  // closed, point to point, in coordinate steps
    double longestJump = 0;
    int longestJumpFrom = 0;  // index; the jump runs to the next point, the last to the first
    // Per point, how close the beam comes to it while it may still get there; 0 for points
    // the beam is off at and leaves dark.
    std::vector<double> miss;
    std::vector<int> lagging;  // points missed by more than kLagLimit, in order
    int worstLagPoint = -1;    // the point missed most, lagging or not; -1 when none shows
    double worstLag = 0;
};

ScanReadout readScan(const ScanFrame& frame, const ScanTrace& trace, const ScannerModel& scanner);

}  // namespace orved
