// The recorded residues of the extended sine and cosine at the multiples of 30 degrees.
#include "figures/sinus_residues.h"

#include <array>

namespace orved {

namespace {

// One entry per multiple of 30 degrees, 0 to 14130, read from sinl and cosl of the angle
// times pi/180, both rounded to a 64-bit significand, on amd64 (x87); a test there compares
// every entry with that evaluation.
constexpr std::array<int16_t, kLargestFigureAngle / 30 + 1> kResidues = {
    0,  0,    0,    -1, 1,    0,    -1, 4,    -2,   1,  0,    -6,   1,  -2,   8,    -1, 5,    10,   -1, -6,   1,
    -1, -10,  -16,  1,  0,    4,    1,  16,   -7,   -1, 4,    -10,  -1, -21,  -26,  1,  18,   -12,  -1, -2,   4,
    1,  15,   -20,  -1, -32,  18,   1,  8,    -2,   1,  9,    14,   1,  26,   -32,  1,  14,   8,    1,  -3,   8,
    -1, 20,   -30,  1,  -20,  -42,  1,  -53,  -2,   1,  -14,  -36,  1,  -24,  36,   -1, 47,   3,    -1, -8,   42,
    -1, 30,   30,   -1, 41,   -9,   1,  2,    -64,  -1, 36,   -24,  1,  -35,  -15,  1,  -4,   58,   1,  -42,  -18,
    1,  -29,  21,   -1, 10,   52,   1,  62,   12,   -1, 24,   26,   -1, 16,   -46,  1,  -57,  6,    -1, 18,   78,
    -1, -22,  -40,  -1, 60,   0,    -1, -123, -38,  1,  84,   -77,  -1, 45,   -106, 1,  -6,   -66,  1,  32,   28,
    1,  -72,  -11,  1,  111,  50,   -1, -72,  89,   1,  -33,  94,   -1, -6,   56,   1,  -44,  -16,  -1, 84,   23,
    -1, -99,  -62,  -1, 60,   122,  -1, 21,   -82,  1,  18,   -44,  -1, 56,   4,    1,  126,  -34,  1,  87,   73,
    1,  -49,  -110, 1,  -10,  70,   -1, -30,  32,   1,  -68,  7,    -1, -115, 46,   -1, -76,  -85,  -1, 37,   98,
    -1, -2,   -58,  -1, 42,   -20,  -1, 80,   -19,  1,  103,  -58,  1,  64,   -124, 1,  -25,  -86,  1,  14,   48,
    1,  -52,  8,    1,  130,  31,   -1, -91,  70,   1,  -52,  114,  -1, 13,   -147, -1, -26,  -36,  -1, -157, -218,
    1,  104,  -42,  1,  79,   140,  1,  -182, 120,  1,  -2,   -62,  -1, -184, 246,  -1, -76,  -15,  1,  107,  -168,
    -1, 154,  93,   1,  -29,  90,   1,  212,  -171, -1, -50,  -12,  -1, -134, -194, 1,  126,  -66,  -1, 56,   116,
    1,  239,  144,  1,  22,   -40,  -1, -161, 222,  -1, -100, -39,  1,  83,   -144, -1, 178,  117,  1,  -5,   66,
    1,  188,  250,  -1, -72,  12,   -1, -110, -172, -1, 150,  -89,  -1, 32,   94,   1,  215,  167,  1,  46,   -16,
    -1, -137, 198,  -1, -124, -62,  -1, 60,   -120, -1, -242, 140,  1,  18,   42,   1,  165,  226,  -1, -96,  35,
    -1, -87,  -148, -1, 174,  -113, -1, 9,    70,   1,  192,  -252, 1,  68,   8,    -1, -114, 174,  1,  -146, -86,
    -1, 36,   -98,  -1, -219, 164,  1,  42,   20,   1,  141,  202,  -1, -120, 59,   -1, -63,  -124, -1, -246, -136,
    -1, -14,  46,   1,  168,  -230, 1,  92,   31,   -1, -91,  152,  1,  -170, -109, -1, 13,   -74,  -1, -195, -256,
    1,  66,   -4,   1,  118,  178,  1,  -142, 82,   1,  -40,  -100, -1, -223, -160, -1, -38,  22,   1,  145,  -206,
    1,  116,  55,   -1, -67,  128,  1,  250,  -133, -1, -10,  -50,  -1, -172, -232, 1,  88,   -28,  1,  94,   156,
    1,  -166, 105,  1,  -16,  -78,  -1, -199, 260,  -1,
};

// The angle brought into 0..359 degrees.
int32_t turnDegrees(int32_t angle)
{
    // C++ remainder truncates toward zero, so a negative angle leaves -359 to 0 here; -30 gives
    // -30, then 330.
    const int32_t r = angle % 360;
    // A remainder of 0 stays 0, so -360 and 720 both give 0, never 360.
    return r < 0 ? r + 360 : r;
}

// Takes degrees already brought into 0..359 by turnDegrees; any other value, even 360, falls to
// the default and gives nothing.
std::optional<int> twiceSineOfTurn(int32_t degrees)
{
    switch (degrees) {
        case 0:
        case 180:
            return 0;
        case 30:
        case 150:
            return 1;
        case 210:
        case 330:
            return -1;
        case 90:
            return 2;
        case 270:
            return -2;
        // Every other degree gives nothing, including 60 and 120, where the sine is +-sqrt(3)/2
        // and the double evaluation decides.
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> twiceExactSine(int32_t angle)
{
    // Example: -90 becomes 270, giving -2, twice sin(270).
    return twiceSineOfTurn(turnDegrees(angle));
}

std::optional<int> twiceExactCosine(int32_t angle)
{
    // The cosine is the sine 90 degrees further on; the modulo wraps 270 + 90 to 0. Example: 60
    // becomes 150, giving 1, twice cos(60); 270 becomes 0, giving 0.
    return twiceSineOfTurn((turnDegrees(angle) + 90) % 360);
}

int extendedResidue(int32_t angle)
{
    // Angles outside the table, or not multiples of 30, return 0 before any indexing. The table
    // holds kLargestFigureAngle / 30 + 1 = 472 entries; 14130, the last multiple of 30 within
    // reach, reads index 471, its last.
    if (angle < 0 || angle > kLargestFigureAngle || angle % 30 != 0)
        return 0;
    // The check above leaves angle non-negative and divisible by 30, so the division is exact; 90
    // reads index 3.
    return kResidues[static_cast<size_t>(angle / 30)];
}

}  // namespace orved
