// Polar point mapping: an angle in whole degrees and the two sizes of an ellipse give one
// point of it, centred in the 0..255 range, X from the sine and Y from the cosine.
#pragma once

#include <cstdint>

namespace orved {

// The bytes of an 80-bit extended evaluation: where a half-extent is mathematically a whole
// number, the last bits of the extended sine and cosine decide the byte, and the figures
// look as they do because of that. They come out the same on every processor, whatever its
// long double: those angles are done in whole numbers from recorded residues, the others
// in double precision, far enough from a whole number not to depend on it.
void Sinus(int32_t angle, uint8_t sizeX, uint8_t sizeY, uint8_t& x, uint8_t& y);

// The X or the Y alone, for callers that use only one of them.
uint8_t sinusX(int32_t angle, uint8_t sizeX);
uint8_t sinusY(int32_t angle, uint8_t sizeY);

}  // namespace orved
