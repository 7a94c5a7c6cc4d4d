// The autosave: every tick of the 10-second timer writes the picture being edited to
// OrvEdTmp.ovp in the process's current directory.
#pragma once

#include "files/file_ui.h"
#include "model/editor_state.h"

namespace orved {

inline constexpr char kAvtoSaveFileName[] = "OrvEdTmp.ovp";
inline constexpr int kAvtoSaveInterval = 10000;  // ms

// Tick of TimerAvtoSave. Writes a copy of FileImage holding the current points, replacing
// the file whole; FileImage, the caption and the undo button stay as they are. A failure
// shows the error box, but no second one while the first is still open.
void TimerAvtoSaveTimer(EditorState& ed, FileUi& ui);

// At start: removes the temporary files that writers killed half-way left beside the
// autosave file (the current directory). Returns how many.
int removeStaleAvtoSaveTemporaries();

}  // namespace orved
