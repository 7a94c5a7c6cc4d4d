// Picture coordinates (0..255, Y downwards) against ILDA coordinates (signed 16 bits,
// Y upwards). The byte grid sits at steps of 256 centred on 0, so the mirror 255 - v of a
// coordinate maps exactly to the negated ILDA value, and the inverse is exact on the grid.
#pragma once

#include <cstdint>

namespace orved {

constexpr int16_t ildaXFromPicture(uint8_t x)
{
    return static_cast<int16_t>(256 * x - 32640);
}

constexpr int16_t ildaYFromPicture(uint8_t y)
{
    return static_cast<int16_t>(32640 - 256 * y);
}

// Picture position of an ILDA coordinate, not yet rounded: -0.5 .. 255.5.
constexpr double pictureXFromIlda(int16_t x)
{
    return (x + 32640) / 256.0;
}

constexpr double pictureYFromIlda(int16_t y)
{
    return (32640 - y) / 256.0;
}

// The ILDA coordinate lies exactly on the byte grid.
constexpr bool ildaXOnGrid(int16_t x)
{
    const int v = x + 32640;
    return v >= 0 && v <= 255 * 256 && v % 256 == 0;
}

constexpr bool ildaYOnGrid(int16_t y)
{
    const int v = 32640 - y;
    return v >= 0 && v <= 255 * 256 && v % 256 == 0;
}

}  // namespace orved
