// Nearest neighbour over a grid of stroke ends, then 2-opt (reversing a run of strokes,
// each of them turned round) and Or-opt (moving a run of up to three strokes elsewhere, in
// either direction), first improvement, until a pass finds nothing or the budget ends.
#include "path/stroke_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace orved {

namespace {

constexpr double kGain = 1e-9;  // smaller gains are rounding, not improvement
// The ends are bucketed into a 32 by 32 grid over the 256-unit picture, so each cell is 8 units
// wide.
constexpr int kCells = 32;
constexpr double kCellSize = 256.0 / kCells;
// Or-opt moves runs of one, two or three consecutive visits.
constexpr size_t kLongestMove = 3;

struct Place {
    double x = 0;
    double y = 0;
};

double distance(Place a, Place b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

Place entry(const StrokeEnds& s, bool reversed)
{
    return reversed ? Place{s.outX, s.outY} : Place{s.inX, s.inY};
}

Place exit(const StrokeEnds& s, bool reversed)
{
    return reversed ? Place{s.inX, s.inY} : Place{s.outX, s.outY};
}

int cellOf(double v)
{
    // The half-unit shift puts a coordinate into the cell its rounded value falls in: 7.4 gives
    // floor(7.9 / 8) = 0, and 7.6 gives floor(8.1 / 8) = 1. Values outside the picture are clamped
    // into the border cells.
    return std::clamp(static_cast<int>(std::floor((v + 0.5) / kCellSize)), 0, kCells - 1);
}

// From the end of stroke 0, always on to the nearest free stroke end. The ends sit in grid
// cells; the search widens ring by ring until no nearer end can lie further out. Once the
// budget is spent, the strokes not yet visited follow in their source's order.
std::vector<StrokeVisit> nearestNeighbour(std::span<const StrokeEnds> strokes, long budget)
{
    // Each stroke but stroke 0 is filed twice, once per direction, under the cell of the end it
    // would be entered by. Stroke 0 is the fixed start and is never a candidate.
    std::vector<std::vector<StrokeVisit>> grid(kCells * kCells);
    for (uint32_t k = 1; k < strokes.size(); ++k) {
        for (bool reversed : {false, true}) {
            const Place p = entry(strokes[k], reversed);
            grid[static_cast<size_t>(cellOf(p.y) * kCells + cellOf(p.x))].push_back({k, reversed});
        }
    }
    std::vector<bool> visited(strokes.size(), false);
    std::vector<StrokeVisit> order{{0, false}};
    visited[0] = true;
    Place at = exit(strokes[0], false);
    // When the budget runs out here, the strokes not yet visited are appended by the loop below.
    while (order.size() < strokes.size() && budget > 0) {
        // Ties go to the lower stroke number, then to the forward direction.
        std::tuple<double, uint32_t, bool> best{std::numeric_limits<double>::infinity(), 0, false};
        const int cx = cellOf(at.x), cy = cellOf(at.y);
        for (int r = 0; r < kCells; ++r) {
            // An end in ring r is at least r - 1 whole cells away from the current place. Once the
            // best distance found is within that bound, no farther ring can hold a nearer end.
            // Rings up to kCells - 1 reach every cell, so an unvisited end is always found.
            if (std::get<0>(best) <= (r - 1) * kCellSize)
                break;
            for (int y = std::max(cy - r, 0); y <= std::min(cy + r, kCells - 1); ++y) {
                for (int x = std::max(cx - r, 0); x <= std::min(cx + r, kCells - 1); ++x) {
                    // Only the border of ring r is scanned, because its inside was covered by the
                    // smaller rings.
                    if (std::max(std::abs(x - cx), std::abs(y - cy)) != r)
                        continue;
                    std::vector<StrokeVisit>& cell = grid[static_cast<size_t>(y * kCells + x)];
                    // Each cell costs one unit even when empty, plus one for each entry it holds.
                    budget -= static_cast<long>(cell.size()) + 1;
                    for (size_t i = 0; i < cell.size();) {
                        // Entries of visited strokes are dropped as they are met by swapping in
                        // the last entry. The index is not advanced, so the swapped-in entry is
                        // checked next.
                        if (visited[cell[i].stroke]) {
                            cell[i] = cell.back();
                            cell.pop_back();
                            continue;
                        }
                        const double d = distance(at, entry(strokes[cell[i].stroke], cell[i].reversed));
                        // The tuples compare by distance, then stroke number, then direction, with
                        // false (forward) before true.
                        best = std::min(best, {d, cell[i].stroke, cell[i].reversed});
                        ++i;
                    }
                }
            }
        }
        const StrokeVisit next{std::get<1>(best), std::get<2>(best)};
        visited[next.stroke] = true;
        order.push_back(next);
        at = exit(strokes[next.stroke], next.reversed);
    }
    for (uint32_t k = 0; k < strokes.size() && order.size() < strokes.size(); ++k)
        if (!visited[k])
            order.push_back({k, false});
    return order;
}

// The visit order is a closed loop, since the position after n - 1 wraps to 0. Both passes start
// at position 1, so stroke 0 forwards stays first. Every comparison and every change is paid for
// from one shared budget.
class Tour {
public:
    Tour(std::span<const StrokeEnds> strokes, std::vector<StrokeVisit> order, long budget)
        : m_strokes(strokes), m_order(std::move(order)), m_budget(budget)
    {
    }

    bool spent() const { return m_budget <= 0; }
    // This moves the order out, leaving the tour empty.
    std::vector<StrokeVisit> take() { return std::move(m_order); }

    bool twoOpt()
    {
        const size_t n = m_order.size();
        bool improved = false;
        for (size_t i = 1; i < n; ++i) {
            const Place a = out(i - 1);
            for (size_t j = i; j < n; ++j) {
                if (--m_budget < 0)
                    return improved;
                const Place b = in(i), c = out(j), d = in((j + 1) % n);
                // Reversing positions i..j swaps the joins a→b and c→d for a→c and b→d. Turning
                // each stroke in the run round keeps the joins inside the run unchanged. When j is
                // n - 1, d is the entry of position 0.
                if (distance(a, c) + distance(b, d) < distance(a, b) + distance(c, d) - kGain) {
                    reverseRun(i, j);
                    improved = true;
                }
            }
        }
        return improved;
    }

    bool orOpt()
    {
        const size_t n = m_order.size();
        bool improved = false;
        // The run must be shorter than the whole loop, or there would be nowhere to put it.
        for (size_t len = 1; len <= kLongestMove && len < n; ++len) {
            for (size_t i = 1; i + len <= n; ++i) {
                const size_t last = i + len - 1;
                const Place p = out(i - 1), q = in((last + 1) % n);
                const Place sIn = in(i), sOut = out(last);
                // This is the length saved by cutting the run out and jumping straight from p to
                // q. A move pays off only if reinserting the run costs less than that.
                const double saved = distance(p, sIn) + distance(sOut, q) - distance(p, q);
                if (saved <= kGain)
                    continue;
                for (size_t g = 0; g < n; ++g) {
                    // Gaps i - 1 through last touch the run itself, so the run cannot be placed
                    // there.
                    if (g + 1 >= i && g <= last)
                        continue;  // the run's own gaps
                    if (--m_budget < 0)
                        return improved;
                    const Place u = out(g), v = in((g + 1) % n);
                    const double uv = distance(u, v);
                    const double forward = distance(u, sIn) + distance(sOut, v) - uv;
                    const double backward = distance(u, sOut) + distance(sIn, v) - uv;
                    if (std::min(forward, backward) < saved - kGain) {
                        // The run goes in turned round when that is the cheaper of the two ways.
                        moveRun(i, len, g, backward < forward);
                        improved = true;
                        // A move shifts positions, so the search goes on with the next i, and its
                        // p and q are read afresh.
                        break;
                    }
                }
            }
        }
        return improved;
    }

private:
    Place in(size_t pos) const { return entry(m_strokes[m_order[pos].stroke], m_order[pos].reversed); }
    Place out(size_t pos) const { return exit(m_strokes[m_order[pos].stroke], m_order[pos].reversed); }

    // Positions i..j visited the other way round.
    void reverseRun(size_t i, size_t j)
    {
        std::reverse(m_order.begin() + static_cast<std::ptrdiff_t>(i),
                     m_order.begin() + static_cast<std::ptrdiff_t>(j + 1));
        for (size_t k = i; k <= j; ++k)
            m_order[k].reversed = !m_order[k].reversed;
        m_budget -= static_cast<long>(j - i);
    }

    // The run of len visits at i goes between positions g and g + 1.
    void moveRun(size_t i, size_t len, size_t g, bool turned)
    {
        const auto first = m_order.begin() + static_cast<std::ptrdiff_t>(i);
        std::vector<StrokeVisit> run(first, first + static_cast<std::ptrdiff_t>(len));
        if (turned) {
            std::reverse(run.begin(), run.end());
            for (StrokeVisit& v : run)
                v.reversed = !v.reversed;
        }
        m_order.erase(first, first + static_cast<std::ptrdiff_t>(len));
        // Erasing the run shifts later positions down by len. For example, with i = 1, len = 2 and
        // g = 4, old position 4 is now at 2, and the run is inserted at 3, just after it.
        const size_t at = g < i ? g + 1 : g + 1 - len;
        m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        // A move is charged the full length of the order, since erase and insert each shift
        // elements of the order.
        m_budget -= static_cast<long>(m_order.size());
    }

    std::span<const StrokeEnds> m_strokes;
    std::vector<StrokeVisit> m_order;
    long m_budget = 0;
};

}  // namespace

std::vector<StrokeVisit> givenOrder(size_t strokeCount)
{
    // One visit per stroke, in the source's order.
    std::vector<StrokeVisit> order(strokeCount);
    for (size_t k = 0; k < strokeCount; ++k)
        order[k].stroke = static_cast<uint32_t>(k);
    return order;
}

std::vector<StrokeVisit> orderStrokes(std::span<const StrokeEnds> strokes, long budget)
{
    // With fewer than two strokes there is nothing to order.
    if (strokes.size() < 2)
        return givenOrder(strokes.size());
    // The greedy start has its own budget, kNearestNeighbourBudget. The given budget is spent only
    // on the improvement passes.
    Tour tour(strokes, nearestNeighbour(strokes, kNearestNeighbourBudget), budget);
    while (!tour.spent()) {
        const bool reversed = tour.twoOpt();
        const bool moved = tour.orOpt();
        if (!reversed && !moved)
            break;
    }
    std::vector<StrokeVisit> order = tour.take();
    // A budget spent early on a huge drawing may leave a loop the source's order beats.
    std::vector<StrokeVisit> given = givenOrder(strokes.size());
    // On equal join length the improved order is kept.
    return joinLength(strokes, order) <= joinLength(strokes, given) ? order : given;
}

double joinAfter(std::span<const StrokeEnds> strokes, std::span<const StrokeVisit> order, size_t k)
{
    const StrokeVisit& from = order[k];
    // The last visit's join leads back to the first, so joinLength includes the way back.
    const StrokeVisit& to = order[(k + 1) % order.size()];
    return distance(exit(strokes[from.stroke], from.reversed), entry(strokes[to.stroke], to.reversed));
}

double joinLength(std::span<const StrokeEnds> strokes, std::span<const StrokeVisit> order)
{
    double total = 0;
    for (size_t k = 0; k < order.size(); ++k)
        total += joinAfter(strokes, order, k);
    return total;
}

}  // namespace orved
