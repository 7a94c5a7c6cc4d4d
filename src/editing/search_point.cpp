// Hit test.
#include "editing/search_point.h"

#include <string>

namespace orved {

namespace {

bool withinReach(const EditorState& s, int i, int X, int Y)
{
    const int px = s.PointX[i];
    const int py = s.PointY[i];
    return X - 3 <= px && px <= X + 3 && Y - 3 <= py && py <= Y + 3;
}

}  // namespace

void SearchPoint(EditorState& s, int X, int Y)
{
    const int upper = s.SpeedButton128Down ? 127 : 255;
    // Visiting from upper down to 0 lets the lowest candidate win, so scanning upwards and
    // stopping at the first one gives the same point; and the other way round.
    int hit = -1;
    if (s.CheckBoxDirChecked) {
        for (int i = 0; i <= upper && hit < 0; ++i)
            if (withinReach(s, i, X, Y))
                hit = i;
    } else {
        for (int i = upper; i >= 0 && hit < 0; --i)
            if (withinReach(s, i, X, Y))
                hit = i;
    }
    if (hit < 0)
        return;
    s.HitPoint = hit;
    s.LabelPoint = " Point " + std::to_string(hit + 1);
}

}  // namespace orved
