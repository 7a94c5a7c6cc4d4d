// Small pictures for the scanner tests: a square and a circle, as the projector is fed
// them.
#pragma once

#include <cmath>
#include <numbers>

#include "scanner/scan_frame.h"

namespace orved::testing {

// A square of side 192 from (32, 32), 64 points per side starting at a corner: every
// point on the byte grid, 3 steps apart; the corners are points 0, 64, 128 and 192.
inline ScanFrame squareFrame()
{
    ScanFrame f;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < 64; ++k) {
            const double t = 32 + 3.0 * k;
            const double u = 224 - 3.0 * k;
            switch (side) {
                case 0:
                    f.push_back({t, 32});
                    break;
                case 1:
                    f.push_back({224, t});
                    break;
                case 2:
                    f.push_back({u, 224});
                    break;
                default:
                    f.push_back({32, u});
                    break;
            }
        }
    return f;
}

// A circle of `points` points around (127.5, 127.5), evenly spaced from angle 0.
inline ScanFrame circleFrame(int points = 256, double radius = 100)
{
    ScanFrame f;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points;
        f.push_back({127.5 + radius * std::cos(a), 127.5 + radius * std::sin(a)});
    }
    return f;
}

}  // namespace orved::testing
