// Lit strokes in picture units joined into the one loop of a picture: visited in a short
// order (or the given one), taken point for point when they are exactly 256 points on the
// byte grid and resampled to 256 with their corners otherwise. ILDA frames and drawings
// both come here as strokes.
#pragma once

#include <cstddef>
#include <vector>

#include "model/editor_state.h"
#include "path/change_report.h"
#include "path/path_resample.h"
#include "path/stroke_order.h"

namespace orved {

struct StrokePoint {
    double x = 0;
    double y = 0;
    bool operator==(const StrokePoint&) const = default;
};

struct LitStrokes {
    // Lit points in picture units, stroke after stroke; strokeStarts[k] is where stroke k
    // begins (an index into points). The picture starts firstOffset points into stroke 0.
    std::vector<StrokePoint> points;
    std::vector<size_t> strokeStarts;
    size_t firstOffset = 0;
    // One stroke whose end runs lit into its start: the loop has no dark move at all.
    // Otherwise the beam jumps dark to every stroke, also from the last back to the first.
    bool closedLoop = false;

    size_t strokeCount() const { return strokeStarts.size(); }
    size_t strokeBegin(size_t k) const { return strokeStarts[k]; }
    size_t strokeEnd(size_t k) const { return k + 1 < strokeStarts.size() ? strokeStarts[k + 1] : points.size(); }
};

// A join shorter than this (in picture units) draws nothing one could see.
inline constexpr double kVisibleJoin = 0.5;

// The lit loop in that order from the picture's first point, dwell collapsed; the dark
// moves between strokes (the joins) are jumps.
std::vector<PathVertex> loopPath(const LitStrokes& strokes, const std::vector<StrokeVisit>& order);

// The 256 points of the loop, the strokes in a short order or, with keepOrder, in theirs.
// False when there is no stroke; then x, y and the report are left as they were. The
// report says which joins are now drawn and which corners did not fit.
// The strokes are let go before the resampling, which needs memory of its own on long paths.
bool litStrokesToPicture(LitStrokes strokes, bool keepOrder, Points& x, Points& y, ChangeReport* report = nullptr);

}  // namespace orved
