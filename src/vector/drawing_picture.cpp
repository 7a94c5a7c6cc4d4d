// Flattening by Wang's bound: a cubic cut into n even pieces stays within
// 3/4 * d / n^2 of its chords, d the larger second difference of its control points.
#include "vector/drawing_picture.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "vector/outline_clip.h"
#include "vector/stroke_budget.h"

namespace orved {

namespace {

constexpr int kMaxCurvePieces = 4096;
// The drawing's size while its fills are merged.
constexpr double kSimplifyScale = 4096;

double secondDifference(const QPointF& a, const QPointF& b, const QPointF& c)
{
    const QPointF d = a - 2 * b + c;
    return std::hypot(d.x(), d.y());
}

class Flattener {
public:
    Flattener(Strokes& strokes, double tolerance) : m_strokes(strokes), m_tolerance(tolerance) {}

    bool add(const Outline& outline)
    {
        const QPainterPath& path = outline.path;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    finish();
                    m_strokes.push_back({{}, outline.filled});
                    put(e);
                    break;
                case QPainterPath::LineToElement:
                    put(e);
                    break;
                case QPainterPath::CurveToElement:
                    if (i + 2 >= path.elementCount())
                        return true;
                    curve(path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2));
                    i += 2;
                    break;
                case QPainterPath::CurveToDataElement:
                    break;  // consumed with its curve
            }
            if (m_vertices > kMaxStrokeVertices)
                return false;
        }
        finish();
        return true;
    }

private:
    void put(const QPointF& p)
    {
        if (m_strokes.empty())
            m_strokes.push_back({});
        m_strokes.back().points.push_back({p.x(), p.y()});
        ++m_vertices;
    }

    void curve(const QPointF& c1, const QPointF& c2, const QPointF& end)
    {
        const QPointF start = m_strokes.back().points.empty()
                                  ? c1
                                  : QPointF(m_strokes.back().points.back().x, m_strokes.back().points.back().y);
        const double d = std::max(secondDifference(start, c1, c2), secondDifference(c1, c2, end));
        const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * d / m_tolerance))), 1, kMaxCurvePieces);
        for (int k = 1; k <= n; ++k) {
            const double t = static_cast<double>(k) / n, u = 1 - t;
            put(u * u * u * start + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end);
        }
    }

    // A subpath that comes back to its start is closed; the repeated point goes.
    void finish()
    {
        if (m_strokes.empty())
            return;
        Stroke& s = m_strokes.back();
        if (s.points.size() > 2 && s.points.back() == s.points.front()) {
            s.points.pop_back();
            s.closed = true;
        }
    }

    Strokes& m_strokes;
    double m_tolerance;
    size_t m_vertices = 0;
};

// Only the edges of a fill that can be seen: where its pieces overlap, or a hole shares an
// edge with the shape around it, that edge has fill on both sides or on neither, and the
// laser would draw a line that is not in the drawing. The pieces are merged as polygons
// with the shape's own fill rule (already flattened, which Qt's merging does far more
// slowly and coarsely itself), in a frame scaled by k, large enough that its tolerances
// stay far below a picture unit; with a clip area (in that frame) only what lies inside.
void keepVisibleEdges(Strokes& fill, size_t from, double k, Qt::FillRule rule, const QPainterPath* area)
{
    if (fill.size() == from)
        return;
    QPainterPath pieces;
    pieces.setFillRule(rule);
    for (size_t i = from; i < fill.size(); ++i) {
        if (fill[i].points.size() < 3)
            continue;  // no area: nothing of it can be seen
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(fill[i].points.size()));
        for (const StrokePoint& p : fill[i].points)
            polygon << QPointF(p.x * k, p.y * k);
        pieces.addPolygon(polygon);
        pieces.closeSubpath();
    }
    QPainterPath merged = area ? pieces.intersected(*area) : pieces.simplified();
    if (rule == Qt::WindingFill) {
        // Qt's merging by the winding rule leaves a hole's edge where it lies on the
        // shape's own edge; the outlines it gives no longer overlap, so merging them again
        // by the even-odd rule takes that edge out and changes nothing else.
        merged.setFillRule(Qt::OddEvenFill);
        merged = merged.simplified();
    }
    fill.resize(from);
    for (const QPolygonF& polygon : merged.toSubpathPolygons()) {
        Stroke s{{}, true};
        s.points.reserve(static_cast<size_t>(polygon.size()));
        for (const QPointF& p : polygon)
            s.points.push_back({p.x() / k, p.y() / k});
        if (s.points.size() > 1 && s.points.back() == s.points.front())
            s.points.pop_back();
        fill.push_back(std::move(s));
    }
}

}  // namespace

DrawingProblem outlinesToStrokes(const std::vector<Outline>& outlines, Strokes& strokes, int* cornersSimplified)
{
    QRectF bounds;
    for (const Outline& o : outlines)
        bounds = bounds.united(o.path.boundingRect());
    const double side = std::max(bounds.width(), bounds.height());
    Flattener flattener(strokes, side > 0 ? side * kFlatness : 1.0);
    const double k = side > 0 ? kSimplifyScale / side : 1.0;
    for (const Outline& o : outlines) {
        const size_t from = strokes.size();
        if (!flattener.add(o))
            return DrawingProblem::TooComplex;
        bool clipped = false;
        const QPainterPath area = o.clips ? clipArea(*o.clips, o.path.boundingRect(), k, &clipped) : QPainterPath();
        if (o.filled && !o.stroked && side > 0)
            keepVisibleEdges(strokes, from, k, o.path.fillRule(), clipped ? &area : nullptr);
        else if (clipped && !clipLines(strokes, from, area, k))
            return DrawingProblem::TooComplex;
    }
    const int simplified = fitCornerBudget(strokes, side);
    if (cornersSimplified)
        *cornersSimplified = simplified;
    return DrawingProblem::None;
}

DrawingProblem drawingToPicture(const std::vector<Outline>& outlines, int margin, Points& x, Points& y, StrokeFit* fit,
                                ChangeReport* report)
{
    Strokes strokes;
    int simplified = 0;
    if (const DrawingProblem p = outlinesToStrokes(outlines, strokes, &simplified); p != DrawingProblem::None)
        return p;
    const StrokeFit placed = fitStrokes(strokes, margin);
    Points px{}, py{};
    if (!strokesToPicture(strokes, px, py, report))
        return DrawingProblem::NoVisibleShape;
    x = px;
    y = py;
    if (fit)
        *fit = placed;
    if (report)
        report->cornersSimplified = simplified;
    return DrawingProblem::None;
}

DrawingProblem strokesToDrawingPicture(Strokes strokes, int margin, DrawingPicture& picture)
{
    fitStrokes(strokes, margin);
    DrawingPicture made;
    if (!strokesToPicture(strokes, made.x, made.y, &made.report))
        return DrawingProblem::NoVisibleShape;
    picture = made;
    return DrawingProblem::None;
}

std::vector<Outline> textOutlines(const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    if (path.isEmpty())
        return {};
    return {{path, true, false, nullptr}};
}

DrawingProblem textToPicture(const QString& text, const QFont& font, int margin, Points& x, Points& y, StrokeFit* fit,
                             ChangeReport* report)
{
    const std::vector<Outline> outlines = textOutlines(text, font);
    if (outlines.empty())
        return DrawingProblem::NoText;
    return drawingToPicture(outlines, margin, x, y, fit, report);
}

}  // namespace orved
