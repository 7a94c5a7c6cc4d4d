// Checks shared by the drawing tests: documents made into pictures, and how far picture
// points lie from the drawing as Qt renders it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "model/editor_state.h"
#include "path/stroke_picture.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

namespace orved::testing {

inline QByteArray svgDocument(const QByteArray& body, const QByteArray& viewBox = "0 0 100 100")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"" +
           viewBox + "\">" + body + "</svg>";
}

// A document made into a picture the way the editor makes it, with how it was placed and
// what that changed.
struct Made {
    DrawingProblem problem = DrawingProblem::None;
    Points x{};
    Points y{};
    StrokeFit fit;
    ChangeReport report;
};

inline Made make(const QByteArray& svg, int margin = kDefaultMargin)
{
    Made m;
    std::vector<Outline> drawing;
    m.problem = svgDrawing(svg, drawing);
    if (m.problem == DrawingProblem::None)
        m.problem = drawingToPicture(drawing, margin, m.x, m.y, &m.fit, &m.report);
    return m;
}

// The SVG document rendered into the 256 x 256 picture square, placed as the picture was:
// picture coordinate c is the centre of pixel c.
inline QImage renderedAsPlaced(const QByteArray& svg, const StrokeFit& fit)
{
    QImage image(kPointCount, kPointCount, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(QTransform(fit.scale, 0, 0, fit.scale, fit.dx + 0.5, fit.dy + 0.5));
    renderer.render(&p, svgUserBox(renderer));
    return image;
}

// The picture's points that have no painted pixel within one unit.
inline QList<int> pointsOffTheDrawing(const Points& x, const Points& y, const QImage& image)
{
    QList<int> off;
    for (int i = 0; i < kPointCount; ++i) {
        bool painted = false;
        for (int dy = -1; dy <= 1 && !painted; ++dy)
            for (int dx = -1; dx <= 1 && !painted; ++dx) {
                const int px = x[i] + dx, py = y[i] + dy;
                painted = image.rect().contains(px, py) && qAlpha(image.pixel(px, py)) > 0;
            }
        if (!painted)
            off << i + 1;
    }
    return off;
}

}  // namespace orved::testing
