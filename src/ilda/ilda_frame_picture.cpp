// From strokes to the 256 points of the picture, and the account of what that changed.
#include "ilda/ilda_frame_picture.h"

#include <algorithm>
#include <cmath>

#include "ilda/ilda_mapping.h"

namespace orved {

namespace {

double pictureDistance(const IldaPoint& a, const IldaPoint& b)
{
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy) / 256;
}

std::vector<StrokeEnds> strokeEnds(const IldaStrokes& s)
{
    std::vector<StrokeEnds> ends(s.strokeCount());
    for (size_t k = 0; k < ends.size(); ++k) {
        const IldaPoint& a = s.points[s.strokeBegin(k)];
        const IldaPoint& b = s.points[s.strokeEnd(k) - 1];
        ends[k] = {pictureXFromIlda(a.x), pictureYFromIlda(a.y), pictureXFromIlda(b.x), pictureYFromIlda(b.y)};
    }
    return ends;
}

// Calls put(point, joined) for the lit points in visiting order, joined when a dark move
// of the file leads to the point. Every order starts with stroke 0 forwards, so the
// frame's first lit point comes firstOffset points in.
template <typename Put>
void visit(const IldaStrokes& s, const std::vector<StrokeVisit>& order, Put put)
{
    for (const StrokeVisit& v : order) {
        const size_t begin = s.strokeBegin(v.stroke), end = s.strokeEnd(v.stroke);
        for (size_t i = 0; i < end - begin; ++i)
            put(s.points[v.reversed ? end - 1 - i : begin + i], i == 0 && s.darkMoves > 0);
    }
}

// The lit points from the frame's first one, all of them.
std::vector<IldaPoint> loopPoints(const IldaStrokes& s, const std::vector<StrokeVisit>& order)
{
    std::vector<IldaPoint> points;
    points.reserve(s.points.size());
    visit(s, order, [&](const IldaPoint& p, bool) { points.push_back(p); });
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(s.firstOffset), points.end());
    return points;
}

// The loop from the frame's first lit point with dwell collapsed, also round its end; a
// join becomes a jump.
std::vector<PathVertex> loopPath(const IldaStrokes& s, const std::vector<StrokeVisit>& order)
{
    std::vector<PathVertex> path;
    path.reserve(s.points.size());
    size_t at = 0, startVertex = 0;
    visit(s, order, [&](const IldaPoint& p, bool joined) {
        const PathVertex v{pictureXFromIlda(p.x), pictureYFromIlda(p.y), joined};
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

// The dark moves now drawn, and their share of the path. A lone stroke whose only dark
// move is the way back from lead-out to lead-in points is the frame's own loop when that
// way is no longer than the stroke's steps: players add such points round any drawing.
void accountJoins(const IldaStrokes& s, const std::vector<StrokeEnds>& ends, const std::vector<StrokeVisit>& order,
                  IldaImportReport& r)
{
    double litLength = 0, longestStep = 0;
    for (size_t k = 0; k < s.strokeCount(); ++k) {
        for (size_t i = s.strokeBegin(k) + 1; i < s.strokeEnd(k); ++i) {
            const double d = pictureDistance(s.points[i - 1], s.points[i]);
            litLength += d;
            longestStep = std::max(longestStep, d);
        }
    }
    const double joins = joinLength(ends, order);
    const double total = litLength + joins;
    if (s.darkMoves == 0 || total <= 0)
        return;
    const bool ownLoop = s.strokeCount() == 1 && s.darkAtEnds && joins <= longestStep;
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

bool onGrid(const std::vector<IldaPoint>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const IldaPoint& p) { return ildaXOnGrid(p.x) && ildaYOnGrid(p.y); });
}

}  // namespace

std::vector<PathVertex> ildaLoopPath(const IldaStrokes& strokes, const std::vector<StrokeVisit>& order)
{
    return loopPath(strokes, order);
}

bool ildaFrameToPicture(std::span<const IldaPoint> frame, Points& x, Points& y, const IldaImportOptions& options,
                        IldaImportReport* report)
{
    std::vector<PathVertex> path;
    IldaImportReport r;
    {
        const IldaStrokes s = splitStrokes(frame);
        if (s.strokeCount() == 0)
            return false;
        const std::vector<StrokeEnds> ends = strokeEnds(s);
        const std::vector<StrokeVisit> order = options.keepOrder ? fileOrder(ends.size()) : orderStrokes(ends);
        r.coloursDropped = s.manyColours;
        accountJoins(s, ends, order, r);
        if (s.points.size() == kPointCount && onGrid(s.points)) {
            const std::vector<IldaPoint> points = loopPoints(s, order);
            for (size_t i = 0; i < kPointCount; ++i) {
                x[i] = pictureCoordinate(pictureXFromIlda(points[i].x));
                y[i] = pictureCoordinate(pictureYFromIlda(points[i].y));
            }
        } else {
            path = loopPath(s, order);
        }
    }  // the strokes go before the resampling, which needs memory of its own on long frames
    if (!path.empty())
        r.cornersLeftOut = resamplePath(path, x, y);
    if (report)
        *report = r;
    return true;
}

}  // namespace orved
