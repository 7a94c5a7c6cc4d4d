// Area mode of the drawing surface: the double-click that switches modes, the rubber band
// of the area rectangle, the selection at a left press and the shift of the selected points.
#pragma once

#include "model/editor_state.h"

namespace orved {

// Toggles area mode and redraws in the new mode's look.
void PaintBoxDrawDblClick(Editor& ed);

// Press in area mode, X and Y in point units. Left: orders the corners, selects the points
// inside the rectangle (border included) and anchors the shift. Right: starts a rubber band
// at the press. The caller takes the undo snapshot afterwards.
void areaMouseDown(EditorState& s, MouseButton button, int X, int Y);

// Move in area mode: shifts during a left drag (the caller's change detection redraws),
// moves the second corner and redraws during a rubber band.
void areaMouseMove(Editor& ed, int X, int Y);

// Shifts the rectangle and the selected points from the anchor toward (X, Y), X first,
// one unit at a time; a step is blocked while the rectangle's leading edge is at 0 or 255,
// and no coordinate leaves 0..255. The anchor takes the mouse position even when blocked.
void SdvigXY(EditorState& s, int X, int Y);

}  // namespace orved
