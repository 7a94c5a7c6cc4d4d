// Line, star and centre figures.
#include "figures/simple_figures.h"

namespace orved {

namespace {

uint8_t optionByte(const EditorState& s)
{
    // Only the low byte of the position is kept.
    return static_cast<uint8_t>(s.ScrollBarOption.Position);
}

// Each run computes its points from the one before, by a fixed step.
struct StarRun {
    // first and last are inclusive point indices; dx and dy are added to the previous point's
    // coordinates, wrapping modulo 256.
    int first;
    int last;
    int dx;
    int dy;
};

// Run 8 starts one point early and computes point 223 again from point 222.
constexpr StarRun kStarRuns[] = {
    {1, 31, 2, -1},    {32, 63, 1, -2},   {64, 95, 1, 2},     {96, 127, 2, 1},
    {128, 159, -2, 1}, {160, 191, -1, 2}, {192, 223, -1, -2}, {223, 254, -2, -1},
};

}  // namespace

void GreateLines(EditorState& s)
{
    if (s.SpeedButton128Down) {
        for (int i = 0; i <= 127; ++i) {
            // Stepping by 2 over 128 points spans X 0..254, about the width that 256 points
            // stepping by 1 cover.
            s.PointX[i] = static_cast<uint8_t>(2 * i);
            s.PointY[i] = optionByte(s);
        }
    } else {
        for (int i = 0; i <= 255; ++i) {
            s.PointX[i] = static_cast<uint8_t>(i);
            s.PointY[i] = optionByte(s);
        }
    }
}

void GreateLinesV(EditorState& s)
{
    if (s.SpeedButton128Down) {
        for (int i = 0; i <= 127; ++i) {
            s.PointX[i] = optionByte(s);
            s.PointY[i] = static_cast<uint8_t>(2 * i);
        }
    } else {
        for (int i = 0; i <= 255; ++i) {
            s.PointX[i] = optionByte(s);
            s.PointY[i] = static_cast<uint8_t>(i);
        }
    }
}

void GreateStars(EditorState& s)
{
    // Point 255 equals point 0, so the closing segment has zero length; the runs never write it,
    // because the last run stops at 254.
    s.PointX[0] = 32;
    s.PointY[0] = 127;
    s.PointX[255] = 32;
    s.PointY[255] = 127;
    for (const StarRun& run : kStarRuns) {
        for (int i = run.first; i <= run.last; ++i) {
            s.PointX[i] = static_cast<uint8_t>(s.PointX[i - 1] + run.dx);
            s.PointY[i] = static_cast<uint8_t>(s.PointY[i - 1] + run.dy);
        }
    }
}

void GreatePoints(EditorState& s)
{
    // With every point equal the path has no length, so the even-spacing command leaves this
    // figure as it is.
    s.PointX.fill(127);
    s.PointY.fill(127);
}

}  // namespace orved
