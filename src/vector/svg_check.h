// A look at an SVG document before Qt Svg renders it: well-formed, an <svg> root, nothing
// named outside the file itself, and a bounded amount of work once every <use> has been
// expanded (a few small elements can otherwise repeat each other millions of times).
#pragma once

#include <QByteArray>

#include "vector/drawing_problem.h"

namespace orved {

struct SvgCheck {
    DrawingProblem problem = DrawingProblem::None;
    int64_t line = 0;  // where the document is damaged, when known
};

SvgCheck checkSvgDocument(const QByteArray& bytes);

}  // namespace orved
