// One removal order for the whole drawing, then the fewest removals whose corners fit,
// found by halving: the corners are counted as the resampling counts them, at the scale of
// a drawing that fills the picture.
#include "vector/stroke_budget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "path/path_resample.h"

namespace orved {

namespace {

constexpr int64_t kNeverRemoved = std::numeric_limits<int64_t>::max();

double triangleArea(const StrokePoint& a, const StrokePoint& b, const StrokePoint& c)
{
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// The vertices waiting to go, least area first and the lower index among equals, each at
// most once: an entry moves when its area changes, so the queue stays as small as the
// drawing (a queue of every area ever given is several times larger, and slow to walk).
// A heap of four children to a node: half as deep as a binary one, and a node's children
// share a cache line or two, which is what a heap of a large drawing waits for.
class VertexQueue {
public:
    using Entry = std::pair<double, size_t>;

    explicit VertexQueue(size_t count) : m_at(count, kAbsent) {}

    bool empty() const { return m_heap.empty(); }
    Entry top() const { return m_heap.front(); }
    void pop() { remove(m_heap.front().second); }

    // Vertex k waits with this area, entered or moved.
    void set(size_t k, double area)
    {
        if (m_at[k] == kAbsent) {
            m_heap.emplace_back(area, k);
            up(m_heap.size() - 1);
            return;
        }
        const size_t i = m_at[k];
        const Entry old = m_heap[i];
        m_heap[i].first = area;
        if (m_heap[i] < old)
            up(i);
        else
            down(i);
    }

    // Vertex k no longer waits (nothing when it did not).
    void remove(size_t k)
    {
        const size_t i = m_at[k];
        if (i == kAbsent)
            return;
        m_at[k] = kAbsent;
        const Entry last = m_heap.back();
        m_heap.pop_back();
        if (i == m_heap.size())
            return;
        m_heap[i] = last;
        if (i > 0 && last < m_heap[parent(i)])
            up(i);
        else
            down(i);
    }

private:
    static constexpr size_t kAbsent = std::numeric_limits<size_t>::max();
    static constexpr size_t kArity = 4;

    static size_t parent(size_t i) { return (i - 1) / kArity; }

    void place(size_t i, const Entry& e)
    {
        m_heap[i] = e;
        m_at[e.second] = i;
    }
    void up(size_t i)
    {
        const Entry e = m_heap[i];
        while (i > 0 && e < m_heap[parent(i)]) {
            place(i, m_heap[parent(i)]);
            i = parent(i);
        }
        place(i, e);
    }
    void down(size_t i)
    {
        const Entry e = m_heap[i];
        const size_t n = m_heap.size();
        for (size_t first = kArity * i + 1; first < n; first = kArity * i + 1) {
            size_t c = first;
            for (size_t j = first + 1; j < std::min(n, first + kArity); ++j)
                if (m_heap[j] < m_heap[c])
                    c = j;
            if (!(m_heap[c] < e))
                break;
            place(i, m_heap[c]);
            i = c;
        }
        place(i, e);
    }

    std::vector<Entry> m_heap;
    std::vector<size_t> m_at;  // where each vertex stands in m_heap, or kAbsent
};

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
    };
    size_t total = 0;
    for (const Stroke& s : strokes)
        total += s.points.size();
    std::vector<Vertex> v;
    v.reserve(total);
    std::vector<size_t> alive(strokes.size());
    std::vector<bool> endOfLine;
    endOfLine.reserve(total);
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
    VertexQueue queue(v.size());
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
        queue.set(k, std::max(std::hypot(b.x - a.x, b.y - a.y) * lineWidth, least));
    };
    for (size_t k = 0; k < v.size(); ++k)
        if (!endOfLine[k])
            queue.set(k, areaOf(k));
    for (size_t i = 0; i < strokes.size(); ++i)
        if (!strokes[i].closed && alive[i] > 0 && alive[i] <= 2)
            enterLine(i, 0);
    std::vector<int64_t> rank(v.size(), kNeverRemoved);
    int64_t removed = 0;
    while (!queue.empty()) {
        const auto [area, k] = queue.top();
        queue.pop();
        Vertex& x = v[k];
        if (endOfLine[k]) {
            // a line down to its ends goes whole
            rank[k] = removed++;
            if (x.next != k) {
                rank[x.next] = removed++;
                queue.remove(x.next);
            }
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
            queue.remove(x.prev);
            queue.remove(x.next);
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
            if (!endOfLine[n] && rank[n] == kNeverRemoved)
                queue.set(n, std::max(areaOf(n), area));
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

// Corners and ends of the strokes as the resampling counts them, at that scale, with the
// vertices of rank below removals taken away (none by default).
int cornerCost(const Strokes& strokes, double scale, const std::vector<int64_t>* rank = nullptr, int64_t removals = 0)
{
    long total = 0;
    std::vector<PathVertex> path;
    size_t k = 0;
    for (const Stroke& s : strokes) {
        path.clear();
        for (const StrokePoint& p : s.points)
            if (!rank || (*rank)[k++] >= removals)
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
        if (cornerCost(strokes, scale, &rank, middle) <= kCornerPointBudget)
            high = middle;
        else
            low = middle;
    }
    strokes = kept(strokes, rank, high);
    return std::max(0, before - cornerCost(strokes, scale));
}

}  // namespace orved
