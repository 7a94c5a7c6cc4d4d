// Completion of the second half of the path (points 128..255) from the first half,
// traced back, each coordinate mirrored while its mirror button is down.
#pragma once

#include "model/editor_state.h"

namespace orved {

// Does nothing unless the 128 button is down.
void MadeHalf(EditorState& s);

}  // namespace orved
