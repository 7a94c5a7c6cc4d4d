// Like the cut to a clip (outline_clip.cpp), every line piece is split where it crosses a
// cover's edges and each part judged by its middle, here kept when no cover holds it.
#include "vector/outline_cover.h"

#include <algorithm>
#include <cmath>

#include "vector/segment_geometry.h"

namespace orved {

namespace {

enum class Place { Outside, Inside, Edge };

// A point farther than the tolerance from a box along either axis is farther than that from
// everything in it, and outside it: the boxes skip the exact tests without changing them.
bool beyond(const QRectF& box, const QPointF& p, double tolerance)
{
    return p.x() < box.left() - tolerance || p.x() > box.right() + tolerance || p.y() < box.top() - tolerance ||
           p.y() > box.bottom() + tolerance;
}

bool beyond(const Cover::Run& run, const QPointF& p, double tolerance)
{
    return p.x() < run.left - tolerance || p.x() > run.right + tolerance || p.y() < run.top - tolerance ||
           p.y() > run.bottom + tolerance;
}

// The box of the edge from a to b, as the tests of one edge take it.
QRectF edgeBox(const QPointF& a, const QPointF& b)
{
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Calls visit(a, b) on the polygon's edges in order, leaving out the runs that far(run) says
// are out of reach; true as soon as visit is.
template <typename Far, typename Visit>
bool anyEdge(const QPolygonF& polygon, const std::vector<Cover::Run>& runs, Far far, Visit visit)
{
    const qsizetype n = polygon.size();
    for (size_t r = 0; r < runs.size(); ++r) {
        if (far(runs[r]))
            continue;
        const qsizetype first = static_cast<qsizetype>(r) * Cover::kRunEdges;
        for (qsizetype m = first; m < std::min(n, first + Cover::kRunEdges); ++m)
            if (visit(polygon[m], polygon[(m + 1) % n]))
                return true;
    }
    return false;
}

// Whether p lies inside the polygon by the even-odd rule, counted as
// QPolygonF::containsPoint counts (a horizontal line through p, crossings at or left of
// it, edges level within qFuzzyCompare left out): the same answer to the last bit, with
// the runs of edges that lie wholly above or below p skipped.
bool containsOddEven(const QPolygonF& polygon, const std::vector<Cover::Run>& runs, const QPointF& p)
{
    const double y = p.y();
    int crossings = 0;
    anyEdge(
        polygon, runs, [y](const Cover::Run& run) { return y < run.top || y > run.bottom; },
        [&](QPointF a, QPointF b) {
            if (qFuzzyCompare(a.y(), b.y()))
                return false;
            if (b.y() < a.y())
                std::swap(a, b);
            if (y >= a.y() && y < b.y() && a.x() + ((b.x() - a.x()) / (b.y() - a.y())) * (y - a.y()) <= p.x())
                ++crossings;
            return false;
        });
    return crossings % 2 != 0;
}

// Where a point lies for the cover: on one of its edges within the tolerance, inside or out.
Place where(const Cover& cover, const QPointF& p, double tolerance)
{
    if (beyond(cover.box, p, tolerance))
        return Place::Outside;
    bool inside = false;
    for (qsizetype k = 0; k < cover.polygons.size(); ++k) {
        if (beyond(cover.boxes[static_cast<size_t>(k)], p, tolerance))
            continue;
        const QPolygonF& polygon = cover.polygons[k];
        const std::vector<Cover::Run>& runs = cover.runs[static_cast<size_t>(k)];
        inside ^= containsOddEven(polygon, runs, p);
        const bool onEdge = anyEdge(
            polygon, runs, [&](const Cover::Run& run) { return beyond(run, p, tolerance); },
            [&](const QPointF& a, const QPointF& b) {
                return !beyond(edgeBox(a, b), p, tolerance) && segmentDistance(p, a, b) <= tolerance;
            });
        if (onEdge)
            return Place::Edge;
    }
    return inside ? Place::Inside : Place::Outside;
}

// The runs of the polygon's edges.
std::vector<Cover::Run> runsOf(const QPolygonF& polygon)
{
    std::vector<Cover::Run> runs;
    const qsizetype n = polygon.size();
    for (qsizetype first = 0; first < n; first += Cover::kRunEdges) {
        Cover::Run run{polygon[first].x(), polygon[first].y(), polygon[first].x(), polygon[first].y()};
        for (qsizetype m = first; m < std::min(n, first + Cover::kRunEdges); ++m) {
            const QPointF& a = polygon[m];
            const QPointF& b = polygon[(m + 1) % n];
            // The exact ends, and the box's sides as QRectF works them out (its right is
            // left + width, which may round past the larger end).
            const QRectF box = edgeBox(a, b);
            run.left = std::min({run.left, a.x(), b.x(), box.left()});
            run.right = std::max({run.right, a.x(), b.x(), box.right()});
            run.top = std::min({run.top, a.y(), b.y(), box.top()});
            run.bottom = std::max({run.bottom, a.y(), b.y(), box.bottom()});
        }
        runs.push_back(run);
    }
    return runs;
}

double lengthOf(const Stroke& s)
{
    double length = 0;
    for (size_t i = 1; i < s.points.size(); ++i)
        length += std::hypot(s.points[i].x - s.points[i - 1].x, s.points[i].y - s.points[i - 1].y);
    return length;
}

QRectF boundsOf(const Strokes& strokes)
{
    const StrokeBounds b = strokeBounds(strokes);
    return b.empty() ? QRectF() : QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
}

}  // namespace

Cover coverOf(const Strokes& edges, const std::vector<QColor>& colours)
{
    Cover cover;
    cover.colours = colours;
    for (const Stroke& s : edges) {
        if (!s.closed || s.points.size() < 3)
            continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(s.points.size()));
        for (const StrokePoint& p : s.points)
            polygon << QPointF(p.x, p.y);
        const QRectF box = polygon.boundingRect();
        cover.box = cover.box.united(box);
        cover.boxes.push_back(box);
        cover.runs.push_back(runsOf(polygon));
        cover.polygons << polygon;
    }
    return cover;
}

double contrast(const std::vector<QColor>& line, const std::vector<QColor>& under)
{
    if (line.empty() || under.empty())
        return 1;
    double most = 0;
    for (const QColor& a : line)
        for (const QColor& b : under) {
            const double step = std::max(
                {std::abs(a.redF() - b.redF()), std::abs(a.greenF() - b.greenF()), std::abs(a.blueF() - b.blueF())});
            most = std::max(most, step * a.alphaF());
        }
    return most;
}

namespace {

// The covers near the strokes, and whether cutting them stays within the budget.
bool nearCovers(const Strokes& strokes, const std::vector<const Cover*>& covers, CutLimits& limits,
                std::vector<const Cover*>& near)
{
    const double t = limits.tolerance;
    const QRectF box = boundsOf(strokes).adjusted(-t, -t, t, t);
    long long edgeCount = 0;
    limits.work += static_cast<long long>(covers.size());
    for (const Cover* c : covers)
        if (!c->polygons.isEmpty() && c->box.intersects(box)) {
            near.push_back(c);
            for (const QPolygonF& p : c->polygons)
                edgeCount += p.size();
        }
    long long pieceCount = 0;
    for (const Stroke& s : strokes)
        pieceCount += static_cast<long long>(s.points.size());
    if (limits.work + edgeCount * pieceCount > limits.budget)
        return false;
    limits.work += edgeCount * pieceCount;
    return true;
}

constexpr double kHair = 1e-6;

// Closed boxes that share a point (QRectF::intersects wants area in common).
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Every line piece split where it crosses the near covers' edges; a part goes when unseen
// says so of its middle.
template <typename Unseen>
void cutWhere(Strokes& strokes, const std::vector<const Cover*>& near, double shortest, Unseen unseen)
{
    Strokes cut;
    for (const Stroke& s : strokes) {
        std::vector<QPointF> points = segmentEnds(s);
        if (points.size() == 1)
            points.push_back(points.front());  // a lone dot: judged where it stands
        const size_t first = cut.size();
        bool hidden = true;  // the last part seen was hidden: the next seen starts a stroke
        bool whole = true;
        bool startKept = false;  // the stroke's first part shows
        auto keepPart = [&](const QPointF& a, const QPointF& b) {
            if (unseen((a + b) / 2)) {
                hidden = true;
                whole = false;
                return;
            }
            if (hidden)
                cut.push_back({{{a.x(), a.y()}}, false});
            if (cut.size() == first + 1 && cut.back().points.size() == 1 && a == points.front())
                startKept = true;
            cut.back().points.push_back({b.x(), b.y()});
            hidden = false;
        };
        for (size_t j = 1; j < points.size(); ++j) {
            const QPointF a = points[j - 1], b = points[j];
            std::vector<double> at{0.0, 1.0};
            // Edges whose box lies apart from the piece's (with a hair of room for rounding)
            // cannot cross it.
            const QRectF piece = edgeBox(a, b).adjusted(-kHair, -kHair, kHair, kHair);
            for (const Cover* c : near)
                for (qsizetype k = 0; k < c->polygons.size(); ++k) {
                    if (!overlap(piece, c->boxes[static_cast<size_t>(k)]))
                        continue;
                    anyEdge(
                        c->polygons[k], c->runs[static_cast<size_t>(k)],
                        [&](const Cover::Run& run) {
                            return run.right < piece.left() || run.left > piece.right() || run.bottom < piece.top() ||
                                   run.top > piece.bottom();
                        },
                        [&](const QPointF& c0, const QPointF& c1) {
                            if (std::max(c0.x(), c1.x()) < piece.left() || std::min(c0.x(), c1.x()) > piece.right() ||
                                std::max(c0.y(), c1.y()) < piece.top() || std::min(c0.y(), c1.y()) > piece.bottom())
                                return false;
                            if (double t = 0; crossing(a, b, c0, c1, t))
                                at.push_back(t);
                            return false;
                        });
                }
            std::sort(at.begin(), at.end());
            for (size_t m = 1; m < at.size(); ++m)
                if (at[m] > at[m - 1])
                    keepPart(a + at[m - 1] * (b - a), a + at[m] * (b - a));
        }
        if (!whole && s.closed && cut.size() > first + 1 && startKept && !hidden) {
            // The cut went round: the last part runs on into the first.
            Stroke& last = cut.back();
            Stroke& head = cut[first];
            last.points.insert(last.points.end(), head.points.begin() + 1, head.points.end());
            head = std::move(last);
            cut.pop_back();
        }
        // What is left of a line between covers too short to be seen goes.
        if (!whole)
            for (size_t j = cut.size(); j-- > first;)
                if (lengthOf(cut[j]) < shortest)
                    cut.erase(cut.begin() + static_cast<std::ptrdiff_t>(j));
        if (whole && cut.size() == first + 1) {
            Stroke& kept = cut.back();
            if (s.closed) {
                kept.points.pop_back();  // back at its start: closed as it was
                kept.closed = true;
            } else if (s.points.size() == 1) {
                kept.points.pop_back();
            }
        }
    }
    strokes = std::move(cut);
}

}  // namespace

bool cutHidden(Strokes& strokes, const std::vector<const Cover*>& above, CutLimits& limits)
{
    std::vector<const Cover*> near;
    if (!nearCovers(strokes, above, limits, near))
        return false;
    if (near.empty())
        return true;
    const double t = limits.tolerance;
    cutWhere(strokes, near, limits.shortest, [&](const QPointF& middle) {
        return std::any_of(near.begin(), near.end(),
                           [&](const Cover* c) { return where(*c, middle, t) != Place::Outside; });
    });
    return true;
}

bool cutUnseen(Strokes& strokes, const std::vector<QColor>& colours, const std::vector<const Cover*>& below,
               CutLimits& limits)
{
    std::vector<const Cover*> near;
    for (const Cover* c : below)
        if (contrast(colours, c->colours) < kLeastContrast)
            near.push_back(c);
    if (near.empty())
        return true;  // no shape under it hides it
    std::vector<const Cover*> close;
    if (!nearCovers(strokes, below, limits, close))
        return false;
    if (close.empty())
        return true;
    const double t = limits.tolerance;
    std::vector<bool> hides;  // of each close shape: its colour hides the line
    for (const Cover* c : close)
        hides.push_back(contrast(colours, c->colours) < kLeastContrast);
    cutWhere(strokes, close, limits.shortest, [&](const QPointF& middle) {
        // the topmost shape under the middle decides; on its edge the line is seen
        for (size_t k = close.size(); k-- > 0;) {
            const Place place = where(*close[k], middle, t);
            if (place == Place::Edge)
                return false;
            if (place == Place::Inside)
                return bool(hides[k]);
        }
        return false;
    });
    return true;
}

}  // namespace orved
