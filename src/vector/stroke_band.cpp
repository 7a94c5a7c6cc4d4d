// The band is made in the coordinates the pen was drawn in and then placed, so that a pen
// scaled unevenly by its transform keeps the shape a renderer gives it.
#include "vector/stroke_band.h"

#include <QPainterPathStroker>
#include <cmath>

namespace orved {

double penWidthOnDevice(const Outline& outline)
{
    if (!outline.stroked || outline.pen.style() == Qt::NoPen || outline.pen.isCosmetic())
        return 0;
    return outline.pen.widthF() * std::sqrt(std::abs(outline.transform.determinant()));
}

bool drawnAsBand(const Outline& outline, double side, bool withFills)
{
    if (side <= 0)
        return false;
    return penWidthOnDevice(outline) > side * (withFills ? kBandShare : kLineBandShare);
}

QPainterPath strokeBand(const Outline& outline)
{
    const QPainterPathStroker stroker(outline.pen);
    QPainterPath band = outline.transform.map(stroker.createStroke(outline.drawn));
    band.setFillRule(Qt::WindingFill);
    return band;
}

}  // namespace orved
