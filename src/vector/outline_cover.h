// What an opaque shape hides: the lines of the shapes drawn before it that lie under it are
// not edges a viewer sees, so they are cut away as a renderer paints over them.
#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <vector>

#include "path/stroke_picture.h"

namespace orved {

// A line is not seen on an opaque shape when no channel of its colour differs from the
// shape's by this share of full scale (weighted by the line's opacity): a highlight of white
// on a light grey, a shade of the same colour.
inline constexpr double kLeastContrast = 0.15;

// The area an opaque shape covers: the closed outlines of its visible edges, taken by the
// even-odd rule (they never cross), with their bounds and the colours it is painted in.
struct Cover {
    // The bounds of a run of a polygon's edges, taken wide enough to hold each edge's box as
    // every test of an edge works it out.
    struct Run {
        double left, top, right, bottom;
    };

    QList<QPolygonF> polygons;
    std::vector<QRectF> boxes;  // of each polygon: most lines pass far from most of them
    // Of each polygon, its edges kRunEdges at a time (edge m from corner m to the next): the
    // edges of a contour follow each other, so a point or a line piece lies far from most
    // runs of a large shape, and a test of its edges skips them.
    std::vector<std::vector<Run>> runs;
    QRectF box;
    std::vector<QColor> colours;

    static constexpr qsizetype kRunEdges = 16;
};

// The cover of a shape whose visible edges are these closed strokes.
Cover coverOf(const Strokes& edges, const std::vector<QColor>& colours);

// How far apart the colours of a line and of the shape under it lie: the largest difference
// of a channel between any two of them, weighted by the line's opacity; 1 when either is
// not known.
double contrast(const std::vector<QColor>& line, const std::vector<QColor>& under);

// Limits of one cut: the tolerance within which a line lies on a cover's edge, the shortest
// part left that is still seen, and the budget of line pieces times cover edges examined
// over a whole drawing (work counts them).
struct CutLimits {
    double tolerance = 0;
    double shortest = 0;
    long long budget = 0;
    long long work = 0;
};

// The lines of the strokes with what lies under the covers drawn over them (or on their
// edges, which the cover draws itself) cut away: the parts left become strokes of their
// own; a closed stroke nothing touched stays closed. False, with the strokes left whole,
// when the cut would pass the budget.
bool cutHidden(Strokes& strokes, const std::vector<const Cover*>& above, CutLimits& limits);

// The same for the parts of lines in those colours that lie on an opaque shape drawn before
// them (below: in the order they were drawn) too close to its colour to be seen.
bool cutUnseen(Strokes& strokes, const std::vector<QColor>& colours, const std::vector<const Cover*>& below,
               CutLimits& limits);

}  // namespace orved
