// Hit test of the drawing surface: which point lies under the cursor.
#pragma once

#include "model/editor_state.h"

namespace orved {

// X and Y are point coordinates 0..255. Finds a point within 3 units on both axes (no
// wraparound) among points 0..127 while the 128 button is down, else 0..255. Of several,
// the one visited last wins: the lowest index while CheckBoxDir is ticked, the highest
// otherwise. On a hit sets HitPoint and names the point in LabelPoint; else changes nothing.
void SearchPoint(EditorState& s, int X, int Y);

}  // namespace orved
