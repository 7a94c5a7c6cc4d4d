// The read-out: figures of the points themselves, and the misses measured on the trace.
#include "scanner/scan_readout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/picture_stats.h"

namespace orved {

ScanReadout readScan(const ScanFrame& frame, const ScanTrace& trace, const ScannerModel& scanner)
{
    ScanReadout r;
    const size_t n = frame.size();
    r.points = static_cast<int>(n);
    if (n == 0)
        return r;
    r.frameRate = trace.pointsPerSecond / double(n);
    r.flickers = r.frameRate < kFlickerFrameRate;
    const PathSteps steps = measureClosedPath(n, [&](size_t i) { return std::pair{frame[i].x, frame[i].y}; });
    r.pathLength = steps.length;
    r.longestJump = steps.longest;
    r.longestJumpFrom = steps.longestFrom;

    r.miss.assign(n, 0.0);
    const size_t total = trace.samples.size();
    if (total != n * size_t(trace.samplesPerPoint) || total == 0)
        return r;
    // The mirrors are within 5 % of a step after about 3 / (ζωn); the beam may pass a point
    // until then.
    const double settle = 3 / (scanner.damping * scanner.naturalFrequency);
    const size_t perPoint = size_t(trace.samplesPerPoint);
    const size_t window =
        std::min({size_t(std::ceil(settle / trace.sampleTime)) + perPoint, size_t(kLagWindowPoints) * perPoint, total});
    for (size_t i = 0; i < n; ++i) {
        // Only points where the beam is on at arrival or on the way out show.
        if (!frame[i].lit && !frame[(i + 1) % n].lit)
            continue;
        // From where the beam is when the point is fed, around the end of the frame: two
        // plain runs of samples. In the samples' own precision, a hundredth of a step is
        // plenty here; four minima at once keep the processor busy.
        const size_t from = (i * perPoint + total - 1) % total;
        const size_t firstRun = std::min(window + 1, total - from);
        const float px = float(frame[i].x);
        const float py = float(frame[i].y);
        float nearest[4] = {HUGE_VALF, HUGE_VALF, HUGE_VALF, HUGE_VALF};  // squared
        auto scan = [&](const BeamSample* b, size_t count) {
            size_t k = 0;
            for (; k + 4 <= count; k += 4)
                for (size_t m = 0; m < 4; ++m) {
                    const float dx = b[k + m].x - px;
                    const float dy = b[k + m].y - py;
                    nearest[m] = std::min(nearest[m], dx * dx + dy * dy);
                }
            for (; k < count; ++k) {
                const float dx = b[k].x - px;
                const float dy = b[k].y - py;
                nearest[0] = std::min(nearest[0], dx * dx + dy * dy);
            }
        };
        scan(trace.samples.data() + from, firstRun);
        scan(trace.samples.data(), window + 1 - firstRun);
        const double closest = std::sqrt(double(std::min({nearest[0], nearest[1], nearest[2], nearest[3]})));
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
