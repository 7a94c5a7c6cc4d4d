// Figures about a picture that matter on a projector: how far the beam travels in one
// frame, its longest jump between two points, and how often the frame repeats.
#pragma once

#include <cmath>
#include <cstddef>

#include "model/editor_state.h"

namespace orved {

// The closed path through n points, the last one back to the first: its length and its
// longest step, in coordinate steps. at(i) gives point i as {x, y}. The editor's picture
// and the projector's frames are measured alike here.
struct PathSteps {
    double length = 0;
    double longest = 0;
    int longestFrom = 0;  // index; the step runs to the next point, the last to the first
};

template <typename At>
PathSteps measureClosedPath(size_t n, At at)
{
    PathSteps s;
    for (size_t i = 0; i < n; ++i) {
        const auto [ax, ay] = at(i);
        const auto [bx, by] = at((i + 1) % n);
        const double dx = double(bx) - ax, dy = double(by) - ay;
        const double d = std::sqrt(dx * dx + dy * dy);
        s.length += d;
        if (d > s.longest) {
            s.longest = d;
            s.longestFrom = static_cast<int>(i);
        }
    }
    return s;
}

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
