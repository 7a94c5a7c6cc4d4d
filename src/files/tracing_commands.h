// The editor-state steps of loading a tracing picture and of switching it on and off. The
// shell runs the picture dialog and the decoding between the two loading steps.
#pragma once

#include <string>

#include "model/editor_state.h"

namespace orved {

// Before the file is read: the second half and both mirrors go up and figure generation is
// switched off. Only the button states change; no click handler runs and no undo snapshot
// is taken, so the points stay as they are.
void tracingLoadPrepare(EditorState& s);

// After the picture is in ImageDraw: it is shown, the grid goes off, the caption names the
// file, and everything is redrawn.
void tracingLoadShow(Editor& ed, const std::string& fullPath);

// The visibility button has already changed; the picture follows it.
void SpeedButtonPicVisibleClick(Editor& ed);

}  // namespace orved
