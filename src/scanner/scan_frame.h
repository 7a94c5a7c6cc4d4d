// What the projector is fed: points in picture coordinates, each with the beam on or off,
// held in turn for one point time. A picture gives 256 lit points; an ILDA frame is taken
// as it is, with its own length and blanking.
#pragma once

#include <span>
#include <vector>

#include "ilda/ilda_reader.h"
#include "model/editor_state.h"

namespace orved {

struct ScanPoint {
    double x = 0;  // picture coordinate steps, Y downwards
    double y = 0;
    bool lit = true;  // the beam is on while the mirrors move to this point
};

using ScanFrame = std::vector<ScanPoint>;

ScanFrame frameFromPicture(const Points& x, const Points& y);
ScanFrame frameFromIlda(std::span<const IldaPoint> points);

}  // namespace orved
