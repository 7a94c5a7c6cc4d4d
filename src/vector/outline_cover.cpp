// Like the cut to a clip (outline_clip.cpp), every line piece is split where it crosses a
// cover's edges and each part judged by its middle, here kept when no cover holds it.
#include "vector/outline_cover.h"

#include <algorithm>
#include <cmath>

namespace orved {

namespace {

double segmentDistance(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// Where on a->b (0..1) it crosses the edge c->d, if it does.
bool crossing(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d, double& t)
{
    const QPointF r = b - a, s = d - c;
    const double denominator = r.x() * s.y() - r.y() * s.x();
    if (denominator == 0)
        return false;
    const QPointF q = c - a;
    t = (q.x() * s.y() - q.y() * s.x()) / denominator;
    const double u = (q.x() * r.y() - q.y() * r.x()) / denominator;
    return t > 0 && t < 1 && u >= 0 && u <= 1;
}

// Inside the cover, or on one of its edges within the tolerance.
bool hides(const Cover& cover, const QPointF& p, double tolerance)
{
    if (!cover.box.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(p))
        return false;
    bool inside = false;
    for (const QPolygonF& polygon : cover.polygons) {
        inside ^= polygon.containsPoint(p, Qt::OddEvenFill);
        for (qsizetype i = 0; i < polygon.size(); ++i)
            if (segmentDistance(p, polygon[i], polygon[(i + 1) % polygon.size()]) <= tolerance)
                return true;
    }
    return inside;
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
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Stroke& s : strokes)
        for (const StrokePoint& p : s.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    return left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

}  // namespace

Cover coverOf(const Strokes& edges)
{
    Cover cover;
    for (const Stroke& s : edges) {
        if (!s.closed || s.points.size() < 3)
            continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(s.points.size()));
        for (const StrokePoint& p : s.points)
            polygon << QPointF(p.x, p.y);
        cover.box = cover.box.united(polygon.boundingRect());
        cover.polygons << polygon;
    }
    return cover;
}

bool cutHidden(Strokes& strokes, const std::vector<Cover>& covers, double tolerance, double shortest, long long& work,
               long long budget)
{
    const QRectF box = boundsOf(strokes).adjusted(-tolerance, -tolerance, tolerance, tolerance);
    std::vector<const Cover*> near;
    long long edgeCount = 0;
    work += static_cast<long long>(covers.size());
    for (const Cover& c : covers)
        if (!c.polygons.isEmpty() && c.box.intersects(box)) {
            near.push_back(&c);
            for (const QPolygonF& p : c.polygons)
                edgeCount += p.size();
        }
    if (near.empty())
        return work <= budget;
    long long pieceCount = 0;
    for (const Stroke& s : strokes)
        pieceCount += static_cast<long long>(s.points.size());
    if (work + edgeCount * pieceCount > budget)
        return false;
    work += edgeCount * pieceCount;
    Strokes cut;
    for (const Stroke& s : strokes) {
        std::vector<QPointF> points;
        points.reserve(s.points.size() + 1);
        for (const StrokePoint& p : s.points)
            points.emplace_back(p.x, p.y);
        if (s.closed && !points.empty())
            points.push_back(points.front());
        if (points.size() == 1)
            points.push_back(points.front());  // a lone dot: judged where it stands
        const size_t first = cut.size();
        bool hidden = true;  // the last part seen was hidden: the next seen starts a stroke
        bool whole = true;
        bool startKept = false;  // the stroke's first part shows
        auto keepPart = [&](const QPointF& a, const QPointF& b) {
            const QPointF middle = (a + b) / 2;
            if (std::any_of(near.begin(), near.end(), [&](const Cover* c) { return hides(*c, middle, tolerance); })) {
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
            for (const Cover* c : near)
                for (const QPolygonF& e : c->polygons)
                    for (qsizetype m = 0; m < e.size(); ++m)
                        if (double t = 0; crossing(a, b, e[m], e[(m + 1) % e.size()], t))
                            at.push_back(t);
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
    return true;
}

}  // namespace orved
