// Raster primitives of the canvas.
#include "display/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace orved {

Canvas::Canvas(QImage& image, QPoint origin) : m_image(image), m_origin(origin)
{
    Q_ASSERT(image.depth() == 32);
    m_bits = reinterpret_cast<QRgb*>(image.bits());
    m_stride = static_cast<int>(image.bytesPerLine() / 4);
    setClip(QRect(-origin.x(), -origin.y(), image.width(), image.height()));
}

void Canvas::setClip(const QRect& canvasRect)
{
    const QRect r = canvasRect.intersected(QRect(-m_origin.x(), -m_origin.y(), m_image.width(), m_image.height()));
    m_clipLeft = r.left();
    m_clipTop = r.top();
    m_clipRight = r.right();
    m_clipBottom = r.bottom();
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
    if (m_width == 2 && x > m_clipLeft && x <= m_clipRight && y > m_clipTop && y <= m_clipBottom) {
        QRgb* p = m_bits + (y - 1 + m_origin.y()) * m_stride + x - 1 + m_origin.x();
        p[0] = p[1] = color;
        p[m_stride] = p[m_stride + 1] = color;
        return;
    }
    // A wide pen is centred on the line: width 2 covers the pixel and the one above-left.
    const int lo = -(m_width / 2);
    const int hi = lo + m_width - 1;
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx)
            plot(x + dx, y + dy, color);
}

void Canvas::fillClipped(int x0, int y0, int x1, int y1, QRgb color)
{
    x0 = std::max(x0, m_clipLeft);
    y0 = std::max(y0, m_clipTop);
    x1 = std::min(x1, m_clipRight);
    y1 = std::min(y1, m_clipBottom);
    for (int y = y0; y <= y1; ++y) {
        QRgb* line = m_bits + (y + m_origin.y()) * m_stride + m_origin.x();
        std::fill(line + x0, line + x1 + 1, color);
    }
}

void Canvas::lineTo(int x, int y)
{
    // Solid horizontal and vertical lines (grid, frame) are rectangles: the same pixels as
    // the general path below, written a row at a time.
    if (m_style == PenStyle::Solid && (x == m_x) != (y == m_y)) {
        const int lo = -(m_width / 2);
        const int hi = lo + m_width - 1;
        // A pen of width 1 leaves out the end pixel; a wide pen covers it.
        const int endX = m_width > 1 ? x : x + (x < m_x ? 1 : x > m_x ? -1 : 0);
        const int endY = m_width > 1 ? y : y + (y < m_y ? 1 : y > m_y ? -1 : 0);
        fillClipped(std::min(m_x, endX) + lo, std::min(m_y, endY) + lo, std::max(m_x, endX) + hi,
                    std::max(m_y, endY) + hi, m_pen);
        m_x = x;
        m_y = y;
        return;
    }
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
    fillClipped(left, top, right - 1, bottom - 1, m_brush | 0xFF000000u);
}

void Canvas::fillAll(QRgb color)
{
    m_image.fill(color | 0xFF000000u);
}

}  // namespace orved
