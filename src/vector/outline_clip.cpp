// Every line piece is split where it crosses the area's edges, and each part kept when its
// middle lies inside: exact for any area, whatever its fill rule.
#include "vector/outline_clip.h"

#include <algorithm>

#include "vector/segment_geometry.h"

namespace orved {

namespace {

// Line pieces times area edges examined at most for one shape.
constexpr long long kClipBudget = 50'000'000;

QPainterPath scaled(const QPainterPath& path, double k)
{
    return QTransform::fromScale(k, k).map(path);
}

}  // namespace

QPainterPath clipArea(const Clips& clips, const QRectF& shapeBounds, double k, bool* needed)
{
    QPainterPath area;
    *needed = false;
    for (const QPainterPath& clip : clips) {
        if (clip.contains(shapeBounds))
            continue;
        const QPainterPath piece = scaled(clip, k);
        area = *needed ? area.intersected(piece) : piece;
        *needed = true;
    }
    return area;
}

bool clipLines(Strokes& strokes, size_t from, const QPainterPath& area, double k)
{
    const QList<QPolygonF> edges = area.toSubpathPolygons();
    long long edgeCount = 0;
    for (const QPolygonF& e : edges)
        edgeCount += e.size();
    long long pieceCount = 0;
    for (size_t i = from; i < strokes.size(); ++i)
        pieceCount += static_cast<long long>(strokes[i].points.size());
    if (edgeCount * pieceCount > kClipBudget)
        return false;
    const QRectF box = area.boundingRect();
    Strokes cut;
    for (size_t i = from; i < strokes.size(); ++i) {
        const Stroke& s = strokes[i];
        std::vector<QPointF> points;
        for (const StrokePoint& p : s.points)
            points.emplace_back(p.x * k, p.y * k);
        if (s.closed && !points.empty())
            points.push_back(points.front());
        bool outside = true;  // the last part seen lay outside: the next inside starts a stroke
        bool whole = true;
        auto keepPart = [&](const QPointF& a, const QPointF& b) {
            const QPointF middle = (a + b) / 2;
            if (!box.contains(middle) || !area.contains(middle)) {
                outside = true;
                whole = false;
                return;
            }
            if (outside)
                cut.push_back({{{a.x() / k, a.y() / k}}, false});
            cut.back().points.push_back({b.x() / k, b.y() / k});
            outside = false;
        };
        const size_t first = cut.size();
        for (size_t j = 1; j < points.size(); ++j) {
            const QPointF a = points[j - 1], b = points[j];
            std::vector<double> at{0.0, 1.0};
            for (const QPolygonF& e : edges)
                for (qsizetype m = 1; m < e.size(); ++m)
                    if (double t = 0; crossing(a, b, e[m - 1], e[m], t))
                        at.push_back(t);
            std::sort(at.begin(), at.end());
            for (size_t m = 1; m < at.size(); ++m)
                if (at[m] > at[m - 1])
                    keepPart(a + at[m - 1] * (b - a), a + at[m] * (b - a));
        }
        if (whole && s.closed && cut.size() == first + 1) {
            cut.back().points.pop_back();  // back at its start: closed as it was
            cut.back().closed = true;
        }
    }
    strokes.resize(from);
    strokes.insert(strokes.end(), std::make_move_iterator(cut.begin()), std::make_move_iterator(cut.end()));
    return true;
}

}  // namespace orved
