// A small canvas over a QImage with the drawing rules the editor's pictures rely on:
// move-to, line-to without its end pixel, fill-rectangle with right and bottom excluded,
// solid or dotted pens of width 1 or 2. Everything is clipped to the image (and, for the
// preview, to a narrower clip rectangle). Pixels are written directly: a redraw runs on
// every mouse move of a drag.
#pragma once

#include <QImage>
#include <QRect>

namespace orved {

class Canvas {
public:
    enum class PenStyle { Solid, Dotted };

    // origin: image pixel of canvas point (0, 0).
    explicit Canvas(QImage& image, QPoint origin = {0, 0});

    void setClip(const QRect& canvasRect);
    void setPen(QRgb color, int width = 1, PenStyle style = PenStyle::Solid);
    void setBrush(QRgb color) { m_brush = color; }

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void fillRect(int left, int top, int right, int bottom);
    void fillAll(QRgb color);

    QPoint position() const { return {m_x, m_y}; }

    // Row y of the image, unclipped, for callers that fill whole rows themselves.
    QRgb* row(int y) { return m_bits + y * m_stride; }

private:
    void plot(int x, int y, QRgb color)
    {
        if (x < m_clipLeft || x > m_clipRight || y < m_clipTop || y > m_clipBottom)
            return;
        m_bits[(y + m_origin.y()) * m_stride + x + m_origin.x()] = color;
    }
    void plotPen(int x, int y);
    // Fills the clipped rectangle x0..x1, y0..y1 (edges included) with a colour.
    void fillClipped(int x0, int y0, int x1, int y1, QRgb color);

    QImage& m_image;
    QRgb* m_bits = nullptr;  // detached once; scanLine() would detach on every call
    int m_stride = 0;        // in pixels
    QPoint m_origin;
    // Clip rectangle in canvas coordinates, edges included.
    int m_clipLeft = 0;
    int m_clipTop = 0;
    int m_clipRight = -1;
    int m_clipBottom = -1;
    QRgb m_pen = 0xFF000000;
    QRgb m_brush = 0xFFFFFFFF;
    int m_width = 1;
    PenStyle m_style = PenStyle::Solid;
    int m_dotPhase = 0;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace orved
