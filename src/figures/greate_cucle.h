// The circle figure: an arc of an ellipse over the first half while the 128 button is down,
// otherwise one turn of an ellipse or Lissajous curve over all 256 points.
#pragma once

#include "model/editor_state.h"

namespace orved {

void GreateCucle(EditorState& s);

}  // namespace orved
