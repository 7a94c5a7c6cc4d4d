// A gradient fading to transparent along a highlight or a shadow leaves only the part of
// the shape's edge that is seen.
#include "vector/gradient_fade.h"

#include <algorithm>
#include <cmath>

#include "vector/segment_geometry.h"

namespace orved {

namespace {

// How far along a radial gradient a point lies: the circles grow from the focal one (t = 0)
// to the outer one (t = 1), and the point takes the largest t whose circle passes through it.
double radialPlace(const QPointF& q, const QPointF& centre, double radius, const QPointF& focal, double focalRadius)
{
    const QPointF towards = centre - focal;
    const QPointF from = q - focal;
    const double grow = radius - focalRadius;
    const double a = QPointF::dotProduct(towards, towards) - grow * grow;
    const double b = QPointF::dotProduct(from, towards) + focalRadius * grow;
    const double c = QPointF::dotProduct(from, from) - focalRadius * focalRadius;
    if (std::abs(a) < 1e-12)
        return std::abs(b) > 1e-12 ? c / (2 * b) : 1;
    const double d = b * b - a * c;
    if (d < 0)
        return 1;  // outside every circle: the outer colour is padded
    const double r = std::sqrt(d);
    double t = std::max((b + r) / a, (b - r) / a);
    if (focalRadius + t * grow < 0)
        t = std::min((b + r) / a, (b - r) / a);
    return t;
}

}  // namespace

double Fade::at(const QPointF& device) const
{
    if (stops.isEmpty())
        return 0;
    const QPointF q = toGradient.map(device);
    double t = 0;
    if (radial) {
        t = std::clamp(radialPlace(q, start, radius, stop, focalRadius), 0.0, 1.0);
    } else {
        const QPointF d = stop - start;
        const double length2 = QPointF::dotProduct(d, d);
        t = length2 > 0 ? std::clamp(QPointF::dotProduct(q - start, d) / length2, 0.0, 1.0) : 0.0;
    }
    if (t <= stops.front().first)
        return stops.front().second.alphaF() * opacity;
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            const double w = span > 0 ? (t - stops[i - 1].first) / span : 1;
            return ((1 - w) * stops[i - 1].second.alphaF() + w * stops[i].second.alphaF()) * opacity;
        }
    return stops.back().second.alphaF() * opacity;
}

double Fade::most() const
{
    double most = 0;
    for (const QGradientStop& s : stops)
        most = std::max<double>(most, s.second.alphaF());
    return most * opacity;
}

void cutFaded(Strokes& strokes, const Fade& fade, double least, double step)
{
    Strokes cut;
    for (const Stroke& s : strokes) {
        if (s.points.size() < 2) {
            cut.push_back(s);
            continue;
        }
        std::vector<QPointF> points = segmentEnds(s);
        const size_t first = cut.size();
        bool faded = true;  // the last part was left out: the next seen starts a stroke
        bool whole = true;
        for (size_t j = 1; j < points.size(); ++j) {
            const QPointF a = points[j - 1], b = points[j];
            const int pieces =
                std::clamp(static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / step)), 1, 1000);
            for (int m = 0; m < pieces; ++m) {
                const QPointF from = a + (b - a) * (static_cast<double>(m) / pieces);
                const QPointF to = a + (b - a) * (static_cast<double>(m + 1) / pieces);
                if (fade.at((from + to) / 2) < least) {
                    faded = true;
                    whole = false;
                    continue;
                }
                if (faded)
                    cut.push_back({{{from.x(), from.y()}}, false});
                // A piece in line with the last one only moves its end.
                Stroke& t = cut.back();
                if (m > 0 && !faded && t.points.size() > 1)
                    t.points.back() = {to.x(), to.y()};
                else
                    t.points.push_back({to.x(), to.y()});
                faded = false;
            }
        }
        if (whole && cut.size() == first + 1 && s.closed) {
            cut.back().points.pop_back();  // back at its start: closed as it was
            cut.back().closed = true;
        }
    }
    strokes = std::move(cut);
}

}  // namespace orved
