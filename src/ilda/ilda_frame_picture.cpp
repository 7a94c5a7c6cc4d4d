// From a frame's points to the strokes of the picture's loop.
#include "ilda/ilda_frame_picture.h"

#include "ilda/ilda_mapping.h"

namespace orved {

LitStrokes ildaLitStrokes(const IldaStrokes& s)
{
    LitStrokes lit;
    lit.points.reserve(s.points.size());
    for (const IldaPoint& p : s.points)
        lit.points.push_back({pictureXFromIlda(p.x), pictureYFromIlda(p.y)});
    lit.strokeStarts = s.strokeStarts;
    lit.firstOffset = s.firstOffset;
    lit.closedLoop = s.darkMoves == 0;
    return lit;
}

bool ildaFrameToPicture(std::span<const IldaPoint> frame, Points& x, Points& y, const IldaImportOptions& options,
                        ChangeReport* report)
{
    LitStrokes lit;
    bool manyColours = false;
    {
        const IldaStrokes s = splitStrokes(frame);
        lit = ildaLitStrokes(s);
        manyColours = s.manyColours;
    }  // the frame's own strokes go before the picture is made
    ChangeReport r;
    if (!litStrokesToPicture(std::move(lit), options.keepOrder, x, y, &r))
        return false;
    r.coloursDropped = manyColours;
    if (report)
        *report = r;
    return true;
}

}  // namespace orved
