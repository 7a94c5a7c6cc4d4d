// Inserting and deleting the chosen point (CurrentPoint). The picture keeps 256 points: a
// deletion doubles the last point, an insertion drops it.
#pragma once

#include "model/editor_state.h"

namespace orved {

// Removes point CurrentPoint when it is 0..252 by moving every later point one index down;
// point 255 keeps its place. Always takes the undo snapshot and redraws.
void SpeedButtonDeletePointClick(Editor& ed);

// Doubles point CurrentPoint when it is 0..252 by moving the later points one index up, then
// displaces the point at CurrentPoint (any index 0..255) by ScrollBarMode's position - 5 on
// both axes, wrapping modulo 256. Always takes the undo snapshot and redraws. The second
// half is completed by the next move over the surface, not here.
void SpeedButtonInsertPointClick(Editor& ed);

}  // namespace orved
