// The one-step undo snapshot, which doubles as the unsaved-changes flag, and the
// clearing of the picture at start.
#pragma once

#include "model/editor_state.h"

namespace orved {

// Copies the picture into the snapshot and enables the undo button. No redraw.
void ToUndo(Editor& ed);

// Copies the snapshot back (not a swap), disables the undo button and redraws.
void FromUndo(Editor& ed);

// Click of the undo button.
void SpeedButtonUndoClick(Editor& ed);

// All points to (127, 127), the file image to 127, snapshot, redraw.
void ClearPicture(Editor& ed);

}  // namespace orved
