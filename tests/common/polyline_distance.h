// How far a picture point lies from a drawn line: the nearest distance to the segments of
// a polyline, for checks that points lie on what was drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "path/stroke_picture.h"

namespace orved::testing {

inline double distanceToSegment(StrokePoint p, StrokePoint a, StrokePoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The nearest distance from p to any stroke (closed strokes include their closing side).
inline double distanceToStrokes(StrokePoint p, const Strokes& strokes)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Stroke& s : strokes) {
        const size_t n = s.points.size();
        if (n == 1)
            best = std::min(best, distanceToSegment(p, s.points[0], s.points[0]));
        for (size_t i = 0; i + 1 < n + (s.closed ? 1 : 0) && n > 1; ++i)
            best = std::min(best, distanceToSegment(p, s.points[i], s.points[(i + 1) % n]));
    }
    return best;
}

}  // namespace orved::testing
