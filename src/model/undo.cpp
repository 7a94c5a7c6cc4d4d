// One-step undo, the picture replaced whole, and the start-up clearing.
#include "model/undo.h"

namespace orved {

void ToUndo(Editor& ed)
{
    ed.UndoX = ed.PointX;
    ed.UndoY = ed.PointY;
    ed.SpeedButtonUndoEnabled = true;
}

void replacePicture(Editor& ed, const Points& x, const Points& y, Snapshot snapshot)
{
    if (snapshot == Snapshot::Take)
        ToUndo(ed);
    ed.PointX = x;
    ed.PointY = y;
    ed.SpeedButton128Down = false;
    switchFigureGenerationOff(ed);
    ed.FullReturn(Redraw::Restore);
}

void FromUndo(Editor& ed)
{
    ed.PointX = ed.UndoX;
    ed.PointY = ed.UndoY;
    ed.SpeedButtonUndoEnabled = false;
    ed.FullReturn(Redraw::Restore);
}

void SpeedButtonUndoClick(Editor& ed)
{
    // A disabled button ignores clicks; the check keeps the same true for calls from code.
    if (ed.SpeedButtonUndoEnabled)
        FromUndo(ed);
}

void ClearPicture(Editor& ed)
{
    ed.PointX.fill(127);
    ed.PointY.fill(127);
    ed.FileImage.fill(127);
    ToUndo(ed);
    ed.FullReturn(Redraw::Restore);
}

}  // namespace orved
