// The recording paint engine. It claims every feature, so the painter hands it shapes
// untouched with the transform as state, and nothing is ever rasterised.
#include "vector/path_recorder.h"

#include <QPaintEngine>
#include <climits>

namespace orved {

namespace {

// A colour or pattern that leaves a mark: not "none" and not fully transparent.
bool marks(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return false;
    return brush.style() != Qt::SolidPattern || brush.color().alpha() > 0;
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

    void drawPath(const QPainterPath& path) override { keep(path, marks(m_brush)); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 1)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        const bool filled = mode != PolylineMode && marks(m_brush);
        if (mode != PolylineMode)
            path.closeSubpath();
        keep(path, filled);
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

    std::vector<Outline> outlines;
    bool overflowed = false;

private:
    void keep(const QPainterPath& path, bool filled)
    {
        const bool stroked = m_pen.style() != Qt::NoPen && marks(m_pen.brush());
        if ((!filled && !stroked) || m_opacity <= 0 || path.isEmpty())
            return;
        const size_t elements = static_cast<size_t>(path.elementCount());
        if (overflowed || elements > m_limit - m_kept) {
            overflowed = true;
            return;
        }
        m_kept += elements;
        outlines.push_back({m_transform.map(path), filled, stroked});
    }

    size_t m_limit;
    size_t m_kept = 0;
    QTransform m_transform;
    QPen m_pen{Qt::NoPen};
    QBrush m_brush;
    qreal m_opacity = 1;
};

PathRecorder::PathRecorder(size_t elementLimit) : m_engine(std::make_unique<Engine>(elementLimit)) {}

PathRecorder::~PathRecorder() = default;

QPaintEngine* PathRecorder::paintEngine() const
{
    return m_engine.get();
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
