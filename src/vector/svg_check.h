// A look at an SVG document before Qt Svg renders it: well-formed, an <svg> root, nothing
// named outside the file itself, no path that Qt Svg would cut short, and a bounded amount
// of work once every <use> has been expanded (a few small elements can otherwise repeat
// each other millions of times).
#pragma once

#include <QByteArray>

#include "vector/drawing_problem.h"

namespace orved {

struct SvgCheck {
    DrawingProblem problem = DrawingProblem::None;
    int64_t line = 0;        // where the document is damaged, when known
    bool hasImages = false;  // it holds <image> elements (each carried in the file)
};

SvgCheck checkSvgDocument(const QByteArray& bytes);

// The document as Qt Svg may see it: checked, and without its <image> elements, which draw
// no line and are the one way Qt Svg opens other files. safe is set when problem is None;
// a document without images is passed on byte for byte.
SvgCheck safeSvgDocument(const QByteArray& bytes, QByteArray& safe);

}  // namespace orved
