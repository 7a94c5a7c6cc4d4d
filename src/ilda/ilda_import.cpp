// Reading a frame as a picture, and the import edit.
#include "ilda/ilda_import.h"

#include "files/undo.h"

namespace orved {

IldaProblem LoadIldaFrame(const ByteSource& src, const IldaFrameInfo& frame, Points& x, Points& y,
                          const IldaImportOptions& options, IldaImportReport* report)
{
    std::vector<IldaPoint> points;
    if (!ReadIldaPoints(src, frame, points))
        return IldaProblem::ReadFailed;
    if (!IldaFrameToPicture(points, x, y, options, report))
        return IldaProblem::NoVisiblePoints;
    return IldaProblem::None;
}

void ImportIldaPicture(Editor& ed, const Points& x, const Points& y)
{
    ToUndo(ed);
    ed.PointX = x;
    ed.PointY = y;
    ed.SpeedButton128Down = false;
    ed.FigureButtonDown = FigureButton::OffMade;
    ed.FigureType = 0;
    ed.FullReturn(1);
}

}  // namespace orved
