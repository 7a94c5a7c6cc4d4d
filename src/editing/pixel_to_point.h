// Mouse pixels of the drawing surface as point coordinates: the surface shows coordinate c
// at pixel 2c, and a captured drag may report pixels far outside it.
#pragma once

namespace orved {

struct SurfacePoint {
    int X = 0;
    int Y = 0;
};

// Halves toward zero, then clamps X high, Y high, X low, Y low into 0..255.
constexpr SurfacePoint pixelToPoint(int x, int y)
{
    SurfacePoint p{x / 2, y / 2};
    if (p.X > 255)
        p.X = 255;
    if (p.Y > 255)
        p.Y = 255;
    if (p.X < 0)
        p.X = 0;
    if (p.Y < 0)
        p.Y = 0;
    return p;
}

}  // namespace orved
