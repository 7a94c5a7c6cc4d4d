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

private:
    void plot(int x, int y, QRgb color);
    void plotPen(int x, int y);

    QImage& m_image;
    QPoint m_origin;
    QRect m_clip;  // canvas coordinates
    QRgb m_pen = 0xFF000000;
    QRgb m_brush = 0xFFFFFFFF;
    int m_width = 1;
    PenStyle m_style = PenStyle::Solid;
    int m_dotPhase = 0;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace orved
