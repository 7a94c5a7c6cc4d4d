// The visible shapes of an SVG drawing, as Qt Svg's own parser and renderer see them:
// fills and strokes, with transforms, groups, <use>, basic shapes and paths.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <string>
#include <vector>

#include "vector/drawing_problem.h"
#include "vector/drawing_reply.h"
#include "vector/path_recorder.h"

class QSvgRenderer;

namespace orved {

// The part of a document's user units its page shows: its own view box (its size, or
// 100 x 100, when it has no view box), widened to the page's proportions when they differ.
// The outlines come in these units.
QRectF svgRenderBounds(const QSvgRenderer& renderer);

// Where Qt Svg is asked to render a document so that it draws in the document's own units:
// its view box, or its size (100 x 100 when it gives none).
QRectF svgUserBox(const QSvgRenderer& renderer);

// The outlines drawn by an SVG document held in memory. detail: the damaged line;
// clipsIgnored: the clips and masks that could not be followed.
DrawingProblem svgDrawing(const QByteArray& bytes, std::vector<Outline>& outlines, int64_t* detail = nullptr,
                          int* clipsIgnored = nullptr);

// The same from a file; its size is checked before anything is read, and only the file
// itself is read. detail: the system's error number or the damaged line.
DrawingProblem readSvgDrawing(const std::string& path, std::vector<Outline>& outlines, int64_t* detail = nullptr);

// The bytes of an SVG file: a regular file only, never waiting on a pipe, its size checked
// before anything is read. detail: the system's error number.
DrawingProblem readSvgFile(const std::string& path, QByteArray& bytes, int64_t* detail = nullptr);

// The document's outlines made into strokes (what the decoding process answers).
DrawingStrokes svgDrawingStrokes(const QByteArray& bytes);

}  // namespace orved
