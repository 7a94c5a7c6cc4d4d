// The three mouse handlers of the drawing surface: position read-out, hover, choosing and
// dragging a point, the undo snapshot at every press, and the redraw of changed pictures.
// Positions are surface pixels; in area mode the handlers branch into area_mode.h.
#pragma once

#include "model/editor_state.h"

namespace orved {

// Any button. The press itself moves no point and does not redraw; it ends with ToUndo,
// so the snapshot holds the picture from before the drag that follows.
void PaintBoxDrawMouseDown(Editor& ed, MouseButton button, int x, int y);

// Pointer movement, with or without a button held (DragMode alone tells a drag).
void PaintBoxDrawMouseMove(Editor& ed, int x, int y);

// Release of any button: ends every drag and redraws.
void PaintBoxDrawMouseUp(Editor& ed);

// End of every move: when the picture differs from the one last shown by this check,
// completes the second half, remembers the result in ShownX/ShownY and redraws. Catches
// changes made anywhere else too, at the next move over the surface.
void redrawIfChanged(Editor& ed);

}  // namespace orved
