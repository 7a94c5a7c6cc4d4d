// From strokes to the 256 points of the picture, and the account of what that changed.
#include "ilda/ilda_frame_picture.h"

#include <algorithm>
#include <cmath>

#include "ilda/ilda_mapping.h"

namespace orved {

namespace {

double pictureDistance(const IldaPoint& a, const IldaPoint& b)
{
    return std::hypot(PictureXFromIlda(a.x) - PictureXFromIlda(b.x), PictureYFromIlda(a.y) - PictureYFromIlda(b.y));
}

std::vector<StrokeEnds> strokeEnds(const IldaStrokes& s)
{
    std::vector<StrokeEnds> ends(s.strokeCount());
    for (size_t k = 0; k < ends.size(); ++k) {
        const IldaPoint& a = s.points[s.strokeBegin(k)];
        const IldaPoint& b = s.points[s.strokeEnd(k) - 1];
        ends[k] = {PictureXFromIlda(a.x), PictureYFromIlda(a.y), PictureXFromIlda(b.x), PictureYFromIlda(b.y)};
    }
    return ends;
}

// The lit points in visiting order, starting with the frame's first lit point; joined[i]:
// a dark move of the file leads to point i.
struct Loop {
    std::vector<IldaPoint> points;
    std::vector<bool> joined;
};

Loop visit(const IldaStrokes& s, const std::vector<StrokeVisit>& order)
{
    Loop loop;
    loop.points.reserve(s.points.size());
    loop.joined.reserve(s.points.size());
    for (const StrokeVisit& v : order) {
        const size_t begin = s.strokeBegin(v.stroke), end = s.strokeEnd(v.stroke);
        for (size_t i = 0; i < end - begin; ++i) {
            loop.points.push_back(s.points[v.reversed ? end - 1 - i : begin + i]);
            loop.joined.push_back(i == 0 && s.darkMoves > 0);
        }
    }
    // Stroke 0 is visited first and forwards; the file's first lit point lies firstOffset in.
    const auto shift = static_cast<std::ptrdiff_t>(s.firstOffset);
    std::rotate(loop.points.begin(), loop.points.begin() + shift, loop.points.end());
    std::rotate(loop.joined.begin(), loop.joined.begin() + shift, loop.joined.end());
    return loop;
}

// The loop with dwell collapsed, also round its end; a join becomes a jump.
std::vector<PathVertex> pathOf(const Loop& loop)
{
    std::vector<PathVertex> path;
    path.reserve(loop.points.size());
    for (size_t i = 0; i < loop.points.size(); ++i) {
        const PathVertex v{PictureXFromIlda(loop.points[i].x), PictureYFromIlda(loop.points[i].y), loop.joined[i]};
        if (!path.empty() && path.back().x == v.x && path.back().y == v.y)
            continue;
        path.push_back(v);
    }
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
    const double joins = JoinLength(ends, order);
    const double total = litLength + joins;
    if (s.darkMoves == 0 || total <= 0)
        return;
    const bool ownLoop = s.strokeCount() == 1 && s.darkAtEnds && joins <= longestStep;
    double shown = 0;
    for (size_t k = 0; k < order.size() && !ownLoop; ++k) {
        const double d = JoinAfter(ends, order, k);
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
                       [](const IldaPoint& p) { return IldaXOnGrid(p.x) && IldaYOnGrid(p.y); });
}

}  // namespace

std::vector<PathVertex> IldaLoopPath(const IldaStrokes& strokes, const std::vector<StrokeVisit>& order)
{
    return pathOf(visit(strokes, order));
}

bool IldaFrameToPicture(std::span<const IldaPoint> frame, Points& x, Points& y, const IldaImportOptions& options,
                        IldaImportReport* report)
{
    const IldaStrokes s = SplitStrokes(frame);
    if (s.strokeCount() == 0)
        return false;
    const std::vector<StrokeEnds> ends = strokeEnds(s);
    const std::vector<StrokeVisit> order = options.keepOrder ? FileOrder(ends.size()) : OrderStrokes(ends);
    IldaImportReport r;
    r.coloursDropped = s.manyColours;
    accountJoins(s, ends, order, r);
    const Loop loop = visit(s, order);
    if (loop.points.size() == kPointCount && onGrid(loop.points)) {
        for (size_t i = 0; i < kPointCount; ++i) {
            x[i] = PictureCoordinate(PictureXFromIlda(loop.points[i].x));
            y[i] = PictureCoordinate(PictureYFromIlda(loop.points[i].y));
        }
    } else {
        r.cornersLeftOut = ResamplePath(pathOf(loop), x, y);
    }
    if (report)
        *report = r;
    return true;
}

}  // namespace orved
