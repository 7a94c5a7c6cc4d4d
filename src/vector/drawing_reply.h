// A drawing made into strokes by the decoding process (orved-decode drawing), and its
// answer on standard output: the strokes, or why there are none. The editor checks every
// length and number of the answer before use.
#pragma once

#include <QByteArray>
#include <string>

#include "path/stroke_picture.h"
#include "vector/drawing_problem.h"

namespace orved {

struct DrawingStrokes {
    DrawingProblem problem = DrawingProblem::None;
    int64_t detail = 0;   // as drawingProblemTextRu takes it
    std::string failure;  // the decoding process itself failed: the message, in Russian
    Strokes strokes;      // in the drawing's own units
    // What making the strokes changed in the drawing (see ChangeReport).
    int cornersSimplified = 0;
    int clipsIgnored = 0;
};

// What making the strokes changed, added to the report of the picture made from them.
void addDrawingChanges(const DrawingStrokes& drawing, ChangeReport& report);

QByteArray encodeDrawingReply(const DrawingStrokes& drawing);

// Largest answer possible: kMaxStrokeVertices points and as many strokes.
qsizetype drawingReplyLimit();

// The strokes of a whole answer; failure set when the answer is incomplete, too long, or
// holds numbers that are not finite.
DrawingStrokes parseDrawingReply(const QByteArray& reply);

// True when some stroke goes anywhere: the drawing can become a picture.
bool hasVisibleStroke(const Strokes& strokes);

}  // namespace orved
