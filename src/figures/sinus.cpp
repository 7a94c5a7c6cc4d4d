// Polar point mapping in extended precision.
#include "figures/sinus.h"

#include <array>
#include <cmath>
#include <limits>

namespace orved {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the figures need the 80-bit extended format");

// pi/180, rounded by the compiler to the 64-bit significand of long double.
constexpr long double kDegree = 0.017453292519943295769236907684886127134428718885417L;

// The largest angle a figure reaches: (254 + 361) times 23 in the Lissajous curve.
constexpr int32_t kLargestAngle = 14145;

long double radians(int32_t angle)
{
    return static_cast<long double>(angle) * kDegree;
}

// The extended sine and cosine of every whole degree the figures use, each computed once by
// the same library calls as for any other angle, so a live figure does not pay for the
// argument reduction of large angles on every scroll-bar step.
struct DegreeTable {
    std::array<long double, kLargestAngle + 1> sine;
    std::array<long double, kLargestAngle + 1> cosine;
};

const DegreeTable& degreeTable()
{
    static const DegreeTable* const table = [] {
        static DegreeTable t;
        for (int32_t a = 0; a <= kLargestAngle; ++a) {
            const long double r = radians(a);
            t.sine[a] = std::sin(r);
            t.cosine[a] = std::cos(r);
        }
        return &t;
    }();
    return *table;
}

bool inTable(int32_t angle)
{
    return angle >= 0 && angle <= kLargestAngle;
}

long double sine(int32_t angle)
{
    return inTable(angle) ? degreeTable().sine[angle] : std::sin(radians(angle));
}

long double cosine(int32_t angle)
{
    return inTable(angle) ? degreeTable().cosine[angle] : std::cos(radians(angle));
}

// Half of (f times size), rounded up: a positive fraction adds one, so negative values move
// toward zero (-2.5 gives -2), and then mapped around the centre: v >= 0 gives 127 + v,
// v < 0 the complement of 127 - v, which is 128 + v.
uint8_t toByte(long double f, uint8_t size)
{
    const long double half = (f * static_cast<long double>(size)) / 2;
    const long double whole = std::trunc(half);
    auto v = static_cast<int32_t>(whole);
    if (half - whole > 0)
        ++v;
    if (v >= 0)
        return static_cast<uint8_t>(127 + v);
    return static_cast<uint8_t>(~static_cast<uint8_t>(127 - v));
}

}  // namespace

uint8_t sinusX(int32_t angle, uint8_t sizeX)
{
    return toByte(sine(angle), sizeX);
}

uint8_t sinusY(int32_t angle, uint8_t sizeY)
{
    return toByte(cosine(angle), sizeY);
}

void Sinus(int32_t angle, uint8_t sizeX, uint8_t sizeY, uint8_t& x, uint8_t& y)
{
    x = toByte(sine(angle), sizeX);
    y = toByte(cosine(angle), sizeY);
}

}  // namespace orved
