// Raster primitives of the canvas.
#include "display/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace orved {

Canvas::Canvas(QImage& image, QPoint origin) : m_image(image), m_origin(origin)
{
    m_clip = QRect(-origin.x(), -origin.y(), image.width(), image.height());
}

void Canvas::setClip(const QRect& canvasRect)
{
    m_clip = canvasRect.intersected(QRect(-m_origin.x(), -m_origin.y(), m_image.width(), m_image.height()));
}

void Canvas::setPen(QRgb color, int width, PenStyle style)
{
    m_pen = color | 0xFF000000u;
    m_width = width;
    m_style = style;
    m_dotPhase = 0;
}

void Canvas::moveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

inline void Canvas::plot(int x, int y, QRgb color)
{
    if (!m_clip.contains(x, y))
        return;
    auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y + m_origin.y()));
    line[x + m_origin.x()] = color;
}

inline void Canvas::plotPen(int x, int y)
{
    QRgb color = m_pen;
    if (m_style == PenStyle::Dotted) {
        // One pixel on, one off; the gaps take the brush colour.
        color = (m_dotPhase++ & 1) ? (m_brush | 0xFF000000u) : m_pen;
    }
    if (m_width <= 1) {
        plot(x, y, color);
        return;
    }
    // A wide pen is centred on the line: width 2 covers the pixel and the one above-left.
    const int lo = -(m_width / 2);
    const int hi = lo + m_width - 1;
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx)
            plot(x + dx, y + dy, color);
}

void Canvas::lineTo(int x, int y)
{
    // Bresenham from the current position; a pen of width 1 leaves out the end pixel.
    int x0 = m_x;
    int y0 = m_y;
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        plotPen(x0, y0);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    // A wide pen has caps: it covers its end too, so even a line of no length shows a dot.
    if (m_width > 1)
        plotPen(x, y);
    m_x = x;
    m_y = y;
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(m_clip);
    if (r.isEmpty())
        return;
    const QRgb color = m_brush | 0xFF000000u;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y + m_origin.y())) + m_origin.x();
        std::fill(line + r.left(), line + r.right() + 1, color);
    }
}

void Canvas::fillAll(QRgb color)
{
    m_image.fill(color | 0xFF000000u);
}

}  // namespace orved
