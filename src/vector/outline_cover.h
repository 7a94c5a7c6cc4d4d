// What an opaque shape hides: the lines of the shapes drawn before it that lie under it are
// not edges a viewer sees, so they are cut away as a renderer paints over them.
#pragma once

#include <QList>
#include <QPolygonF>
#include <vector>

#include "path/stroke_picture.h"

namespace orved {

// The area an opaque shape covers: the closed outlines of its visible edges, taken by the
// even-odd rule (they never cross), with their bounds.
struct Cover {
    QList<QPolygonF> polygons;
    QRectF box;
};

// The cover of a shape whose visible edges are these closed strokes.
Cover coverOf(const Strokes& edges);

// The lines of the strokes with what lies under the covers (or on their edges, which the
// cover draws itself) cut away: the parts left become strokes of their own, those shorter
// than shortest going too; a closed stroke nothing touched stays closed. work counts the line pieces times cover edges
// examined; false, with the strokes left whole, when the cut would pass budget.
bool cutHidden(Strokes& strokes, const std::vector<Cover>& covers, double tolerance, double shortest, long long& work,
               long long budget);

}  // namespace orved
