// Fuzz target: an SVG drawing made into strokes as the decoding process makes it, its answer
// read back as the editor reads it, and the picture made from the strokes.
#include "fuzz_tracing.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orved::fuzzing::ensureGuiApplication();
    const QByteArray bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const orved::DrawingStrokes drawing = orved::svgDrawingStrokes(bytes);
    const orved::DrawingStrokes back = orved::parseDrawingReply(orved::encodeDrawingReply(drawing));
    if (!back.failure.empty() || back.problem != drawing.problem || back.strokes.size() != drawing.strokes.size())
        __builtin_trap();
    orved::DrawingPicture picture;
    if (drawing.problem == orved::DrawingProblem::None)
        orved::strokesToDrawingPicture(drawing.strokes, orved::kDefaultMargin, picture);
    return 0;
}
