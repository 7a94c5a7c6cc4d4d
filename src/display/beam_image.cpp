// Depositing the beam's light along the trace, fading the old light and toning the result
// into pixels: only the part of the image the beam reaches is touched, so a small picture
// costs little.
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
constexpr float kReferencePath = 1400;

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
    m_light.assign(size_t(m_side) * size_t(m_side), 0.0f);
    m_image = QImage(m_side, m_side, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    m_shown = {};
    m_touched = {};
}

void BeamImage::splat(float x, float y, float light)
{
    // Shared out over the four pixels around the point, by how near their centres lie.
    const float px = x - 0.5f;
    const float py = y - 0.5f;
    const float fx = std::floor(px);
    const float fy = std::floor(py);
    if (fx < -1 || fy < -1 || fx >= float(m_side) || fy >= float(m_side))
        return;  // overshoot beyond the picture's field
    const int ix = int(fx);
    const int iy = int(fy);
    const float ax = px - fx;
    const float ay = py - fy;
    const float w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    for (int k = 0; k < 4; ++k) {
        const int cx = ix + (k & 1);
        const int cy = iy + (k >> 1);
        if (cx < 0 || cy < 0 || cx >= m_side || cy >= m_side)
            continue;
        m_light[size_t(cy) * size_t(m_side) + size_t(cx)] += light * w[k];
    }
    m_touched |= QRect(std::max(ix, 0), std::max(iy, 0), 2, 2);
}

void BeamImage::deposit(float x0, float y0, float x1, float y1, float light)
{
    // The segment's light spread evenly along it, about one deposit per pixel of length.
    const float length = std::hypot(x1 - x0, y1 - y0);
    const int steps = int(length) + 1;
    const float each = light / float(steps);
    for (int j = 0; j < steps; ++j) {
        const float t = (float(j) + 0.5f) / float(steps);
        splat(x0 + t * (x1 - x0), y0 + t * (y1 - y0), each);
    }
}

void BeamImage::expose(const ScanTrace& trace, float keep)
{
    keep = std::clamp(keep, 0.0f, 1.0f);
    const QRect bounds(0, 0, m_side, m_side);
    // Fade (or clear) the old light where there is any.
    const QRect old = m_touched & bounds;
    for (int y = old.top(); y <= old.bottom(); ++y) {
        float* row = m_light.data() + size_t(y) * size_t(m_side);
        for (int x = old.left(); x <= old.right(); ++x)
            row[x] *= keep;
    }
    if (keep == 0)
        m_touched = {};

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

    // Tone what was shown before and what is lit now; elsewhere the image stays black.
    const QRect lit = m_touched & bounds;
    const QRect area = (m_shown | lit) & bounds;
    const auto& tone = toneTable();
    const float scale = kToneSteps / kToneRange;
    // Detached once here; scanLine() would check on every row.
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const float* in = m_light.data() + size_t(y) * size_t(m_side);
        QRgb* out = bits + size_t(y) * size_t(m_side);
        for (int x = area.left(); x <= area.right(); ++x) {
            const float v = std::min(in[x] * scale, float(kToneSteps - 1));
            out[x] = tone[size_t(v)];
        }
    }
    m_shown = lit;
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
        m_shown |= QRect(int(c.x()) - r, int(c.y()) - r, 2 * r + 1, 2 * r + 1);
    }
}

}  // namespace orved
