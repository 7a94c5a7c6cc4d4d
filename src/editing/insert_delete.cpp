// Point insertion and deletion.
#include "editing/insert_delete.h"

#include "model/undo.h"

namespace orved {

namespace {

// The last index whose point can be deleted or inserted at.
constexpr int kLastShiftable = 252;

}  // namespace

// The snapshot is taken before the index check, so a press with no valid point chosen still
// records an undo step.
void SpeedButtonDeletePointClick(Editor& ed)
{
    ToUndo(ed);
    const int c = ed.CurrentPoint;
    if (c >= 0 && c <= kLastShiftable) {
        // Each point copies its upper neighbour and point 255 is never written, so the path ends
        // with two equal points: with c = 3, point 3 takes point 4's value and points 254 and 255
        // end up equal.
        for (int i = c; i <= 254; ++i) {
            ed.PointX[i] = ed.PointX[i + 1];
            ed.PointY[i] = ed.PointY[i + 1];
        }
    }
    ed.FullReturn(Redraw::Restore);
}

void SpeedButtonInsertPointClick(Editor& ed)
{
    ToUndo(ed);
    const int c = ed.CurrentPoint;
    if (c >= 0 && c <= kLastShiftable) {
        // Walks downward so that each point is copied before it is overwritten; afterwards points
        // c and c + 1 are equal and the former point 255 is gone.
        for (int k = 254; k >= c; --k) {
            ed.PointX[k + 1] = ed.PointX[k];
            ed.PointY[k + 1] = ed.PointY[k];
        }
    }
    if (c >= 0 && c < kPointCount) {
        const auto m = static_cast<uint8_t>(ed.ScrollBarMode.Position);
        // With the mode bar at 5 the new point stays on its copy; at 3 it moves by -2, so a
        // coordinate of 1 wraps to 255.
        ed.PointX[c] = static_cast<uint8_t>(ed.PointX[c] + m - 5);
        ed.PointY[c] = static_cast<uint8_t>(ed.PointY[c] + m - 5);
    }
    ed.FullReturn(Redraw::Restore);
}

}  // namespace orved
