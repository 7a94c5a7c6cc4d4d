// The picture mapped onto the DAC's field. The default settings give exactly
// dac_x = X*257 - 32768 and dac_y = 32767 - Y*257: 0..255 spread over the whole field,
// and the picture's top (Y = 0) at the top of the projection.
#include "laser/laser_frame.h"

#include <algorithm>

namespace orved {

namespace {

// With 257 DAC units per step, 255 * 257 = 65535, so picture X = 0 lands on -32768 and X = 255 on
// 32767, the two ends of the field.
constexpr int kFullField = 257;  // DAC units per picture step
constexpr uint16_t kFull = 65535;

// Saturates instead of wrapping, so a scaled or offset point that falls outside the field stops at
// its edge.
int16_t clampField(long v)
{
    return static_cast<int16_t>(std::clamp(v, -32768L, 32767L));
}

uint16_t scaled(uint8_t channel, int brightnessPercent)
{
    // A channel at full brightness reaches 65535 (255 * 257); at 50 % it gives 255 * 257 * 50 /
    // 100 = 32767, because integer division truncates.
    return static_cast<uint16_t>(long(channel) * kFullField * std::clamp(brightnessPercent, 0, 100) / 100);
}

LaserPoint dark(int16_t x, int16_t y)
{
    return LaserPoint{x, y, 0, 0, 0, 0};
}

// Count dark points moving evenly from (x0, y0) to (x1, y1), both ends included.
LaserFrame darkMove(long x0, long y0, long x1, long y1)
{
    LaserFrame out;
    // Position t runs from 0 to n = kLeadPoints - 1, so the first point is (x0, y0) and the last
    // is exactly (x1, y1); multiplying before dividing keeps the steps even, e.g. 0 to 1100 in
    // steps of 100.
    for (int k = 0; k < kLeadPoints; ++k) {
        const long t = k;
        const long n = kLeadPoints - 1;
        out.push_back(dark(clampField(x0 + (x1 - x0) * t / n), clampField(y0 + (y1 - y0) * t / n)));
    }
    return out;
}

}  // namespace

bool holdsBeamStill(const Picture& picture)
{
    const auto [minX, maxX] = std::minmax_element(picture.x.begin(), picture.x.end());
    const auto [minY, maxY] = std::minmax_element(picture.y.begin(), picture.y.end());
    // Each axis is judged on its own: x values of 10..13 span 3 and count as still, but 10..14
    // does not.
    return *maxX - *minX <= kStillSpan && *maxY - *minY <= kStillSpan;
}

LaserFrame pictureFrame(const Picture& picture, const LaserSettings& s, bool lit)
{
    // dx and dy are measured from the centre, so the size shrinks the picture towards the centre;
    // the clamp keeps it from collapsing to a point at 0 %.
    const int size = std::clamp(s.sizePercent, 1, 100);
    const uint16_t r = lit ? scaled(s.colour.r, s.brightnessPercent) : 0;
    const uint16_t g = lit ? scaled(s.colour.g, s.brightnessPercent) : 0;
    const uint16_t b = lit ? scaled(s.colour.b, s.brightnessPercent) : 0;
    // Intensity follows brightness alone, at full scale whatever the colour.
    const uint16_t i = lit ? static_cast<uint16_t>(long(kFull) * std::clamp(s.brightnessPercent, 0, 100) / 100) : 0;
    LaserFrame frame;
    frame.reserve(kPointCount);
    for (size_t k = 0; k < kPointCount; ++k) {
        int x = picture.x[k];
        int y = picture.y[k];
        // The swap comes before the flips, so with swapXY on, flipX mirrors what was the picture's
        // Y.
        if (s.swapXY)
            std::swap(x, y);
        if (s.flipX)
            x = 255 - x;
        if (s.flipY)
            y = 255 - y;
        const long dx = long(x) * kFullField - 32768;
        const long dy = 32767 - long(y) * kFullField;
        // Size scales first, then the offset adds whole picture steps: X = 255 at 50 % gives
        // 16383, and offsetX = 10 adds 2570, giving 18953.
        frame.push_back(LaserPoint{clampField(dx * size / 100 + long(s.offsetX) * kFullField),
                                   clampField(dy * size / 100 + long(s.offsetY) * kFullField), r, g, b, i});
    }
    return frame;
}

LaserFrame ildaFrame(std::span<const IldaPoint> points)
{
    LaserFrame frame;
    frame.reserve(points.size());
    for (const IldaPoint& p : points) {
        // A blanked ILDA point goes out fully dark with intensity 0; a lit one keeps its own
        // colour at full brightness with intensity 65535.
        if (!p.lit()) {
            frame.push_back(dark(p.x, p.y));
            continue;
        }
        frame.push_back(
            LaserPoint{p.x, p.y, scaled(p.colour.r, 100), scaled(p.colour.g, 100), scaled(p.colour.b, 100), kFull});
    }
    return frame;
}

LaserFrame leadIn(const LaserPoint& first)
{
    // The DAC's (0, 0) is the field's centre, which is where both moves start or end.
    return darkMove(0, 0, first.x, first.y);
}

LaserFrame leadOut(const LaserPoint& last)
{
    return darkMove(last.x, last.y, 0, 0);
}

}  // namespace orved
