// Cutting a drawing's lines to the areas they are clipped to (the canvas, clip paths,
// masks), as a renderer shows them: only what lies inside is drawn.
#pragma once

#include <QPainterPath>

#include "path/stroke_picture.h"
#include "vector/path_recorder.h"

namespace orved {

// The area a shape with those bounds shows in, in units scaled by k: the intersection of
// the clips that do not hold the whole shape anyway. Empty with *needed false when no clip
// cuts the shape; empty with *needed true when nothing of it shows.
QPainterPath clipArea(const Clips& clips, const QRectF& shapeBounds, double k, bool* needed);

// The lines of strokes[from..] cut to the area (in units scaled by k): the pieces inside
// become open strokes of their own; a closed stroke that lies wholly inside stays closed.
// False, with the strokes left as they were, when the cut would take more work than a
// hostile drawing may ask for.
bool clipLines(Strokes& strokes, size_t from, const QPainterPath& area, double k);

}  // namespace orved
