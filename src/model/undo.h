// The one-step undo snapshot, which doubles as the unsaved-changes flag, the edit that
// replaces the whole picture, and the clearing of the picture at start.
#pragma once

#include "model/editor_state.h"

namespace orved {

// Copies the picture into the snapshot and enables the undo button. No redraw.
void ToUndo(Editor& ed);

// Whether the edit takes the undo snapshot or its command already took it (the open
// command takes it before its dialog, also when it ends up importing an ILDA show).
enum class Snapshot { Take, Taken };

// An ordinary edit that puts a whole new picture in place (an imported frame or drawing, a
// line of text, the evenly spaced picture, a recovered autosave): the undo snapshot first,
// then the points. Figure generation goes off, and so does the second-half completion,
// which would otherwise overwrite points 128..255 of the new picture at the next pointer
// move. Redraws.
void replacePicture(Editor& ed, const Points& x, const Points& y, Snapshot snapshot = Snapshot::Take);

// Copies the snapshot back (not a swap), disables the undo button and redraws.
void FromUndo(Editor& ed);

// Click of the undo button.
void SpeedButtonUndoClick(Editor& ed);

// All points to (127, 127), the file image to 127, snapshot, redraw.
void ClearPicture(Editor& ed);

}  // namespace orved
