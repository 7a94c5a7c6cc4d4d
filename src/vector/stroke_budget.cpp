// One removal order for the whole drawing, then the fewest removals whose corners fit,
// found by halving: the corners are counted as the resampling counts them, at the scale of
// a drawing that fills the picture.
#include "vector/stroke_budget.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>

#include "path/path_resample.h"

namespace orved {

namespace {

constexpr int64_t kNeverRemoved = std::numeric_limits<int64_t>::max();

double triangleArea(const StrokePoint& a, const StrokePoint& b, const StrokePoint& c)
{
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// For every vertex (strokes one after the other) when it is removed: 0 first, kNeverRemoved
// for those kept to the end.
// A line left with only its ends counts as a band lineWidth wide: it goes whole when that
// area is the least, as a small triangle does.
std::vector<int64_t> removalOrder(const Strokes& strokes, double lineWidth)
{
    struct Vertex {
        size_t prev = 0;
        size_t next = 0;
        size_t stroke = 0;
        double area = 0;
    };
    std::vector<Vertex> v;
    std::vector<size_t> alive(strokes.size());
    using Entry = std::pair<double, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    std::vector<bool> endOfLine;
    for (size_t i = 0; i < strokes.size(); ++i) {
        const size_t base = v.size(), n = strokes[i].points.size();
        alive[i] = n;
        for (size_t j = 0; j < n; ++j) {
            const bool closed = strokes[i].closed;
            Vertex x;
            x.stroke = i;
            x.prev = base + (j == 0 ? (closed ? n - 1 : 0) : j - 1);
            x.next = base + (j + 1 == n ? (closed ? 0 : n - 1) : j + 1);
            v.push_back(x);
            endOfLine.push_back(!closed && (j == 0 || j + 1 == n));
        }
    }
    std::vector<const StrokePoint*> point(v.size());
    for (size_t i = 0, k = 0; i < strokes.size(); ++i)
        for (const StrokePoint& p : strokes[i].points)
            point[k++] = &p;
    auto areaOf = [&](size_t k) { return triangleArea(*point[v[k].prev], *point[k], *point[v[k].next]); };
    // An open line down to its ends is entered by its first point.
    std::vector<size_t> firstOf(strokes.size());
    for (size_t k = v.size(); k-- > 0;)
        firstOf[v[k].stroke] = k;
    auto enterLine = [&](size_t stroke, double least) {
        const size_t k = firstOf[stroke];
        const StrokePoint& a = *point[k];
        const StrokePoint& b = *point[v[k].next];
        v[k].area = std::max(std::hypot(b.x - a.x, b.y - a.y) * lineWidth, least);
        queue.emplace(v[k].area, k);
    };
    for (size_t k = 0; k < v.size(); ++k)
        if (!endOfLine[k]) {
            v[k].area = areaOf(k);
            queue.emplace(v[k].area, k);
        }
    for (size_t i = 0; i < strokes.size(); ++i)
        if (!strokes[i].closed && alive[i] > 0 && alive[i] <= 2)
            enterLine(i, 0);
    std::vector<int64_t> rank(v.size(), kNeverRemoved);
    int64_t removed = 0;
    while (!queue.empty()) {
        const auto [area, k] = queue.top();
        queue.pop();
        if (rank[k] != kNeverRemoved || area != v[k].area)
            continue;  // gone already, or its area has changed since
        Vertex& x = v[k];
        if (endOfLine[k]) {
            // a line down to its ends goes whole
            rank[k] = removed++;
            if (x.next != k)
                rank[x.next] = removed++;
            alive[x.stroke] = 0;
            continue;
        }
        if (!strokes[x.stroke].closed && alive[x.stroke] <= 2)
            continue;  // a line keeps its ends
        if (alive[x.stroke] <= 3) {
            // A triangle goes whole: the smallest shapes give way before the corners of
            // larger ones.
            rank[x.prev] = removed++;
            rank[k] = removed++;
            rank[x.next] = removed++;
            alive[x.stroke] = 0;
            continue;
        }
        rank[k] = removed++;
        --alive[x.stroke];
        v[x.prev].next = x.next;
        v[x.next].prev = x.prev;
        if (!strokes[x.stroke].closed && alive[x.stroke] == 2) {
            enterLine(x.stroke, area);
            continue;
        }
        // A neighbour's area never falls below what was already taken away next to it, so
        // that the order follows how much of the shape each removal changes.
        for (const size_t n : {x.prev, x.next})
            if (!endOfLine[n] && rank[n] == kNeverRemoved) {
                v[n].area = std::max(areaOf(n), area);
                queue.emplace(v[n].area, n);
            }
    }
    return rank;
}

Strokes kept(const Strokes& strokes, const std::vector<int64_t>& rank, int64_t removals)
{
    Strokes out;
    size_t k = 0;
    for (const Stroke& s : strokes) {
        Stroke t{{}, s.closed};
        for (const StrokePoint& p : s.points)
            if (rank[k++] >= removals)
                t.points.push_back(p);
        out.push_back(std::move(t));
    }
    return out;
}

// Corners and ends of the strokes as the resampling counts them, at that scale.
int cornerCost(const Strokes& strokes, double scale)
{
    long total = 0;
    std::vector<PathVertex> path;
    for (const Stroke& s : strokes) {
        path.clear();
        for (const StrokePoint& p : s.points)
            path.push_back({p.x * scale, p.y * scale, false});
        if (path.size() < 2)
            continue;
        // An open stroke's way back to its start is a jump; a closed one is entered and left
        // at its start.
        path.front().jumpBefore = !s.closed;
        total += countCorners(path) + (s.closed ? 1 : 0);
    }
    return static_cast<int>(std::min<long>(total, std::numeric_limits<int>::max()));
}

}  // namespace

int fitCornerBudget(Strokes& strokes, double side)
{
    if (side <= 0)
        return 0;
    const double scale = (kPointCount - 1) / side;
    const int before = cornerCost(strokes, scale);
    if (before <= kCornerPointBudget)
        return 0;
    // A line weighs as a band one picture unit wide.
    const std::vector<int64_t> rank = removalOrder(strokes, side / (kPointCount - 1));
    int64_t most = 0;
    for (const int64_t r : rank)
        if (r != kNeverRemoved)
            most = std::max(most, r + 1);
    // The fewest removals that fit: more removals give fewer corners, but for the odd
    // curve made coarse; the halving takes the first that fits.
    int64_t low = 0, high = most;
    while (high - low > 1) {
        const int64_t middle = low + (high - low) / 2;
        if (cornerCost(kept(strokes, rank, middle), scale) <= kCornerPointBudget)
            high = middle;
        else
            low = middle;
    }
    strokes = kept(strokes, rank, high);
    return std::max(0, before - cornerCost(strokes, scale));
}

}  // namespace orved
