// Area mode: mode switch, rubber band, selection and shift.
#include "editing/area_mode.h"

#include <algorithm>
#include <utility>

namespace orved {

namespace {

// One axis of SdvigXY. lo and hi are the rectangle's edges on this axis (lo <= hi since the
// left press ordered them). Taking n unit steps one by one and stopping each at the edge
// comes to the same as taking the unblocked number of steps at once, and a selected
// coordinate stops at 0 or 255 after as many of them as it can make.
void shiftAxis(int& lo, int& hi, int& anchor, int target, Points& coords, const Points& selected)
{
    if (target < anchor) {
        const int steps = std::clamp(lo, 0, anchor - target);
        lo -= steps;
        hi -= steps;
        for (int i = 0; i < kPointCount; ++i)
            if (selected[i])
                coords[i] = static_cast<uint8_t>(coords[i] - std::min<int>(coords[i], steps));
        anchor = target;
    }
    if (target > anchor) {
        const int steps = std::clamp(255 - hi, 0, target - anchor);
        lo += steps;
        hi += steps;
        for (int i = 0; i < kPointCount; ++i)
            if (selected[i])
                coords[i] = static_cast<uint8_t>(coords[i] + std::min<int>(255 - coords[i], steps));
        anchor = target;
    }
}

void selectArea(EditorState& s)
{
    if (s.AreaLeft > s.AreaRight)
        std::swap(s.AreaLeft, s.AreaRight);
    if (s.AreaTop > s.AreaBottom)
        std::swap(s.AreaTop, s.AreaBottom);
    // All 256 points, also those the 128 button hides: they move with their first half.
    for (int i = 0; i < kPointCount; ++i) {
        const int x = s.PointX[i];
        const int y = s.PointY[i];
        s.AreaSelected[i] = s.AreaLeft <= x && x <= s.AreaRight && s.AreaTop <= y && y <= s.AreaBottom;
    }
}

}  // namespace

void PaintBoxDrawDblClick(Editor& ed)
{
    ed.AreaMode = !ed.AreaMode;
    if (ed.AreaMode) {
        ed.SurfaceCursor = Cursor::crSizeAll;
    } else {
        ed.DragMode = Dragging::None;
        ed.SurfaceCursor = Cursor::crDrag;
    }
    ed.FullReturn(Redraw::Restore);
}

void areaMouseDown(EditorState& s, MouseButton button, int X, int Y)
{
    switch (button) {
        case MouseButton::Left:
            s.SurfaceCursor = Cursor::crSizeAll;
            s.DragMode = Dragging::Left;
            // The press need not lie inside the rectangle.
            s.AnchorX = X;
            s.AnchorY = Y;
            selectArea(s);
            break;
        case MouseButton::Right:
            // The second corner stays until the first move; nothing is redrawn yet.
            s.SurfaceCursor = Cursor::crArrow;
            s.DragMode = Dragging::RubberBand;
            s.AreaLeft = X;
            s.AreaTop = Y;
            break;
        case MouseButton::Middle:
            break;
    }
}

void areaMouseMove(Editor& ed, int X, int Y)
{
    switch (ed.DragMode) {
        case Dragging::Left:
            SdvigXY(ed, X, Y);
            ed.SurfaceCursor = Cursor::crSizeAll;
            break;
        case Dragging::RubberBand:
            ed.AreaRight = X;
            ed.AreaBottom = Y;
            ed.SurfaceCursor = Cursor::crArrow;
            ed.FullReturn(Redraw::Restore);
            break;
        case Dragging::None:
            break;
    }
}

void SdvigXY(EditorState& s, int X, int Y)
{
    shiftAxis(s.AreaLeft, s.AreaRight, s.AnchorX, X, s.PointX, s.AreaSelected);
    shiftAxis(s.AreaTop, s.AreaBottom, s.AnchorY, Y, s.PointY, s.AreaSelected);
}

}  // namespace orved
