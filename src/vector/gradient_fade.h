// Where a shape painted with a linear gradient fades out: the parts of its lines where the
// gradient is fainter than a laser line would be seen at are left out.
#pragma once

#include <QGradient>
#include <QPointF>
#include <QTransform>

#include "path/stroke_picture.h"

namespace orved {

// The opacity of a linear gradient over the device: its stops along the line from start to
// stop in the gradient's own space, padded beyond its ends.
struct Fade {
    QTransform toGradient;  // device to gradient space
    QPointF start;
    QPointF stop;
    QGradientStops stops;
    double opacity = 1;  // of the groups around the shape

    double at(const QPointF& device) const;
};

// The lines of the strokes with the parts where the fade is below least cut away, judged
// every step units along them: the parts left become strokes of their own; a closed stroke
// nothing was cut from stays closed.
void cutFaded(Strokes& strokes, const Fade& fade, double least, double step);

}  // namespace orved
