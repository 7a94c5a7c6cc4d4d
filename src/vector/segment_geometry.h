// Distances and crossings of straight segments, shared by the clip, the cover and the fade
// of outlines.
#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "path/stroke_picture.h"

namespace orved {

// How far p lies from the segment a-b.
inline double segmentDistance(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// Where on a->b (0..1) it crosses the edge c->d, if it does.
inline bool crossing(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d, double& t)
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

// The ends of the stroke's segments in order: a closed stroke's start once more at its end.
inline std::vector<QPointF> segmentEnds(const Stroke& s)
{
    std::vector<QPointF> points;
    points.reserve(s.points.size() + 1);
    for (const StrokePoint& p : s.points)
        points.emplace_back(p.x, p.y);
    if (s.closed && !points.empty())
        points.push_back(points.front());
    return points;
}

}  // namespace orved
