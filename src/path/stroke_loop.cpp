// From strokes to the 256 points of the picture, and the account of what that changed.
#include "path/stroke_loop.h"

#include <algorithm>
#include <cmath>

namespace orved {

namespace {

double distance(const StrokePoint& a, const StrokePoint& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

std::vector<StrokeEnds> strokeEnds(const LitStrokes& s)
{
    std::vector<StrokeEnds> ends(s.strokeCount());
    for (size_t k = 0; k < ends.size(); ++k) {
        const StrokePoint& a = s.points[s.strokeBegin(k)];
        const StrokePoint& b = s.points[s.strokeEnd(k) - 1];
        ends[k] = {a.x, a.y, b.x, b.y};
    }
    return ends;
}

// Calls put(point, joined) for the lit points in visiting order, joined when a dark move
// leads to the point. Every order starts with stroke 0 forwards, so the picture's first
// point comes firstOffset points in.
template <typename Put>
void visit(const LitStrokes& s, const std::vector<StrokeVisit>& order, Put put)
{
    for (const StrokeVisit& v : order) {
        const size_t begin = s.strokeBegin(v.stroke), end = s.strokeEnd(v.stroke);
        for (size_t i = 0; i < end - begin; ++i)
            put(s.points[v.reversed ? end - 1 - i : begin + i], i == 0 && !s.closedLoop);
    }
}

// The lit points from the picture's first one, all of them.
std::vector<StrokePoint> loopPoints(const LitStrokes& s, const std::vector<StrokeVisit>& order)
{
    std::vector<StrokePoint> points;
    points.reserve(s.points.size());
    visit(s, order, [&](const StrokePoint& p, bool) { points.push_back(p); });
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(s.firstOffset), points.end());
    return points;
}

// The dark moves now drawn, and their share of the path. A lone stroke whose only dark
// move is the way back from its end to its start is its own loop when that way is no
// longer than the stroke's steps: players add such lead-in and lead-out points round any
// drawing.
void accountJoins(const LitStrokes& s, const std::vector<StrokeEnds>& ends, const std::vector<StrokeVisit>& order,
                  ChangeReport& r)
{
    double litLength = 0, longestStep = 0;
    for (size_t k = 0; k < s.strokeCount(); ++k) {
        for (size_t i = s.strokeBegin(k) + 1; i < s.strokeEnd(k); ++i) {
            const double d = distance(s.points[i - 1], s.points[i]);
            litLength += d;
            longestStep = std::max(longestStep, d);
        }
    }
    const double joins = joinLength(ends, order);
    const double total = litLength + joins;
    if (s.closedLoop || total <= 0)
        return;
    const bool ownLoop = s.strokeCount() == 1 && joins <= longestStep;
    double shown = 0;
    for (size_t k = 0; k < order.size() && !ownLoop; ++k) {
        const double d = joinAfter(ends, order, k);
        if (d > kVisibleJoin) {
            ++r.darkMovesJoined;
            shown += d;
        }
    }
    r.joinShare = shown / total;
}

// Every point on a whole picture unit within 0..255: the points are the picture's own.
bool onGrid(const std::vector<StrokePoint>& points)
{
    auto whole = [](double v) { return v >= 0 && v <= kPointCount - 1 && v == std::floor(v); };
    return std::all_of(points.begin(), points.end(), [&](const StrokePoint& p) { return whole(p.x) && whole(p.y); });
}

}  // namespace

std::vector<PathVertex> loopPath(const LitStrokes& s, const std::vector<StrokeVisit>& order)
{
    std::vector<PathVertex> path;
    path.reserve(s.points.size());
    size_t at = 0, startVertex = 0;
    visit(s, order, [&](const StrokePoint& p, bool joined) {
        const PathVertex v{p.x, p.y, joined};
        if (path.empty() || path.back().x != v.x || path.back().y != v.y)
            path.push_back(v);
        if (at++ == s.firstOffset)
            startVertex = path.size() - 1;
    });
    std::rotate(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(startVertex), path.end());
    while (path.size() > 1 && path.back().x == path.front().x && path.back().y == path.front().y) {
        path.front().jumpBefore = path.back().jumpBefore;
        path.pop_back();
    }
    return path;
}

bool litStrokesToPicture(LitStrokes strokes, bool keepOrder, Points& x, Points& y, ChangeReport* report)
{
    if (strokes.strokeCount() == 0)
        return false;
    std::vector<PathVertex> path;
    ChangeReport r;
    {
        const std::vector<StrokeEnds> ends = strokeEnds(strokes);
        const std::vector<StrokeVisit> order = keepOrder ? givenOrder(ends.size()) : orderStrokes(ends);
        accountJoins(strokes, ends, order, r);
        if (strokes.points.size() == kPointCount && onGrid(strokes.points)) {
            const std::vector<StrokePoint> points = loopPoints(strokes, order);
            for (size_t i = 0; i < kPointCount; ++i) {
                x[i] = pictureCoordinate(points[i].x);
                y[i] = pictureCoordinate(points[i].y);
            }
        } else {
            path = loopPath(strokes, order);
        }
    }
    strokes = LitStrokes{};  // the resampling needs memory of its own on long paths
    if (!path.empty())
        r.cornersLeftOut = resamplePath(path, x, y);
    if (report)
        *report = r;
    return true;
}

}  // namespace orved
