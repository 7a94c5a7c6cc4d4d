// Printing the read-out.
#include "scan_report.h"

#include <cstdio>

namespace ovptool {

std::string fixed1(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

ScanSettings scanSettings(const Args& args)
{
    ScanSettings s;
    s.pointsPerSecond = args.number("--pps", orved::kMinScanRate, orved::kMaxScanRate, orved::kDefaultScanRate);
    s.rating = args.number("--rating", orved::kMinScanRate, orved::kMaxScanRate, orved::kDefaultScannerRating);
    return s;
}

void printScanReport(std::ostream& out, const ScanSettings& settings, const orved::ScanReadout& r)
{
    const int from = r.longestJumpFrom;
    // Points are stored from 0 and printed from 1, and a jump ends at the next point, wrapping to
    // the first: with 256 points and from 255 it reads "from point 256 to point 1". With no points
    // the modulo is skipped and 1 is printed, so nothing is divided by zero.
    out << "projector: " << settings.pointsPerSecond << " points/s on scanners rated " << settings.rating
        << " points/s at 8 degrees\n"
        << "  frame rate: " << fixed1(r.frameRate) << " frames/s (" << r.points << " points)\n"
        << "  path length: " << fixed1(r.pathLength) << " steps\n"
        << "  longest jump: " << fixed1(r.longestJump) << " steps, from point " << from + 1 << " to point "
        << (r.points > 0 ? (from + 1) % r.points + 1 : 1) << '\n';
    if (r.lagging.empty()) {
        out << "  lagging points: none\n";
    } else {
        out << "  lagging points: " << r.lagging.size() << " (";
        // Each lagging index is printed from 1, comma-separated, so stored indices {3, 7} print as
        // "(4, 8)".
        for (size_t i = 0; i < r.lagging.size(); ++i)
            out << (i ? ", " : "") << r.lagging[i] + 1;
        out << "), worst point " << r.worstLagPoint + 1 << ", missed by " << fixed1(r.worstLag) << " steps\n";
    }
    // Whether the picture flickers is decided by the read-out; only the threshold it is judged
    // against is printed here.
    if (r.flickers)
        out << "  warning: below " << fixed1(orved::kFlickerFrameRate) << " frames/s the picture flickers\n";
}

}  // namespace ovptool
