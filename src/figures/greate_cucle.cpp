// Circle, ellipse and Lissajous figure.
#include "figures/greate_cucle.h"

#include "figures/sinus.h"

namespace orved {

namespace {

// Point k lies at option + (k + 1) times mode degrees: the first point is one step past
// the option.
void arc(EditorState& s, uint8_t sizeX, uint8_t sizeY)
{
    int32_t angle = s.ScrollBarOption.Position;
    for (int k = 0; k <= 127; ++k) {
        angle += s.ScrollBarMode.Position;
        Sinus(angle, sizeX, sizeY, s.PointX[k], s.PointY[k]);
    }
}

// The horizontal angle runs 3, 4, 6, 7, ... up to 361 and then stays, so the last points
// share one spot; the vertical angle is (option + a) times the odd factor 2 * mode - 1.
void fullTurn(EditorState& s, uint8_t sizeX, uint8_t sizeY)
{
    const int32_t option = s.ScrollBarOption.Position;
    int32_t a = 1;
    for (int i = 0; i <= 255; ++i) {
        if (a <= 360)
            a += (i % 2 == 0) ? 2 : 1;
        s.PointX[i] = sinusX(a, sizeX);
        s.PointY[i] = sinusY((option + a) * (2 * s.ScrollBarMode.Position - 1), sizeY);
    }
}

}  // namespace

void GreateCucle(EditorState& s)
{
    const auto sizeX = static_cast<uint8_t>(s.ScrollBarGorzFigura.Position);
    const auto sizeY = static_cast<uint8_t>(s.ScrollBarVertFigura.Position);
    if (s.SpeedButton128Down)
        arc(s, sizeX, sizeY);
    else
        fullTurn(s, sizeX, sizeY);
}

}  // namespace orved
