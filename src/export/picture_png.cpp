// Raster drawing of the closed path; each point also gets a dot, so that a point where the
// beam dwells shows although no line leads away from it.
#include "export/picture_png.h"

#include <QBuffer>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "files/picture_svg.h"

namespace orved {

QImage pictureImage(const Points& x, const Points& y, int scale)
{
    scale = std::max(scale, 1);
    const int side = kPointCount * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    // QImage takes the screen's resolution when there is a GUI application and its own
    // otherwise; the file should not depend on which front end wrote it.
    image.setDotsPerMeterX(kPngDotsPerMeter);
    image.setDotsPerMeterY(kPngDotsPerMeter);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, scale > 1);
    QPen pen(QColor(0x00, 0xFF, 0x00));
    pen.setWidthF(pictureLineWidth(scale));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // At true size the lines join pixel centres without antialiasing, as on the preview.
    const double shift = scale > 1 ? 0.5 : 0.0;
    QPolygonF path;
    for (int i = 0; i < kPointCount; ++i)
        path << QPointF((x[i] + shift) * scale, (y[i] + shift) * scale);
    if (pictureLineWidth(scale) <= 1.0) {
        p.drawPolygon(path);  // hairlines: the whole loop costs no more than its pieces
    } else {
        // A wide outline of the whole self-crossing loop is filled as one shape, at a cost
        // of its edges times its scan lines; segment by segment, each with round caps,
        // draws the same round-joined lines in a fraction of the time.
        for (int i = 0; i < kPointCount; ++i)
            p.drawLine(path[i], path[(i + 1) % kPointCount]);
    }
    p.drawPoints(path);
    return image;
}

QByteArray picturePng(const Points& x, const Points& y, int scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!pictureImage(x, y, scale).save(&buffer, "PNG"))
        return {};
    return bytes;
}

}  // namespace orved
