// Polygon figure and its edge filling.
#include "figures/greate_corner.h"

#include "figures/sinus.h"

namespace orved {

namespace {

// Writes one coordinate of an edge: start gets from, each later point moves by the
// truncated step toward to.
void stepLine(Points& p, uint8_t from, uint8_t to, int start, int finish, int d)
{
    p[start] = from;
    if (from >= to) {
        const auto step = static_cast<uint8_t>((from - to) / d);
        for (int i = start; i < finish; ++i)
            p[i + 1] = static_cast<uint8_t>(p[i] - step);
    } else {
        const auto step = static_cast<uint8_t>((to - from) / d);
        for (int i = start; i < finish; ++i)
            p[i + 1] = static_cast<uint8_t>(p[i] + step);
    }
}

}  // namespace

void BrezenLine(EditorState& s, uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t start, uint8_t finish)
{
    int d = 1;
    if (start < finish)
        d = finish - start;
    else
        s.LabelStatus = " Start >= Finish ";
    stepLine(s.PointX, x0, x1, start, finish, d);
    stepLine(s.PointY, y0, y1, start, finish, d);
}

void ArrayLines(EditorState& s, uint8_t n)
{
    s.Expand64 = true;
    // Edge j runs to corner j + 1, so n must leave room for the closing corner.
    if (n == 0 || n >= s.CornerX.size())
        return;
    const auto q = static_cast<uint8_t>(64 / n);
    for (int j = 0; j < n; ++j) {
        const auto start = static_cast<uint8_t>(j * q);
        BrezenLine(s, s.CornerX[j], s.CornerY[j], s.CornerX[j + 1], s.CornerY[j + 1], start,
                   static_cast<uint8_t>(start + q));
    }
}

void GreateCorner(EditorState& s)
{
    const auto sizeX = static_cast<uint8_t>(s.ScrollBarGorzFigura.Position);
    const auto sizeY = static_cast<uint8_t>(s.ScrollBarVertFigura.Position);
    const int32_t n = s.ScrollBarMode.Position;
    // The mode bar keeps n within 1..12; anything else would leave the corner arrays.
    if (n < 1 || n > 12)
        return;
    const int32_t angleStep = 360 / n;
    int32_t angle = s.ScrollBarOption.Position - 1;
    for (int k = 0; k < n; ++k) {
        Sinus(angle, sizeX, sizeY, s.CornerX[k], s.CornerY[k]);
        angle += angleStep;
    }
    s.CornerX[n] = s.CornerX[0];
    s.CornerY[n] = s.CornerY[0];
    ArrayLines(s, static_cast<uint8_t>(n));
    // The edges end at point e; where 64 is not a multiple of n the rest of 0..63 repeats it.
    const int e = n * (64 / n);
    for (int i = e + 1; i <= 63; ++i) {
        s.PointX[i] = s.PointX[e];
        s.PointY[i] = s.PointY[e];
    }
}

void Made64(EditorState& s)
{
    s.Expand64 = false;
    for (int k = 0; k <= 63; ++k) {
        s.PointX[127 - k] = s.PointX[k];
        s.PointY[127 - k] = s.PointY[k];
    }
    for (int k = 0; k <= 127; ++k) {
        s.PointX[255 - k] = s.PointX[k];
        s.PointY[255 - k] = s.PointY[k];
    }
}

}  // namespace orved
