// Dropping the dark points that change nothing, and the cut into strokes.
#include "ilda/ilda_strokes.h"

#include <algorithm>

namespace orved {

namespace {

bool samePlace(const IldaPoint& a, const IldaPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

}  // namespace

IldaStrokes splitStrokes(std::span<const IldaPoint> frame)
{
    IldaStrokes s;
    // A dark point where the beam already stands moves it nowhere.
    auto dropped = [&](size_t i) { return !frame[i].lit() && i > 0 && samePlace(frame[i], frame[i - 1]); };
    auto lit = [&](size_t i) { return frame[i].lit(); };
    size_t first = 0, end = frame.size();
    while (first < end && !lit(first))
        ++first;
    if (first == end)
        return s;
    while (!lit(end - 1))
        --end;
    s.points.reserve(end - first);
    bool darkBefore = false;  // a dark point that counts since the first lit point
    for (size_t i = 0; i < frame.size(); ++i) {
        if (i < first || i >= end) {
            s.darkAtEnds = s.darkAtEnds || !dropped(i);
            continue;
        }
        if (lit(i)) {
            if (darkBefore || i == first)
                s.strokeStarts.push_back(s.points.size());
            s.points.push_back(frame[i]);
            darkBefore = false;
        } else if (!dropped(i)) {
            darkBefore = true;
        }
    }
    const size_t runs = s.strokeStarts.size();
    s.darkMoves = static_cast<int>(runs) - (s.darkAtEnds ? 0 : 1);
    // The frame ends lit and starts lit: the beam goes on from the last stroke into the
    // first, and they are one stroke that starts in the last one.
    if (!s.darkAtEnds && runs > 1) {
        const size_t last = s.strokeStarts.back();
        s.firstOffset = s.points.size() - last;
        std::rotate(s.points.begin(), s.points.begin() + static_cast<std::ptrdiff_t>(last), s.points.end());
        s.strokeStarts.pop_back();
        for (size_t k = 1; k < s.strokeStarts.size(); ++k)
            s.strokeStarts[k] += s.firstOffset;
    }
    const Rgb colour = s.points.front().colour;
    s.manyColours =
        std::any_of(s.points.begin(), s.points.end(), [&](const IldaPoint& p) { return p.colour != colour; });
    return s;
}

}  // namespace orved
