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

IldaStrokes SplitStrokes(std::span<const IldaPoint> frame)
{
    IldaStrokes s;
    // A dark point where the beam already stands moves it nowhere.
    std::vector<IldaPoint> kept;
    kept.reserve(frame.size());
    for (size_t i = 0; i < frame.size(); ++i)
        if (frame[i].lit() || i == 0 || !samePlace(frame[i], frame[i - 1]))
            kept.push_back(frame[i]);
    const auto firstLit = std::find_if(kept.begin(), kept.end(), [](const IldaPoint& p) { return p.lit(); });
    if (firstLit == kept.end())
        return s;
    const auto lastLit =
        std::find_if(kept.rbegin(), kept.rend(), [](const IldaPoint& p) { return p.lit(); }).base();  // one past
    s.darkAtEnds = firstLit != kept.begin() || lastLit != kept.end();

    // Runs of lit points between the first and the last lit one, each dark run a move.
    std::vector<std::pair<size_t, size_t>> runs;  // [begin, end) in kept
    for (auto it = firstLit; it != lastLit;) {
        const auto end = std::find_if(it, lastLit, [](const IldaPoint& p) { return !p.lit(); });
        runs.emplace_back(it - kept.begin(), end - kept.begin());
        it = std::find_if(end, lastLit, [](const IldaPoint& p) { return p.lit(); });
    }
    s.darkMoves = static_cast<int>(runs.size()) - (s.darkAtEnds ? 0 : 1);

    auto append = [&](std::pair<size_t, size_t> run) {
        s.points.insert(s.points.end(), kept.begin() + static_cast<std::ptrdiff_t>(run.first),
                        kept.begin() + static_cast<std::ptrdiff_t>(run.second));
    };
    size_t firstRun = 0;
    s.strokeStarts.push_back(0);
    if (!s.darkAtEnds && runs.size() > 1) {
        append(runs.back());
        s.firstOffset = s.points.size();
        runs.pop_back();
    }
    append(runs[firstRun++]);
    for (; firstRun < runs.size(); ++firstRun) {
        s.strokeStarts.push_back(s.points.size());
        append(runs[firstRun]);
    }
    const Rgb colour = s.points.front().colour;
    s.manyColours =
        std::any_of(s.points.begin(), s.points.end(), [&](const IldaPoint& p) { return p.colour != colour; });
    return s;
}

}  // namespace orved
