// An SVG file made into the picture by way of the decoding process.
#include "files/tracing/child_drawing_reader.h"

#include "files/tracing/tracing_decode_job.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

namespace orved {

DrawingRead ChildDrawingReader::readDrawing(const std::string& path, int margin) const
{
    // The English words only prefix the decoder's own failure text. Otherwise the problem texts
    // come in Russian or English from the matching function.
    const bool english = m_words == DrawingWords::English;
    DrawingRead read;
    QByteArray bytes;
    int64_t detail = 0;
    // readSvgFile may set detail. Its NotFound and ReadFailed become Unreadable below, while its
    // other problems become NoPicture.
    DrawingProblem problem = readSvgFile(path, bytes, &detail);
    if (problem == DrawingProblem::None) {
        // Made into strokes by the decoding process, under its limits: the file is outside input.
        const DrawingStrokes drawing = decodeDrawingInChild(bytes);
        // A non-empty failure string means the decoding process itself failed, not the drawing.
        // The reader returns at once with an empty picture.
        if (!drawing.failure.empty()) {
            read.failure = DrawingFailure::ReaderFailed;
            read.reason = english ? "the decoding process failed: " + drawing.failure : drawing.failure;
            return read;
        }
        problem = drawing.problem;
        detail = drawing.detail;
        DrawingPicture made;
        if (problem == DrawingProblem::None)
            problem = strokesToDrawingPicture(drawing.strokes, margin, made);
        // The decoder's changes are added even when strokesToDrawingPicture failed. The branch
        // below then clears the report.
        addDrawingChanges(drawing, made.report);
        read.picture = Picture{made.x, made.y};
        read.report = made.report;
    }
    // A problem from reading, decoding or making the picture ends here. The picture and report are
    // reset, so the caller sees only the failure and its reason.
    if (problem != DrawingProblem::None) {
        read.failure = problem == DrawingProblem::NotFound || problem == DrawingProblem::ReadFailed
                           ? DrawingFailure::Unreadable
                           : DrawingFailure::NoPicture;
        read.reason = english ? drawingProblemTextEn(problem, detail) : drawingProblemTextRu(problem, detail);
        read.picture = Picture{};
        read.report = ChangeReport{};
    }
    return read;
}

}  // namespace orved
