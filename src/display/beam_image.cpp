// Depositing the beam's light along the trace, fading the old light and toning the result
// into pixels: only the pixels the beam reaches are touched, so a frame costs about what
// its path is long.
#include "display/beam_image.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/editor_state.h"

namespace orved {

namespace {

// A beam moving evenly along a path of this many coordinate steps shows at full green;
// a longer path spreads the same laser power thinner and shows dimmer, as on the wall.
constexpr float kReferencePath = 700;

constexpr int kToneSteps = 1024;
constexpr float kToneRange = 4;  // light values from 0 to this map onto the table

// Faint green for a fast beam, full green at the reference, then a whitening core where
// the beam dwells.
const std::array<QRgb, kToneSteps>& toneTable()
{
    static const std::array<QRgb, kToneSteps> table = [] {
        std::array<QRgb, kToneSteps> t{};
        for (int i = 0; i < kToneSteps; ++i) {
            const float v = kToneRange * float(i) / kToneSteps;
            const float green = 1 - std::exp(-1.6f * v);
            const float white = std::clamp((v - 1.2f) / 2.8f, 0.0f, 1.0f);
            const int g = std::lround(255 * green);
            const int rb = std::lround(235 * white);
            t[size_t(i)] = qRgb(rb, g, rb);
        }
        return t;
    }();
    return table;
}

}  // namespace

BeamImage::BeamImage(int zoom)
{
    setZoom(zoom);
}

void BeamImage::setZoom(int zoom)
{
    m_zoom = std::clamp(zoom, kMinBeamZoom, kMaxBeamZoom);
    m_side = kPointCount * m_zoom;
    m_slot.assign(size_t(m_side) * size_t(m_side), -1);
    m_lit.clear();
    m_value.clear();
    m_dark = 0;
    m_rings.clear();
    m_image = QImage(m_side, m_side, QImage::Format_RGB32);
    m_image.fill(Qt::black);
}

void BeamImage::deposit(float x0, float y0, float x1, float y1, float light)
{
    // The segment's light spread evenly along it, one deposit per pixel it crosses along
    // its longer axis (as a line is drawn), each into the pixel it falls in; a point
    // outside the field (overshoot) leaves nothing.
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const int steps = int(std::max(std::abs(dx), std::abs(dy))) + 1;
    const float each = light / float(steps);
    const float side = float(m_side);
    const float sx = dx / float(steps);
    const float sy = dy / float(steps);
    float x = x0 + 0.5f * sx;
    float y = y0 + 0.5f * sy;
    auto inside = [side](float u, float v) { return u >= 0 && v >= 0 && u < side && v < side; };
    if (inside(x0, y0) && inside(x1, y1)) {
        // The usual case: the whole segment on the image, no test per pixel.
        for (int j = 0; j < steps; ++j, x += sx, y += sy)
            addLight(int(y) * m_side + int(x), each);
        return;
    }
    for (int j = 0; j < steps; ++j, x += sx, y += sy)
        if (inside(x, y))
            addLight(int(y) * m_side + int(x), each);
}

void BeamImage::expose(const ScanTrace& trace, float keep)
{
    keep = std::clamp(keep, 0.0f, 1.0f);
    // Detached once here; scanLine() would check on every row.
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    for (const QRect& r : m_rings)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill(bits + y * m_side + r.left(), bits + y * m_side + r.right() + 1, qRgb(0, 0, 0));
    m_rings.clear();

    if (keep == 0) {
        for (const int i : m_lit) {
            bits[i] = qRgb(0, 0, 0);
            m_slot[size_t(i)] = -1;
        }
        m_lit.clear();
        m_value.clear();
        m_dark = 0;
    } else {
        if (m_dark > 1024 && 2 * m_dark > m_lit.size())
            forgetDark();
        for (float& v : m_value)
            v *= keep;
    }

    const std::vector<BeamSample>& s = trace.samples;
    const double frameTime = trace.sampleTime * double(s.size());
    if (!s.empty() && frameTime > 0) {
        // Each sample's share of the frame's time, in units of the tone curve.
        const float light = float(trace.sampleTime / frameTime * kReferencePath * m_zoom) * (1 - keep);
        const float z = float(m_zoom);
        const BeamSample* prev = &s.back();
        for (const BeamSample& b : s) {
            if (b.lit)
                deposit((prev->x + 0.5f) * z, (prev->y + 0.5f) * z, (b.x + 0.5f) * z, (b.y + 0.5f) * z, light);
            prev = &b;
        }
    }

    const auto& tone = toneTable();
    const float scale = kToneSteps / kToneRange;
    m_dark = 0;
    for (size_t k = 0; k < m_lit.size(); ++k) {
        const size_t step = size_t(std::min(m_value[k] * scale, float(kToneSteps - 1)));
        bits[m_lit[k]] = tone[step];
        m_dark += step == 0;
    }
}

void BeamImage::forgetDark()
{
    // Drops the pixels that have faded out (they show black already) and packs the rest.
    const float scale = kToneSteps / kToneRange;
    size_t kept = 0;
    for (size_t k = 0; k < m_lit.size(); ++k) {
        const int pixel = m_lit[k];
        if (m_value[k] * scale < 1) {
            m_slot[size_t(pixel)] = -1;
            continue;
        }
        m_lit[kept] = pixel;
        m_value[kept] = m_value[k];
        m_slot[size_t(pixel)] = static_cast<int>(kept);
        ++kept;
    }
    m_lit.resize(kept);
    m_value.resize(kept);
    m_dark = 0;
}

void BeamImage::markPoints(const ScanFrame& frame, const std::vector<int>& points)
{
    if (points.empty())
        return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xFF, 0x30, 0x30), 1.5));
    const double radius = 3.0 * m_zoom;
    for (const int i : points) {
        if (i < 0 || size_t(i) >= frame.size())
            continue;
        const QPointF c(pixelOf(frame[size_t(i)].x, m_zoom), pixelOf(frame[size_t(i)].y, m_zoom));
        p.drawEllipse(c, radius, radius);
        const int r = int(radius) + 2;
        const QRect ring = QRect(int(c.x()) - r, int(c.y()) - r, 2 * r + 1, 2 * r + 1) & m_image.rect();
        if (!ring.isEmpty())
            m_rings.push_back(ring);
    }
}

}  // namespace orved
