// Frames for a laser DAC: a picture's 256 points mapped onto the DAC's signed 16-bit field
// with the output settings, the blanked moves before and after the lit loop, and the test
// that refuses a picture that would hold the beam still.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ilda/ilda_reader.h"
#include "model/picture.h"

namespace orved {

// One point as a DAC takes it: X to the right, Y upwards, colours and intensity 0..65535.
struct LaserPoint {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t r = 0;
    uint16_t g = 0;
    uint16_t b = 0;
    uint16_t i = 0;
    bool lit() const { return r != 0 || g != 0 || b != 0; }
    bool operator==(const LaserPoint&) const = default;
};

using LaserFrame = std::vector<LaserPoint>;

// How the picture is placed and coloured on the projector. The defaults give the exact
// mapping dac_x = X*257 - 32768, dac_y = 32767 - Y*257 in full green.
struct LaserSettings {
    int sizePercent = 100;  // 1..100, about the centre
    int offsetX = 0;        // picture steps, -255..255, to the right
    int offsetY = 0;        // picture steps, -255..255, upwards
    bool flipX = false;
    bool flipY = false;
    bool swapXY = false;
    Rgb colour{0, 255, 0};
    int brightnessPercent = 100;  // 0..100, of colour and intensity
    bool operator==(const LaserSettings&) const = default;
};

inline constexpr int kLeadPoints = 12;  // blanked points of the move in and the move out
// A picture whose points all lie within this many steps of one place holds the beam still
// (or nearly): on a real projector that burns whatever it points at.
inline constexpr int kStillSpan = 3;

bool holdsBeamStill(const Picture& picture);

// The picture's 256 points, lit with the settings' colour; dark when lit is false.
LaserFrame pictureFrame(const Picture& picture, const LaserSettings& settings, bool lit = true);

// An ILDA frame's points as the file has them, with their own blanking and colours.
LaserFrame ildaFrame(std::span<const IldaPoint> points);

// The beam moves dark from the centre to the frame's first point before it is lit, and from
// its last point back to the centre when output ends.
LaserFrame leadIn(const LaserPoint& first);
LaserFrame leadOut(const LaserPoint& last);

}  // namespace orved
