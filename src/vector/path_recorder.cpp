// The recording paint engine. It claims every feature, so the painter hands it shapes
// untouched with the transform as state, and nothing is ever rasterised.
#include "vector/path_recorder.h"

#include <QPaintEngine>
#include <algorithm>
#include <climits>

#include "vector/svg_effects.h"

namespace orved {

namespace {

// How opaque a brush is where a shape's edge lies: a radial gradient ends in its last
// stop, a linear one crosses all of them (weighted by the share of the way each covers).
double edgeOpacity(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QGradient* gradient = brush.gradient();
    if (!gradient)
        return brush.style() == Qt::SolidPattern || brush.style() == Qt::TexturePattern ? brush.color().alphaF() : 1;
    const QGradientStops stops = gradient->stops();
    if (stops.isEmpty())
        return 0;
    if (gradient->type() == QGradient::RadialGradient)
        return stops.back().second.alphaF();
    double sum = stops.front().first * stops.front().second.alphaF();
    for (qsizetype i = 1; i < stops.size(); ++i)
        sum += (stops[i].first - stops[i - 1].first) * (stops[i].second.alphaF() + stops[i - 1].second.alphaF()) / 2;
    sum += (1 - stops.back().first) * stops.back().second.alphaF();
    return sum;
}

// How opaque a brush is where it is least opaque: what shows through it there.
double leastOpacity(const QBrush& brush)
{
    if (brush.style() == Qt::SolidPattern)
        return brush.color().alphaF();
    const QGradient* gradient = brush.gradient();
    if (!gradient || gradient->stops().isEmpty())
        return 0;  // a pattern lets through what lies between its marks
    double least = 1;
    for (const QGradientStop& stop : gradient->stops())
        least = std::min<double>(least, stop.second.alphaF());
    return least;
}

// The colours a brush paints, at that opacity.
std::vector<QColor> paintColours(const QBrush& brush, double opacity)
{
    std::vector<QColor> colours;
    if (brush.style() == Qt::SolidPattern) {
        colours.push_back(brush.color());
    } else if (const QGradient* gradient = brush.gradient()) {
        for (const QGradientStop& stop : gradient->stops())
            colours.push_back(stop.second);
    }
    for (QColor& c : colours)
        c.setAlphaF(static_cast<float>(c.alphaF() * opacity));
    return colours;
}

// How a gradient fades over the device, in the painter's own units or in those of the
// shape's box (where the brush's transform is applied before the box places it).
std::optional<Fade> fadeOf(const QBrush& brush, const QPainterPath& path, const QTransform& transform, double opacity)
{
    const QGradient* gradient = brush.gradient();
    if (!gradient || gradient->spread() != QGradient::PadSpread ||
        (gradient->type() != QGradient::LinearGradient && gradient->type() != QGradient::RadialGradient))
        return std::nullopt;
    QTransform place = brush.transform() * transform;
    if (gradient->coordinateMode() == QGradient::ObjectMode) {
        const QRectF box = path.boundingRect();
        place = brush.transform() * QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()) * transform;
    } else if (gradient->coordinateMode() != QGradient::LogicalMode) {
        return std::nullopt;
    }
    bool invertible = false;
    const QTransform toGradient = place.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    if (gradient->type() == QGradient::LinearGradient) {
        const auto* linear = static_cast<const QLinearGradient*>(gradient);
        return Fade{toGradient, linear->start(), linear->finalStop(), linear->stops(), opacity};
    }
    const auto* round = static_cast<const QRadialGradient*>(gradient);
    return Fade{toGradient, round->center(),       round->focalPoint(), round->stops(), opacity,
                true,       round->centerRadius(), round->focalRadius()};
}

// The marks a rewritten document draws for its clips (see svg_effects.h): a solid colour of
// exactly that value at about half opacity (Qt Svg paints a fill's opacity as the
// painter's).
bool isMark(const QBrush& brush, double opacity, QRgb mark)
{
    const QColor c = brush.color();
    const double shown = c.alphaF() * opacity;
    return brush.style() == Qt::SolidPattern && (c.rgb() & 0xffffff) == mark && shown > 0.4 && shown < 0.6;
}

}  // namespace

class PathRecorder::Engine final : public QPaintEngine {
public:
    explicit Engine(size_t limit) : QPaintEngine(QPaintEngine::AllFeatures), m_limit(limit) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyOpacity)
            m_opacity = state.opacity();
    }

    void drawPath(const QPainterPath& path) override { keep(path, true); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 1)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        keep(path, mode != PolylineMode);
    }

    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        polygon.reserve(count);
        for (int i = 0; i < count; ++i)
            polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), count, mode);
    }

    // Raster pictures inside a drawing are not lines a laser could draw.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}

    void clipTo(const QPainterPath& area)
    {
        m_clipStack.push_back(area);
        m_clips.reset();
    }

    std::vector<Outline> outlines;
    bool overflowed = false;

private:
    // fillable: the shape would be filled with the brush (a polyline never is).
    void keep(const QPainterPath& path, bool fillable)
    {
        if (fillable && takeClipMark(path))
            return;
        const bool filled = fillable && m_opacity * edgeOpacity(m_brush) >= kFaintOpacity;
        const bool stroked = m_pen.style() != Qt::NoPen && m_opacity * edgeOpacity(m_pen.brush()) >= kFaintOpacity;
        if ((!filled && !stroked) || path.isEmpty())
            return;
        if (!counted(path))
            return;
        if (!m_clips && !m_clipStack.empty())
            m_clips = std::make_shared<const Clips>(m_clipStack);
        Outline o;
        o.path = m_transform.map(path);
        o.filled = filled;
        o.stroked = stroked;
        o.clips = m_clips;
        const double fillOpacity = filled ? m_opacity * leastOpacity(m_brush) : 1;
        const double penOpacity = stroked ? m_opacity * leastOpacity(m_pen.brush()) : 1;
        o.hiding = std::min(fillOpacity, penOpacity) >= kHidingOpacity;
        o.colours = paintColours(filled ? m_brush : m_pen.brush(), m_opacity);
        o.fade = fadeOf(filled ? m_brush : m_pen.brush(), path, m_transform, m_opacity);
        if (stroked) {
            o.pen = m_pen;
            o.drawn = path;
            o.transform = m_transform;
        }
        outlines.push_back(std::move(o));
    }

    // The path's elements counted against the limit; false once it is passed.
    bool counted(const QPainterPath& path)
    {
        const size_t elements = static_cast<size_t>(path.elementCount());
        if (overflowed || elements > m_limit - m_kept) {
            overflowed = true;
            return false;
        }
        m_kept += elements;
        return true;
    }

    // A clip's start, one of its shapes or its end: the clip's area is gathered as its shapes
    // come and holds for everything drawn until its end.
    bool takeClipMark(const QPainterPath& path)
    {
        if (isMark(m_brush, m_opacity, kClipStartMark)) {
            m_clipStack.emplace_back();
            m_clipStack.back().setFillRule(Qt::WindingFill);
        } else if (isMark(m_brush, m_opacity, kClipShapeMark)) {
            if (!m_clipStack.empty() && counted(path)) {
                QPainterPath shape = m_transform.map(path);
                shape.setFillRule(Qt::WindingFill);
                m_clipStack.back().addPath(shape);
            }
        } else if (isMark(m_brush, m_opacity, kClipEndMark)) {
            if (!m_clipStack.empty())
                m_clipStack.pop_back();
        } else {
            return false;
        }
        m_clips.reset();
        return true;
    }

    size_t m_limit;
    size_t m_kept = 0;
    QTransform m_transform;
    QPen m_pen{Qt::NoPen};
    QBrush m_brush;
    qreal m_opacity = 1;
    Clips m_clipStack;                     // the clips open where the painter stands
    std::shared_ptr<const Clips> m_clips;  // the same, shared by the outlines drawn in them
};

PathRecorder::PathRecorder(size_t elementLimit) : m_engine(std::make_unique<Engine>(elementLimit)) {}

PathRecorder::~PathRecorder() = default;

QPaintEngine* PathRecorder::paintEngine() const
{
    return m_engine.get();
}

void PathRecorder::clipTo(const QPainterPath& area)
{
    m_engine->clipTo(area);
}

const std::vector<Outline>& PathRecorder::outlines() const
{
    return m_engine->outlines;
}

std::vector<Outline> PathRecorder::takeOutlines()
{
    return std::move(m_engine->outlines);
}

bool PathRecorder::overflowed() const
{
    return m_engine->overflowed;
}

int PathRecorder::metric(PaintDeviceMetric metric) const
{
    // A large device at 72 dpi: points and pixels are the same, and nothing is clipped by
    // the device's edge.
    switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM:
            return (1 << 20) * 254 / 720;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace orved
