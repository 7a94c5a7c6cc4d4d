// Reading an SVG file into outlines: limits and references first, then Qt Svg renders the
// document onto the recording device.
#include "vector/svg_drawing.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cerrno>
#include <cmath>

#include "io/byte_source.h"
#include "vector/drawing_picture.h"
#include "vector/svg_check.h"
#include "vector/svg_effects.h"

namespace orved {

QRectF svgUserBox(const QSvgRenderer& renderer)
{
    const QRectF box = renderer.viewBoxF();
    if (!box.isEmpty())
        return box;
    const QSize size = renderer.defaultSize();
    return QRectF(QPointF(0, 0), size.isEmpty() ? QSizeF(100, 100) : QSizeF(size));
}

QRectF svgRenderBounds(const QSvgRenderer& renderer)
{
    // A view box of another shape than the page is centred in it at its own proportions,
    // and the page shows what lies beside the view box too (the default of a document that
    // names no other way).
    const QRectF box = svgUserBox(renderer);
    const QSizeF page = renderer.defaultSize();
    if (page.isEmpty())
        return box;
    const double wide = page.width() / page.height();
    if (std::abs(wide * box.height() / box.width() - 1) < 1e-6)
        return box;
    if (wide > box.width() / box.height()) {
        const double width = box.height() * wide;
        return QRectF(box.center().x() - width / 2, box.y(), width, box.height());
    }
    const double height = box.width() / wide;
    return QRectF(box.x(), box.center().y() - height / 2, box.width(), height);
}

DrawingProblem svgDrawing(const QByteArray& bytes, std::vector<Outline>& outlines, int64_t* detail, int* clipsIgnored)
{
    QByteArray safe;
    const SvgCheck check = safeSvgDocument(bytes, safe);
    if (detail)
        *detail = check.line;
    if (check.problem != DrawingProblem::None)
        return check.problem;
    const SvgEffects marked = svgWithEffectsMarked(safe);
    if (clipsIgnored)
        *clipsIgnored = marked.clipsIgnored;
    QSvgRenderer renderer;
    if (!renderer.load(marked.document) || !renderer.isValid())
        return DrawingProblem::Damaged;
    PathRecorder recorder(kMaxOutlineElements);
    // What lies outside the canvas is not seen: Qt Svg would draw it all the same.
    QPainterPath canvas;
    canvas.addRect(svgRenderBounds(renderer));
    recorder.clipTo(canvas);
    {
        QPainter painter(&recorder);
        renderer.render(&painter, svgUserBox(renderer));
    }
    if (recorder.overflowed())
        return DrawingProblem::TooComplex;
    outlines = recorder.takeOutlines();
    return outlines.empty() ? DrawingProblem::NoVisibleShape : DrawingProblem::None;
}

DrawingProblem readSvgDrawing(const std::string& path, std::vector<Outline>& outlines, int64_t* detail)
{
    QByteArray bytes;
    const DrawingProblem problem = readSvgFile(path, bytes, detail);
    return problem == DrawingProblem::None ? svgDrawing(bytes, outlines, detail) : problem;
}

DrawingStrokes svgDrawingStrokes(const QByteArray& bytes)
{
    DrawingStrokes d;
    std::vector<Outline> outlines;
    d.problem = svgDrawing(bytes, outlines, &d.detail, &d.clipsIgnored);
    if (d.problem == DrawingProblem::None)
        d.problem = outlinesToStrokes(outlines, d.strokes, &d.cornersSimplified);
    if (d.problem != DrawingProblem::None)
        d.strokes.clear();
    return d;
}

DrawingProblem readSvgFile(const std::string& path, QByteArray& bytes, int64_t* detail)
{
    int err = 0;
    const auto src = FileSource::open(path, &err);
    if (detail)
        *detail = err;
    if (!src) {
        if (err == ENOENT)
            return DrawingProblem::NotFound;
        return err == EISDIR || err == EINVAL ? DrawingProblem::NotRegular : DrawingProblem::ReadFailed;
    }
    if (src->size() > kMaxSvgFileBytes)
        return DrawingProblem::TooLarge;
    bytes = QByteArray(static_cast<qsizetype>(src->size()), Qt::Uninitialized);
    if (!src->read(0, bytes.data(), static_cast<size_t>(bytes.size()))) {
        if (detail)
            *detail = EIO;
        return DrawingProblem::ReadFailed;
    }
    return DrawingProblem::None;
}

}  // namespace orved
