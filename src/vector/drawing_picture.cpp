// Flattening by Wang's bound: a cubic cut into n even pieces stays within
// 3/4 * d / n^2 of its chords, d the larger second difference of its control points.
#include "vector/drawing_picture.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "vector/outline_clip.h"
#include "vector/outline_cover.h"
#include "vector/stroke_band.h"
#include "vector/stroke_budget.h"

namespace orved {

namespace {

constexpr int kMaxCurvePieces = 4096;
// Line pieces times cover edges examined at most while cutting away hidden lines.
constexpr long long kOcclusionBudget = 40'000'000;
// A line this close to an opaque shape's edge (a share of the drawing's side: a fortieth of a
// picture unit) lies on it, and that shape draws it.
constexpr double kHiddenTolerance = 0.025 / 240;
// A fading line is judged every picture unit along it.
constexpr double kFadeStep = 1.0 / 240;
// What is left of a line between opaque shapes and shorter than half a picture unit is
// not seen as a line.
constexpr double kShortestSeen = 0.5 / 240;
// The drawing's size while its fills are merged.
constexpr double kSimplifyScale = 4096;

double secondDifference(const QPointF& a, const QPointF& b, const QPointF& c)
{
    const QPointF d = a - 2 * b + c;
    return std::hypot(d.x(), d.y());
}

class Flattener {
public:
    explicit Flattener(double tolerance) : m_tolerance(tolerance) {}

    // The path's subpaths as strokes, each closed when it comes back to its start (area: a
    // filled shape, whose outline is closed either way). False past kMaxStrokeVertices.
    bool add(const QPainterPath& path, bool area, Strokes& strokes)
    {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    finish(strokes);
                    strokes.push_back({{}, area});
                    put(strokes, e);
                    break;
                case QPainterPath::LineToElement:
                    put(strokes, e);
                    break;
                case QPainterPath::CurveToElement:
                    if (i + 2 >= path.elementCount())
                        return true;
                    curve(strokes, path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2));
                    i += 2;
                    break;
                case QPainterPath::CurveToDataElement:
                    break;  // consumed with its curve
            }
            if (m_vertices > kMaxStrokeVertices)
                return false;
        }
        finish(strokes);
        return true;
    }

    size_t vertices() const { return m_vertices; }
    void rewind(size_t vertices) { m_vertices = vertices; }

private:
    void put(Strokes& strokes, const QPointF& p)
    {
        if (strokes.empty())
            strokes.push_back({});
        strokes.back().points.push_back({p.x(), p.y()});
        ++m_vertices;
    }

    void curve(Strokes& strokes, const QPointF& c1, const QPointF& c2, const QPointF& end)
    {
        const QPointF start = strokes.back().points.empty()
                                  ? c1
                                  : QPointF(strokes.back().points.back().x, strokes.back().points.back().y);
        const double d = std::max(secondDifference(start, c1, c2), secondDifference(c1, c2, end));
        const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * d / m_tolerance))), 1, kMaxCurvePieces);
        for (int k = 1; k <= n; ++k) {
            const double t = static_cast<double>(k) / n, u = 1 - t;
            put(strokes, u * u * u * start + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end);
        }
    }

    // A subpath that comes back to its start is closed; the repeated point goes.
    static void finish(Strokes& strokes)
    {
        if (strokes.empty())
            return;
        Stroke& s = strokes.back();
        if (s.points.size() > 2 && s.points.back() == s.points.front()) {
            s.points.pop_back();
            s.closed = true;
        }
    }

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
    // Merged before the clip: cutting keeps overlapping pieces apart, and their overlap
    // would read as a hole below.
    QPainterPath merged = pieces.simplified();
    if (area)
        merged = merged.intersected(*area);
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
    bool withFills = false;
    for (const Outline& o : outlines) {
        bounds = bounds.united(o.path.boundingRect());
        withFills = withFills || o.filled;
    }
    const double side = std::max(bounds.width(), bounds.height());
    Flattener flattener(side > 0 ? side * kFlatness : 1.0);
    const double k = side > 0 ? kSimplifyScale / side : 1.0;
    // Each shape's lines apart, in the order they were painted, with what an opaque one hides.
    std::vector<Strokes> shapes(outlines.size());
    std::vector<Cover> covers(outlines.size());
    for (size_t i = 0; i < outlines.size(); ++i) {
        const Outline& o = outlines[i];
        Strokes& lines = shapes[i];
        bool band = drawnAsBand(o, side, withFills);
        const size_t before = flattener.vertices();
        QPainterPath shape = o.path;
        if (band) {
            shape = strokeBand(o);
            if (o.filled)
                shape = shape.united(o.path);
            if (!flattener.add(shape, true, lines)) {
                // A band too fine to follow: its middle line is drawn instead.
                lines.clear();
                flattener.rewind(before);
                band = false;
                shape = o.path;
            }
        }
        if (!band && !flattener.add(shape, o.filled, lines))
            return DrawingProblem::TooComplex;
        bool clipped = false;
        const QPainterPath clip = o.clips ? clipArea(*o.clips, shape.boundingRect(), k, &clipped) : QPainterPath();
        if ((band || (o.filled && !o.stroked)) && side > 0) {
            keepVisibleEdges(lines, 0, k, band ? Qt::WindingFill : o.path.fillRule(), clipped ? &clip : nullptr);
            if (o.hiding)
                covers[i] = coverOf(lines, o.colours);
        } else if (clipped && !clipLines(lines, 0, clip, k)) {
            return DrawingProblem::TooComplex;
        }
    }
    // What an opaque shape hides of the shapes under it, from the top down, then what lies on
    // a shape of nearly its own colour; past either budget the rest is drawn whole.
    std::vector<const Cover*> layers;
    CutLimits limits{side * kHiddenTolerance, side * kShortestSeen, kOcclusionBudget};
    for (size_t i = shapes.size(); i-- > 0;) {
        if (!layers.empty() && !cutHidden(shapes[i], layers, limits))
            break;
        if (!covers[i].polygons.isEmpty())
            layers.push_back(&covers[i]);
    }
    layers.clear();
    limits.work = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!layers.empty() && !cutUnseen(shapes[i], outlines[i].colours, layers, limits))
            break;
        if (!covers[i].polygons.isEmpty())
            layers.push_back(&covers[i]);
    }
    for (size_t i = 0; i < shapes.size(); ++i)
        if (outlines[i].fade)
            cutFaded(shapes[i], *outlines[i].fade, kFaintOpacity, side * kFadeStep);
    for (Strokes& lines : shapes)
        strokes.insert(strokes.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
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
    Outline glyphs;
    glyphs.path = path;
    glyphs.filled = true;
    return {glyphs};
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
