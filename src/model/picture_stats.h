// Figures about a picture that matter on a projector: how far the beam travels in one
// frame, its longest jump between two points, and how often the frame repeats.
#pragma once

#include "model/editor_state.h"

namespace orved {

struct PictureStats {
    int points = kPointCount;
    int distinctPositions = 0;
    double pathLength = 0;  // closed path, in coordinate steps
    double longestJump = 0;
    int longestJumpFrom = 0;  // index; the jump runs to the next point, 255 to 0
};

PictureStats measurePicture(const Points& x, const Points& y);

// Frames per second at a scan rate in points per second.
inline double frameRateAt(double pointsPerSecond)
{
    return pointsPerSecond / kPointCount;
}

}  // namespace orved
