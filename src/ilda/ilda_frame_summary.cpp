// Counting a frame's points, dark moves and corners.
#include "ilda/ilda_frame_summary.h"

#include <algorithm>

#include "ilda/ilda_frame_picture.h"

namespace orved {

IldaFrameSummary summarizeIldaFrame(const ByteSource& src, const IldaFrameInfo& frame)
{
    IldaFrameSummary sum;
    std::vector<IldaPoint> points;
    // On a failed read the default summary comes back: readable false and every count 0.
    if (!readIldaPoints(src, frame, points))
        return sum;
    sum.readable = true;
    sum.points = static_cast<int>(points.size());
    sum.litPoints =
        static_cast<int>(std::count_if(points.begin(), points.end(), [](const IldaPoint& p) { return p.lit(); }));
    // splitStrokes supplies the dark-move count, after the dark points that change nothing are
    // dropped.
    const IldaStrokes strokes = splitStrokes(points);
    sum.darkMoves = strokes.darkMoves;
    // Corners are counted on the loop in the file's own stroke order, whatever order an import
    // would choose.
    sum.corners = countCorners(loopPath(ildaLitStrokes(strokes), givenOrder(strokes.strokeCount())));
    return sum;
}

size_t firstLitFrame(const ByteSource& src, const std::vector<IldaFrameInfo>& frames)
{
    std::vector<IldaPoint> points;
    // One buffer serves every frame; readIldaPoints resizes it. A frame that cannot be read is
    // passed over.
    for (size_t i = 0; i < frames.size(); ++i)
        if (readIldaPoints(src, frames[i], points) &&
            std::any_of(points.begin(), points.end(), [](const IldaPoint& p) { return p.lit(); }))
            return i;
    // 0 also comes back for an empty frame list, so a caller must not index with it then.
    return 0;
}

}  // namespace orved
