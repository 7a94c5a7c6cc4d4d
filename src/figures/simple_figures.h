// The simple start figures: horizontal and vertical line, the star, all points in the centre.
#pragma once

#include "model/editor_state.h"

namespace orved {

// Line at Y = option; with the 128 button down only points 0..127, X stepping by 2.
void GreateLines(EditorState& s);
// Line at X = option, as GreateLines with X and Y exchanged.
void GreateLinesV(EditorState& s);
// A fixed four-pointed star over all 256 points.
void GreateStars(EditorState& s);
// Every point at (127, 127).
void GreatePoints(EditorState& s);

}  // namespace orved
