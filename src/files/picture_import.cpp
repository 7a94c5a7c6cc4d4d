// Reading an .ovp picture and the frames of an ILDA file.
#include "files/picture_import.h"

#include <algorithm>
#include <cerrno>

#include "files/picture_file.h"
#include "ilda/ilda_import.h"

namespace orved {

IoResult readOvpPicture(const std::string& path, Picture& picture)
{
    // readPictureFile has already checked for a whole picture. The content is widened into
    // FileImageBytes because takePoints reads that type. On failure, the early return leaves
    // picture unchanged.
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
        // missing() is true only for ENOENT. Other failures, such as EACCES, report through io()
        // alone, and m_scan keeps its default of no frames.
        m_missing = err == ENOENT;
        return;
    }
    m_scan = scanIlda(*m_source);
}

IldaFile::IldaFile(std::unique_ptr<FileSource> source) : m_source(std::move(source))
{
    // A null source leaves opened() false while io() still holds code 0.
    if (m_source)
        m_scan = scanIlda(*m_source);
}

int IldaFile::firstLitFrame() const
{
    // The scan's index is shifted by one to count frames from 1, as the user sees them. An
    // unopened file offers frame 1.
    return m_source ? static_cast<int>(orved::firstLitFrame(*m_source, m_scan.frames)) + 1 : 1;
}

IldaFrameSummary IldaFile::summary(int frame) const
{
    // A frame outside 1..frameCount gets a default summary without the source being read.
    return exists(frame) ? summarizeIldaFrame(*m_source, info(frame)) : IldaFrameSummary{};
}

bool IldaFile::readPoints(int frame, std::vector<IldaPoint>& points) const
{
    return exists(frame) && readIldaPoints(*m_source, info(frame), points);
}

IldaProblem IldaFile::loadFrame(int frame, Picture& picture, const IldaImportOptions& options,
                                ChangeReport* report) const
{
    if (!exists(frame))
        return IldaProblem::FrameOutOfRange;
    Picture p;
    ChangeReport r;
    // The frame is loaded into the locals p and r. The caller's picture and report are therefore
    // written only when the problem is None.
    const IldaProblem problem = loadIldaFrame(*m_source, info(frame), p.x, p.y, options, &r);
    if (problem != IldaProblem::None)
        return problem;
    picture = p;
    if (report)
        *report = r;
    return problem;
}

}  // namespace orved
