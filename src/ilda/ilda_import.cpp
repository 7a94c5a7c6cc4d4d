// Reading a frame as a picture.
#include "ilda/ilda_import.h"

namespace orved {

IldaProblem loadIldaFrame(const ByteSource& src, const IldaFrameInfo& frame, Points& x, Points& y,
                          const IldaImportOptions& options, ChangeReport* report)
{
    std::vector<IldaPoint> points;
    // A read failure is reported before x and y are touched.
    if (!readIldaPoints(src, frame, points))
        return IldaProblem::ReadFailed;
    // Here the points were read, but the step to a picture found none lit. That is a different
    // problem from ReadFailed.
    if (!ildaFrameToPicture(points, x, y, options, report))
        return IldaProblem::NoVisiblePoints;
    return IldaProblem::None;
}

}  // namespace orved
