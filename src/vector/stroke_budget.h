// A drawing with more corners than 256 points can carry, simplified as a whole so that every
// shape keeps a recognisable outline: the corners that matter least to the drawing's shape
// (small details first) give way, wherever they are.
#pragma once

#include "path/stroke_picture.h"

namespace orved {

// Corners and stroke ends a picture keeps at most; the rest of its points (a third) go along
// the lines, so that long edges and curves stay drawn.
inline constexpr int kCornerPointBudget = 168;

// Simplifies the strokes (in any units; side: the drawing's larger side) until their corners
// and ends fit kCornerPointBudget, removing each time the vertex whose triangle with its
// neighbours has the least area (Visvalingam's way) over all strokes together. An open
// stroke keeps its ends until it is a single line, which goes whole when its length times a
// picture unit is the least area; a closed one left a triangle goes whole the same way.
// Returns how many corners were given up (0: the drawing fitted as it was).
int fitCornerBudget(Strokes& strokes, double side);

}  // namespace orved
