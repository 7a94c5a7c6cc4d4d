// Polar point mapping: the bytes of the 80-bit extended evaluation, on any processor.
#include "figures/sinus.h"

#include <bit>
#include <cmath>

#include "figures/sinus_residues.h"

namespace orved {

namespace {

// pi/180 in double precision.
constexpr double kDegree = 0.017453292519943295769236907684886127134428718885417;

// Where the sine is irrational, the exact half-extent is no whole number, and over every
// angle and size it stays farther from one than the whole error of this double evaluation
// (below 1e-12: the angle is first brought into one turn exactly). So its ceiling is the
// exact one, which the extended evaluation also gives.
int32_t ceilingOfHalf(double f, uint8_t size)
{
    return static_cast<int32_t>(std::ceil(f * size / 2));
}

// A whole number below 2^74, in two words.
struct Wide {
    uint64_t high = 0;
    uint64_t low = 0;
};

Wide times(Wide a, uint8_t factor)
{
    const uint64_t lowPart = (a.low & 0xffffffffU) * factor;
    const uint64_t highPart = (a.low >> 32) * factor;
    Wide product;
    product.low = lowPart + (highPart << 32);
    const uint64_t carry = (highPart >> 32) + (product.low < lowPart ? 1 : 0);
    product.high = a.high * factor + carry;
    return product;
}

// Where the sine is 0, +-1/2 or +-1, the extended evaluation's last bits decide, so its steps
// are done here in whole numbers, with its own roundings. The sine is twiceExact/2 + residue *
// 2^-65 (see extendedResidue); its magnitude times 2^65 is a whole number, multiplied by the
// size exactly, then rounded to a 64-bit significand, nearest with ties to even, as the
// x87 product is. Halving it is exact; the ceiling follows.
int32_t ceilingOfHalfExtended(int twiceExact, int residue, uint8_t size)
{
    const bool negative = twiceExact < 0 || (twiceExact == 0 && residue < 0);
    Wide magnitude;
    if (twiceExact == 0) {
        magnitude.low = static_cast<uint64_t>(residue < 0 ? -residue : residue);
    } else {
        // |twiceExact| * 2^64 plus the residue taken toward the larger magnitude; a negative
        // one borrows from the high word.
        const int64_t outward = twiceExact < 0 ? -residue : residue;
        magnitude.high = static_cast<uint64_t>(twiceExact < 0 ? -twiceExact : twiceExact);
        magnitude.low = static_cast<uint64_t>(outward);
        if (outward < 0)
            --magnitude.high;
    }
    const Wide product = times(magnitude, size);

    // Rounded to 64 significant bits: significand times 2^shift.
    uint64_t significand = product.low;
    int shift = 0;
    if (product.high != 0) {
        shift = std::bit_width(product.high);
        significand = (product.high << (64 - shift)) | (product.low >> shift);
        const uint64_t dropped = product.low & ((uint64_t{1} << shift) - 1);
        const uint64_t halfway = uint64_t{1} << (shift - 1);
        if (dropped > halfway || (dropped == halfway && (significand & 1) != 0)) {
            ++significand;
            if (significand == 0) {
                significand = uint64_t{1} << 63;
                ++shift;
            }
        }
    }

    // The half-extent is significand * 2^(shift - 66), with shift from 0 to 10; below 1 when
    // the shift is 2 or less.
    const int fractionBits = 66 - shift;
    const auto whole = fractionBits >= 64 ? 0 : static_cast<int32_t>(significand >> fractionBits);
    const bool fraction =
        fractionBits >= 64 ? significand != 0 : (significand & ((uint64_t{1} << fractionBits) - 1)) != 0;
    if (negative)
        return -whole;
    return fraction ? whole + 1 : whole;
}

// v >= 0 gives 127 + v, v < 0 the complement of 127 - v, which is 128 + v.
uint8_t toByte(int32_t v)
{
    if (v >= 0)
        return static_cast<uint8_t>(127 + v);
    return static_cast<uint8_t>(~static_cast<uint8_t>(127 - v));
}

// One coordinate: the exact value where there is one, the double evaluation elsewhere. Only
// the angles within the figures' reach have recorded residues; beyond them an exact value
// is taken as it stands.
uint8_t coordinate(std::optional<int> twiceExact, int residue, int32_t angle, bool cosine, uint8_t size)
{
    if (twiceExact) {
        // The extended +-1 is exact: no residue.
        const int r = (*twiceExact == 2 || *twiceExact == -2) ? 0 : residue;
        return toByte(ceilingOfHalfExtended(*twiceExact, r, size));
    }
    const int32_t degrees = angle % 360;
    const double turn = (degrees < 0 ? degrees + 360 : degrees) * kDegree;
    return toByte(ceilingOfHalf(cosine ? std::cos(turn) : std::sin(turn), size));
}

}  // namespace

uint8_t sinusX(int32_t angle, uint8_t sizeX)
{
    return coordinate(twiceExactSine(angle), extendedResidue(angle), angle, false, sizeX);
}

uint8_t sinusY(int32_t angle, uint8_t sizeY)
{
    return coordinate(twiceExactCosine(angle), extendedResidue(angle), angle, true, sizeY);
}

void Sinus(int32_t angle, uint8_t sizeX, uint8_t sizeY, uint8_t& x, uint8_t& y)
{
    x = sinusX(angle, sizeX);
    y = sinusY(angle, sizeY);
}

}  // namespace orved
