// Frames from pictures and from ILDA points.
#include "scanner/scan_frame.h"

#include "ilda/ilda_mapping.h"

namespace orved {

// Gives exactly kPointCount points, all lit, so a picture repeats with the beam never blanked; x
// and y must hold kPointCount values.
ScanFrame frameFromPicture(const Points& x, const Points& y)
{
    ScanFrame frame(kPointCount);
    for (int i = 0; i < kPointCount; ++i)
        frame[static_cast<size_t>(i)] = {double(x[i]), double(y[i]), true};
    return frame;
}

// Each point keeps its own blanking, so the frame's length and dark moves stay the ILDA data's.
ScanFrame frameFromIlda(std::span<const IldaPoint> points)
{
    ScanFrame frame;
    frame.reserve(points.size());
    for (const IldaPoint& p : points)
        frame.push_back({pictureXFromIlda(p.x), pictureYFromIlda(p.y), p.lit()});
    return frame;
}

}  // namespace orved
