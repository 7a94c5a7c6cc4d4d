// The last bits of the 80-bit extended sine and cosine at the whole degrees where they
// decide a byte of a figure, recorded once from the x87 evaluation.
#pragma once

#include <cstdint>
#include <optional>

namespace orved {

// The largest angle a figure reaches: (254 + 361) times 23 in the Lissajous curve.
constexpr int32_t kLargestFigureAngle = 14145;

// Twice the sine or cosine of a whole-degree angle where that is a whole number: 0, +-1 or
// +-2. Nowhere else is the sine of a whole degree rational, so everywhere else nothing.
std::optional<int> twiceExactSine(int32_t angle);
std::optional<int> twiceExactCosine(int32_t angle);

// At a multiple of 30 degrees from 0 to kLargestFigureAngle, one of the sine and the cosine
// is mathematically 0 or one half (the other is +-1, which the extended evaluation gives
// exactly, or +-sqrt(3)/2, which decides nothing). This is that one's 80-bit value minus the
// exact value, in units of 2^-65, the last place just below one half. At the zeros only its
// sign is kept (-1 or 1; 0 at angle 0, whose sine is exactly 0): multiplied by a size and
// halved, a residue of any size stays nonzero and keeps its sign, and nothing else of it
// reaches a byte. Any other angle gives 0.
int extendedResidue(int32_t angle);

}  // namespace orved
