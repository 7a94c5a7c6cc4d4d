// Reading an .ovp picture and the frames of an ILDA file.
#include "files/picture_import.h"

#include <algorithm>
#include <cerrno>

#include "files/picture_file.h"
#include "ilda/ilda_import.h"

namespace orved {

IoResult readOvpPicture(const std::string& path, Picture& picture)
{
    FileContent content{};
    const IoResult r = readPictureFile(path, content);
    if (!r.ok())
        return r;
    FileImageBytes image{};
    std::copy(content.begin(), content.end(), image.begin());
    takePoints(image, picture.x, picture.y);
    return r;
}

IldaFile::IldaFile(const std::string& path)
{
    int err = 0;
    m_source = FileSource::open(path, &err);
    if (!m_source) {
        m_io = ioResultFromErrno(err);
        m_missing = err == ENOENT;
        return;
    }
    m_scan = ScanIlda(*m_source);
}

IldaProblem IldaFile::loadFrame(int frame, Picture& picture) const
{
    if (!m_source || frame < 1 || frame > frameCount())
        return IldaProblem::FrameOutOfRange;
    Picture p;
    const IldaProblem problem = LoadIldaFrame(*m_source, m_scan.frames[static_cast<size_t>(frame - 1)], p.x, p.y);
    if (problem == IldaProblem::None)
        picture = p;
    return problem;
}

}  // namespace orved
