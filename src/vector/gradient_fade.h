// Where a shape painted with a gradient fades out: the parts of its lines where the gradient
// is fainter than a laser line would be seen at are left out.
#pragma once

#include <QGradient>
#include <QPointF>
#include <QTransform>

#include "path/stroke_picture.h"

namespace orved {

// The opacity of a gradient over the device, padded beyond its ends. A linear one runs its
// stops along the line from start to stop in the gradient's own space; a radial one from
// the focal circle (at stop, focalRadius across) out to the circle round start, radius across.
struct Fade {
    QTransform toGradient;  // device to gradient space
    QPointF start;
    QPointF stop;
    QGradientStops stops;
    double opacity = 1;  // of the groups around the shape
    bool radial = false;
    double radius = 0;
    double focalRadius = 0;

    double at(const QPointF& device) const;
    // The most opaque it gets anywhere.
    double most() const;
};

// The lines of the strokes with the parts where the fade is below least cut away, judged
// every step units along them: the parts left become strokes of their own; a closed stroke
// nothing was cut from stays closed.
void cutFaded(Strokes& strokes, const Fade& fade, double least, double step);

}  // namespace orved
