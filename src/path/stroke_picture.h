// A drawing made of strokes (polylines in any units: an SVG document's outlines, the
// outlines of a line of text) fitted into the picture's square and made into 256 points:
// strokes in the order with the shortest joins, corners kept.
#pragma once

#include <vector>

#include "model/editor_state.h"
#include "path/change_report.h"
#include "path/stroke_loop.h"

namespace orved {

// One connected line of the drawing. A closed stroke returns from its last point to its
// first; an open one ends where it ends and the beam jumps on from there.
struct Stroke {
    std::vector<StrokePoint> points;
    bool closed = false;
};

using Strokes = std::vector<Stroke>;

// The box round every point of the strokes; empty() when there is no point.
struct StrokeBounds {
    double left = 0;
    double top = 0;
    double right = -1;
    double bottom = -1;
    bool empty() const { return left > right; }
};
StrokeBounds strokeBounds(const Strokes& strokes);

// Free picture units left on every side of the fitted drawing.
inline constexpr int kDefaultMargin = 8;
inline constexpr int kMaxMargin = 100;

// How the drawing was placed: picture = drawing * scale + offset, on both axes alike.
struct StrokeFit {
    double scale = 1;
    double dx = 0;
    double dy = 0;
};

// Scales and moves every stroke so that the drawing's bounding box fits into
// margin..255-margin with its aspect ratio kept, centred. A drawing with no extent (one
// place) lands in the centre. The margin is clamped to 0..kMaxMargin.
StrokeFit fitStrokes(Strokes& strokes, int margin);

// The fitted strokes as 256 points: the lit strokes of the loop, the moves between them
// dark, with the report of the joins drawn and the corners that did not fit. False when no
// stroke has any length (nothing would be seen); then x, y and the report are left as they
// were.
bool strokesToPicture(const Strokes& strokes, Points& x, Points& y, ChangeReport* report = nullptr);

}  // namespace orved
