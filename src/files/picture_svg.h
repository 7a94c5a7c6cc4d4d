// The picture as an SVG drawing: the path as the projector traces it, closed from point
// 256 back to point 1, lime on black like the preview, at true size or enlarged.
#pragma once

#include <string>

#include "model/editor_state.h"

namespace orved {

// scale: pixels per coordinate step, at least 1; the drawing is 256 * scale wide and high.
std::string pictureSvg(const Points& x, const Points& y, int scale = 1);

// Line width in pixels of the drawing at that scale (the PNG export draws the same).
inline double pictureLineWidth(int scale)
{
    return scale < 2 ? 1.0 : scale / 2.0;
}

}  // namespace orved
