// SVG through QSvgRenderer, after the same check as a drawing to import: nothing named
// outside the file is opened, and the work stays bounded.
#include "decode/svg_renderer.h"

#include <QPainter>
#include <QSvgRenderer>

#include "vector/svg_check.h"

namespace orved {

TracingPicture renderSvg(const QByteArray& data, QSize size)
{
    QByteArray safe;
    // safeSvgDocument writes the checked document into safe, and only that copy reaches the
    // renderer.
    const SvgCheck check = safeSvgDocument(data, safe);
    // These four problems get their own message naming the line where they were found; any other
    // problem is reported as the file not being SVG.
    if (check.problem == DrawingProblem::ExternalReference || check.problem == DrawingProblem::TooComplex ||
        check.problem == DrawingProblem::PathCut || check.problem == DrawingProblem::Compressed)
        return TracingPicture::failure(QString::fromStdString(drawingProblemTextRu(check.problem, check.line)));
    if (check.problem != DrawingProblem::None)
        return TracingPicture::failure(QStringLiteral("Файл не является рисунком SVG"));
    QSvgRenderer renderer;
    if (!renderer.load(safe) || !renderer.isValid())
        return TracingPicture::failure(QStringLiteral("Файл не является рисунком SVG"));
    // The size is checked only once the document loads, with the area computed in 64 bits so that
    // 50000 × 50000 cannot overflow int.
    if (size.isEmpty() || static_cast<qint64>(size.width()) * size.height() > kMaxTracingPixels)
        return TracingPicture::failure(
            QStringLiteral("Картинка слишком велика (%1 × %2 точек)").arg(size.width()).arg(size.height()));
    return paintSvg(renderer, size);
}

TracingPicture paintSvg(QSvgRenderer& renderer, QSize size)
{
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A null image means its pixels could not be allocated.
    if (image.isNull())
        return TracingPicture::failure(QStringLiteral("Для картинки не хватило памяти"));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The painter is ended before the image is returned, so all of the drawing is finished in it.
    painter.end();
    // The size reported is the drawing's default size, not the size it was drawn at.
    return {image, renderer.defaultSize(), QString()};
}

}  // namespace orved
