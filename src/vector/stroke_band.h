// When a stroke is seen as a band with two edges rather than as a line, and that band:
// a renderer paints a wide pen as a shape, and its edges are what a viewer sees.
#pragma once

#include <QPainterPath>

#include "vector/path_recorder.h"

namespace orved {

// In a drawing with filled shapes a stroke is drawn by its band when the band is wider than
// this share of the drawing's larger side: 3 picture units when the drawing fills the
// square, where a point on its middle line would lie more than 1.5 units from both edges.
inline constexpr double kBandShare = 3.0 / 240;

// A drawing of lines only is drawn by its lines, as a pen would draw it; a stroke becomes a
// band there only when it is broader than a twelfth of the drawing, a shape of its own
// rather than a line.
inline constexpr double kLineBandShare = 1.0 / 12;

// The width of the outline's pen on the device (its transform applied), 0 for a line that
// is not stroked or drawn one pixel wide whatever the scale.
double penWidthOnDevice(const Outline& outline);

// Whether the stroke is drawn as its band in a drawing of that larger side, with filled
// shapes (withFills) or of lines only.
bool drawnAsBand(const Outline& outline, double side, bool withFills);

// The area the outline's pen covers, with its caps, joins and dashes, on the device; filled
// by the winding rule.
QPainterPath strokeBand(const Outline& outline);

}  // namespace orved
