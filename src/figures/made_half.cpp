// Second-half completion.
#include "figures/made_half.h"

namespace orved {

void MadeHalf(EditorState& s)
{
    if (!s.SpeedButton128Down)
        return;
    // Point 255 - k copies point k, so the second half retraces the first backwards: k = 0 fills
    // 255 and k = 127 fills 128.
    for (int k = 0; k <= 127; ++k) {
        const uint8_t x = s.PointX[k];
        const uint8_t y = s.PointY[k];
        s.PointX[255 - k] = s.SpeedButtonMirrGorDown ? static_cast<uint8_t>(255 - x) : x;
        s.PointY[255 - k] = s.SpeedButtonmirrVertDown ? static_cast<uint8_t>(255 - y) : y;
    }
}

}  // namespace orved
