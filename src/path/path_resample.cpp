// Dwell collapse, corner choice and arc-length resampling.
#include "path/path_resample.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orved {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kJumpPriority = 10.0;  // above any bend
constexpr double kStartPriority = 20.0;
// Neighbours compared at most while choosing the corners of one path: a path of tiny
// zigzags has a corner candidate at every vertex, each with thousands of neighbours in
// reach. A vertex met once the budget is spent is not a corner.
constexpr long kCornerBudget = 50'000'000;

// How sharply the closed path turns at each vertex, as 1 - cos(turn angle): 0 straight on,
// 2 straight back. The turn is seen from the points an arc length r before and after the
// vertex, so that the rounding of a densely sampled curve does not read as corners.
std::vector<double> bends(const std::vector<PathVertex>& v, const std::vector<double>& at, double r)
{
    const long m = static_cast<long>(v.size());
    const double total = at[static_cast<size_t>(m)];
    // Indexes run from -m to 2m - 1: one lap back and one ahead.
    auto wrap = [m](long j) { return static_cast<size_t>(j < 0 ? j + m : j >= m ? j - m : j); };
    auto arc = [&](long j) {
        return j < 0    ? at[static_cast<size_t>(j + m)] - total
               : j >= m ? at[static_cast<size_t>(j - m)] + total
                        : at[static_cast<size_t>(j)];
    };
    std::vector<double> bend(v.size(), 0.0);
    long back = 0;
    while (back > -m + 1 && arc(0) - arc(back) < r)
        --back;
    long fwd = 1;
    for (long i = 0; i < m; ++i) {
        while (back + 1 < i && arc(i) - arc(back + 1) >= r)
            ++back;
        fwd = std::max(fwd, i + 1);
        while (fwd < i + m - 1 && arc(fwd) - arc(i) < r)
            ++fwd;
        const PathVertex& a = v[wrap(back)];
        const PathVertex& b = v[static_cast<size_t>(i)];
        const PathVertex& c = v[wrap(fwd)];
        const double ux = b.x - a.x, uy = b.y - a.y;
        const double wx = c.x - b.x, wy = c.y - b.y;
        const double lengths = std::sqrt((ux * ux + uy * uy) * (wx * wx + wy * wy));
        if (lengths > 0)
            bend[static_cast<size_t>(i)] = 1.0 - std::clamp((ux * wx + uy * wy) / lengths, -1.0, 1.0);
    }
    return bend;
}

// A vertex bends the most within arc length r on either side (the first of equals wins):
// one corner of a densely sampled path gives one kept vertex, not a cluster.
bool sharpestAround(const std::vector<double>& bend, const std::vector<double>& at, size_t i, double r, long& budget)
{
    const size_t m = bend.size();
    const double total = at[m];
    const size_t look = std::min<size_t>(m, 4096);  // bounds the work on hostile input
    if (budget <= 0)
        return false;
    for (size_t k = 1; k < look; ++k) {
        --budget;
        const size_t j = (i + k) % m;
        if (at[j] - at[i] + (j < i ? total : 0.0) >= r)
            break;
        if (bend[j] > bend[i])
            return false;
    }
    for (size_t k = 1; k < look; ++k) {
        --budget;
        const size_t j = (i + m - k) % m;
        if (at[i] - at[j] + (j > i ? total : 0.0) >= r)
            break;
        if (bend[j] >= bend[i])
            return false;
    }
    return true;
}

// How much each vertex asks to be kept: jump ends above every corner, corners by their
// bend, other vertices 0.
std::vector<double> cornerPriorities(const std::vector<PathVertex>& v, const std::vector<double>& at)
{
    const size_t m = v.size();
    const double r = std::min(kCornerScale, at[m] / 8);
    std::vector<double> bend = bends(v, at, r);
    const double cornerBend = 1.0 - std::cos(kCornerDegrees * kPi / 180.0);
    // Decided on the bends first, then written over them: on a long path one more array
    // of its length costs more than the loop.
    std::vector<char> corner(m, 0);
    long budget = kCornerBudget;
    for (size_t i = 0; i < m; ++i)
        corner[i] = bend[i] >= cornerBend && sharpestAround(bend, at, i, r, budget);
    for (size_t i = 0; i < m; ++i) {
        if (v[i].jumpBefore || v[(i + 1) % m].jumpBefore)
            bend[i] = kJumpPriority;
        else if (!corner[i])
            bend[i] = 0;
    }
    return bend;
}

// Arc length at each vertex along the closed path, the whole loop last; a jump has no length.
std::vector<double> arcLengths(const std::vector<PathVertex>& v)
{
    const size_t m = v.size();
    std::vector<double> at(m + 1, 0.0);
    for (size_t j = 1; j <= m; ++j) {
        const PathVertex& a = v[j - 1];
        const PathVertex& b = v[j % m];
        at[j] = at[j - 1] + (b.jumpBefore ? 0.0 : std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)));
    }
    return at;
}

// Indexes of the vertices kept as output points, ascending, vertex 0 first; *left: the
// corners and jump ends that did not fit.
std::vector<size_t> keptVertices(const std::vector<PathVertex>& v, const std::vector<double>& at, int* left)
{
    const size_t m = v.size();
    std::vector<size_t> kept;
    *left = 0;
    if (m <= kPointCount) {
        kept.resize(m);
        std::iota(kept.begin(), kept.end(), size_t{0});
        return kept;
    }
    std::vector<double> priority = cornerPriorities(v, at);
    priority[0] = kStartPriority;
    std::vector<std::pair<double, size_t>> candidates;
    for (size_t i = 0; i < m; ++i)
        if (priority[i] > 0)
            candidates.emplace_back(priority[i], i);
    if (candidates.size() > kPointCount) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        *left = static_cast<int>(candidates.size() - kPointCount);
        candidates.resize(kPointCount);
    }
    for (const auto& c : candidates)
        kept.push_back(c.second);
    std::sort(kept.begin(), kept.end());
    return kept;
}

// How many points each piece gets besides its first vertex: extra shared by length, the
// remainders going to the largest fractions. Pieces of no length share evenly when the
// whole path has none.
std::vector<int> sharePoints(const std::vector<double>& lengths, int extra)
{
    const size_t n = lengths.size();
    std::vector<int> share(n, 0);
    const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    if (total <= 0) {
        for (int k = 0; k < extra; ++k)
            ++share[static_cast<size_t>(k) % n];
        return share;
    }
    std::vector<std::pair<double, size_t>> fractions(n);
    int given = 0;
    for (size_t k = 0; k < n; ++k) {
        const double quota = extra * lengths[k] / total;
        share[k] = static_cast<int>(std::floor(quota));
        given += share[k];
        fractions[k] = {quota - share[k], k};
    }
    std::stable_sort(fractions.begin(), fractions.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; given < extra; k = (k + 1) % n, ++given)
        ++share[fractions[k].second];
    return share;
}

}  // namespace

int countCorners(const std::vector<PathVertex>& v)
{
    if (v.empty())
        return 0;
    const std::vector<double> priority = cornerPriorities(v, arcLengths(v));
    return static_cast<int>(std::count_if(priority.begin(), priority.end(), [](double p) { return p > 0; }));
}

int resamplePath(const std::vector<PathVertex>& v, Points& x, Points& y)
{
    const size_t m = v.size();
    if (m == 0)
        return 0;
    // Segment j (1..m) runs from vertex j-1 to vertex j mod m.
    const std::vector<double> at = arcLengths(v);
    int left = 0;
    const std::vector<size_t> kept = keptVertices(v, at, &left);
    const size_t pieces = kept.size();
    std::vector<double> lengths(pieces);
    for (size_t k = 0; k < pieces; ++k) {
        const size_t end = k + 1 < pieces ? kept[k + 1] : m;
        lengths[k] = at[end] - at[kept[k]];
    }
    const std::vector<int> share = sharePoints(lengths, static_cast<int>(kPointCount - pieces));

    size_t out = 0;
    auto put = [&](double px, double py) {
        x[out] = pictureCoordinate(px);
        y[out] = pictureCoordinate(py);
        ++out;
    };
    size_t seg = 1;  // the segment where the walk along the path stands
    for (size_t k = 0; k < pieces; ++k) {
        put(v[kept[k]].x, v[kept[k]].y);
        const double start = at[kept[k]];
        for (int j = 1; j <= share[k]; ++j) {
            const double s = start + lengths[k] * j / (share[k] + 1);
            while (seg < m && at[seg] < s)
                ++seg;
            seg = std::max(seg, kept[k] + 1);
            const PathVertex& a = v[seg - 1];
            const PathVertex& b = v[seg % m];
            const double len = at[seg] - at[seg - 1];
            const double t = len > 0 ? std::clamp((s - at[seg - 1]) / len, 0.0, 1.0) : 0.0;
            put(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        }
    }
    return left;
}

}  // namespace orved
