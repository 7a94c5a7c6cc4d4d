// Even spacing: the 256 points shared out evenly along the path they draw, its corners and
// its first point kept where they are. Useful after points were dragged by hand.
#pragma once

#include "model/editor_state.h"

namespace orved {

// The points redistributed along their own closed path (point 256 back to point 1
// included): corners stay points, the others lie evenly between them.
void equalizePoints(Points& x, Points& y);

// The edit of the even-spacing button: snapshot, redistribution, figure generation and the
// second-half completion off (they would redraw over it), redraw.
void equalizePicture(Editor& ed);

}  // namespace orved
