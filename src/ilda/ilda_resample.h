// An ILDA frame of any length made into a picture of exactly 256 points: dark points
// left out (the moves across them become jumps), repeated points (dwell) collapsed, the
// path resampled by arc length with its corners and the ends of its jumps kept as points.
#pragma once

#include <span>
#include <vector>

#include "ilda/ilda_reader.h"
#include "model/editor_state.h"

namespace orved {

// Turns sharper than this (in degrees) count as corners of a long path, the turn seen over
// this arc length (in coordinate steps) on either side of the vertex.
inline constexpr double kCornerDegrees = 30.0;
inline constexpr double kCornerScale = 1.0;

// A vertex of the lit path in picture units; jumpBefore: the beam was dark on the way
// here (for vertex 0: on the way back from the last vertex).
struct PathVertex {
    double x = 0;
    double y = 0;
    bool jumpBefore = false;
};

// The lit points in order with dwell collapsed, also around the end of the loop.
std::vector<PathVertex> LitPath(std::span<const IldaPoint> frame);

// 256 points along the closed path. A path of up to 256 vertices keeps every vertex; a
// longer one keeps its first vertex, the ends of its jumps and its corners (the sharpest
// first when there are more than 256). The other points are shared out over the pieces
// between kept vertices by length and spaced evenly along them.
void ResamplePath(const std::vector<PathVertex>& path, Points& x, Points& y);

// The whole conversion. A frame of exactly 256 lit points on the byte grid (as this
// program writes them) is taken point for point. False when no point is lit.
bool IldaFrameToPicture(std::span<const IldaPoint> frame, Points& x, Points& y);

}  // namespace orved
