// Normalisation of the second half.
#include "figures/normalizacia.h"

#include "figures/made_half.h"
#include "model/undo.h"

namespace orved {

void SpeedButtonNormalizaciaClick(Editor& ed)
{
    ToUndo(ed);
    // The offset enters as its two's-complement byte: -3 gives 253, so adding it subtracts 3.
    const auto offset = static_cast<uint8_t>(ed.ScrollBarHalf128.Position);
    for (int k = 0; k <= 127; ++k) {
        const uint8_t x = ed.SpeedButtonMirrGorDown ? static_cast<uint8_t>(255 - ed.PointX[k]) : ed.PointX[k];
        const uint8_t y = ed.SpeedButtonmirrVertDown ? static_cast<uint8_t>(255 - ed.PointY[k]) : ed.PointY[k];
        ed.PointX[255 - k] = static_cast<uint8_t>(x + offset);
        ed.PointY[255 - k] = static_cast<uint8_t>(y + offset);
    }
    // With the 128 button down this redoes the half without the offset.
    MadeHalf(ed);
    ed.SpeedButton128Down = false;
    switchFigureGenerationOff(ed);
    ed.FullReturn(Redraw::Restore);
}

}  // namespace orved
