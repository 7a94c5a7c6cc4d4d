// The read-out: figures of the points themselves, and the misses measured on the trace.
#include "scanner/scan_readout.h"

#include <algorithm>
#include <cmath>

namespace orved {

ScanReadout ReadScan(const ScanFrame& frame, const ScanTrace& trace, const ScannerModel& scanner)
{
    ScanReadout r;
    const size_t n = frame.size();
    r.points = static_cast<int>(n);
    if (n == 0)
        return r;
    r.frameRate = trace.pointsPerSecond / double(n);
    r.flickers = r.frameRate < kFlickerFrameRate;
    for (size_t i = 0; i < n; ++i) {
        const ScanPoint& a = frame[i];
        const ScanPoint& b = frame[(i + 1) % n];
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        r.pathLength += d;
        if (d > r.longestJump) {
            r.longestJump = d;
            r.longestJumpFrom = static_cast<int>(i);
        }
    }

    r.miss.assign(n, 0.0);
    const size_t total = trace.samples.size();
    if (total != n * size_t(trace.samplesPerPoint) || total == 0)
        return r;
    // The mirrors settle within about 4 / (ζωn); the beam may pass a point until then.
    const double settle = 4 / (scanner.damping * scanner.naturalFrequency);
    const size_t perPoint = size_t(trace.samplesPerPoint);
    const size_t window =
        std::min({size_t(std::ceil(settle / trace.sampleTime)) + perPoint, size_t(kLagWindowPoints) * perPoint, total});
    for (size_t i = 0; i < n; ++i) {
        // Only points where the beam is on at arrival or on the way out show.
        if (!frame[i].lit && !frame[(i + 1) % n].lit)
            continue;
        const size_t first = i * perPoint + total - 1;  // where the beam is when the point is fed
        double closest = HUGE_VAL;
        for (size_t s = 0; s <= window; ++s) {
            const BeamSample& b = trace.samples[(first + s) % total];
            closest = std::min(closest, std::hypot(b.x - frame[i].x, b.y - frame[i].y));
        }
        r.miss[i] = closest;
        if (closest > kLagLimit)
            r.lagging.push_back(static_cast<int>(i));
        if (closest > r.worstLag) {
            r.worstLag = closest;
            r.worstLagPoint = static_cast<int>(i);
        }
    }
    return r;
}

}  // namespace orved
