// Mouse handlers of the drawing surface, point mode and the frame shared with area mode.
#include "editing/surface_mouse.h"

#include <string>

#include "editing/area_mode.h"
#include "editing/pixel_to_point.h"
#include "editing/search_point.h"
#include "figures/made_half.h"
#include "model/undo.h"

namespace orved {

namespace {

void pointModeDown(EditorState& s, MouseButton button, int X, int Y)
{
    switch (button) {
        case MouseButton::Right:
            s.CheckBoxDirChecked = !s.CheckBoxDirChecked;
            break;
        case MouseButton::Left:
            s.DragMode = Dragging::Left;
            s.SurfaceCursor = Cursor::crDrag;
            // HitPoint is not reset first: a point found by the hover at this spot stays found.
            SearchPoint(s, X, Y);
            if (s.HitPoint < kPointCount)
                s.CurrentPoint = s.HitPoint;
            // Before any point was chosen this shows the sentinel plus one.
            s.LabelInsdel = std::to_string(s.CurrentPoint + 1);
            // Generation off, so a parameter scroll bar no longer overwrites the edited points.
            switchFigureGenerationOff(s);
            break;
        case MouseButton::Middle:
            break;
    }
}

void pointModeMove(EditorState& s, int X, int Y)
{
    // Outside a drag HitPoint was just reset, so this is the hover. During a drag that began
    // away from any point it keeps searching until a point comes within reach.
    if (s.HitPoint == kNoHitPoint)
        SearchPoint(s, X, Y);
    if (s.DragMode == Dragging::Left && s.HitPoint < kPointCount) {
        s.PointX[s.HitPoint] = static_cast<uint8_t>(X);
        s.PointY[s.HitPoint] = static_cast<uint8_t>(Y);
        s.SurfaceCursor = Cursor::crDrag;
    }
}

}  // namespace

void PaintBoxDrawMouseDown(Editor& ed, MouseButton button, int x, int y)
{
    const SurfacePoint p = pixelToPoint(x, y);
    if (ed.AreaMode)
        areaMouseDown(ed, button, p.X, p.Y);
    else
        pointModeDown(ed, button, p.X, p.Y);
    ToUndo(ed);
}

void PaintBoxDrawMouseMove(Editor& ed, int x, int y)
{
    if (ed.DragMode != Dragging::Left)
        ed.HitPoint = kNoHitPoint;
    const SurfacePoint p = pixelToPoint(x, y);
    // The read-out shows Y growing upwards.
    ed.LabelPosY = "Y = " + std::to_string(255 - p.Y);
    ed.LabelPosX = "X = " + std::to_string(p.X);
    if (ed.AreaMode)
        areaMouseMove(ed, p.X, p.Y);
    else
        pointModeMove(ed, p.X, p.Y);
    redrawIfChanged(ed);
}

void PaintBoxDrawMouseUp(Editor& ed)
{
    ed.HitPoint = kNoHitPoint;
    if (!ed.AreaMode)
        ed.SurfaceCursor = Cursor::crArrow;
    ed.DragMode = Dragging::None;
    // Assigned as a whole string: GCC 12 at -O3 warns falsely of overlapping copies when a
    // one-character literal is assigned in place.
    ed.LabelPoint = std::string(" ");
    ed.FullReturn(Redraw::Restore);
}

void redrawIfChanged(Editor& ed)
{
    if (ed.PointX == ed.ShownX && ed.PointY == ed.ShownY)
        return;
    MadeHalf(ed);
    ed.ShownX = ed.PointX;
    ed.ShownY = ed.PointY;
    ed.FullReturn(Redraw::Restore);
}

}  // namespace orved
