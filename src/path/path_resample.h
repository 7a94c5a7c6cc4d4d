// A lit path of any length made into a picture of exactly 256 points, resampled by arc
// length with its corners and the ends of its jumps kept as points.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/editor_state.h"

namespace orved {

// Turns sharper than this (in degrees) count as corners of a long path, the turn seen over
// this arc length (in coordinate steps) on either side of the vertex.
inline constexpr double kCornerDegrees = 30.0;
inline constexpr double kCornerScale = 1.0;

// The nearest byte coordinate, halves away from zero, within 0..255.
inline uint8_t pictureCoordinate(double v)
{
    const long r = std::lround(v);
    return static_cast<uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r);
}

// A vertex of the lit path in picture units; jumpBefore: the beam was dark on the way
// here (for vertex 0: on the way back from the last vertex).
struct PathVertex {
    double x = 0;
    double y = 0;
    bool jumpBefore = false;
};

// 256 points along the closed path. A path of up to 256 vertices keeps every vertex; a
// longer one keeps its first vertex, the ends of its jumps and its corners (the sharpest
// first when there are more than 256). The other points are shared out over the pieces
// between kept vertices by length and spaced evenly along them. Returns how many corners
// and jump ends did not fit.
int resamplePath(const std::vector<PathVertex>& path, Points& x, Points& y);

// The corners of the closed path (turns sharper than kCornerDegrees, the sharpest of each
// group) and the ends of its jumps: the vertices a resampling keeps before any other.
int countCorners(const std::vector<PathVertex>& path);

}  // namespace orved
