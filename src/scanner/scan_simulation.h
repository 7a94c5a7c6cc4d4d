// One frame as the beam draws it: the points fed through the mirrors at a scan rate, the
// beam's path sampled finely, and how bright it is along the way. The frame repeats, so
// the mirrors are taken in their steady state: where the frame ends, the next begins.
#pragma once

#include <vector>

#include "scanner/scan_frame.h"
#include "scanner/scanner_model.h"

namespace orved {

struct BeamSample {
    float x = 0;  // where the beam is, picture coordinate steps
    float y = 0;
    // Time spent per unit of length on the way here from the previous sample, as a
    // multiple of the frame's average: 1 is the beam at its average speed, 4 a beam four
    // times slower and so four times brighter. 0 while the beam is off.
    float brightness = 0;
    bool lit = false;
};

struct ScanTrace {
    double pointsPerSecond = 0;
    int samplesPerPoint = 1;
    double sampleTime = 0;  // seconds between samples
    // samplesPerPoint samples for each point, the j-th of point k taken (j + 1) sample
    // times after the point was fed; the last sample closes the frame where it began.
    std::vector<BeamSample> samples;

    int points() const { return samplesPerPoint > 0 ? static_cast<int>(samples.size()) / samplesPerPoint : 0; }
};

// Brightness where the beam stands still: beyond any real slowing down.
inline constexpr float kMaxBrightness = 1000;

ScanTrace simulateScan(const ScanFrame& frame, double pointsPerSecond, const ScannerModel& scanner);

}  // namespace orved
