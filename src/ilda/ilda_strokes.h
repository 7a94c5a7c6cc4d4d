// A frame cut into its lit strokes: the runs of lit points between dark moves. Dark points
// that change nothing (before the first lit point, after the last one, or repeating the
// place of the point before them) are dropped first, so that players' lead-in and dwell
// points do not split a drawing.
#pragma once

#include <span>
#include <vector>

#include "ilda/ilda_reader.h"

namespace orved {

struct IldaStrokes {
    // Lit points in file order, stroke after stroke; strokes[k] ends where strokes[k + 1]
    // begins (an index into points). Stroke 0 begins with the frame's first lit point unless
    // the frame ends lit and starts lit: then the beam goes on from the last stroke into the
    // first, and the two are one stroke 0 whose first firstOffset points come from the end.
    std::vector<IldaPoint> points;
    std::vector<size_t> strokeStarts;
    size_t firstOffset = 0;
    // Dark points stood before the first lit point or after the last one.
    bool darkAtEnds = false;
    // Dark moves between lit points round the loop, after the dropping. There are none, or
    // one before each stroke.
    int darkMoves = 0;
    // The lit points carry more than one colour.
    bool manyColours = false;

    size_t strokeCount() const { return strokeStarts.size(); }
    size_t strokeBegin(size_t k) const { return strokeStarts[k]; }
    size_t strokeEnd(size_t k) const { return k + 1 < strokeStarts.size() ? strokeStarts[k + 1] : points.size(); }
};

// No strokes when no point is lit.
IldaStrokes splitStrokes(std::span<const IldaPoint> frame);

}  // namespace orved
