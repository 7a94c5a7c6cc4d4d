// Reading a frame as a picture, and the import edit.
#include "ilda/ilda_import.h"

#include "files/undo.h"

namespace orved {

IldaProblem loadIldaFrame(const ByteSource& src, const IldaFrameInfo& frame, Points& x, Points& y,
                          const IldaImportOptions& options, ChangeReport* report)
{
    std::vector<IldaPoint> points;
    if (!readIldaPoints(src, frame, points))
        return IldaProblem::ReadFailed;
    if (!ildaFrameToPicture(points, x, y, options, report))
        return IldaProblem::NoVisiblePoints;
    return IldaProblem::None;
}

void importIldaPicture(Editor& ed, const Points& x, const Points& y)
{
    ToUndo(ed);
    ed.PointX = x;
    ed.PointY = y;
    ed.SpeedButton128Down = false;
    switchFigureGenerationOff(ed);
    ed.FullReturn(Redraw::Restore);
}

}  // namespace orved
