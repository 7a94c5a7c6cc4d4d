// Pictures read from files for code outside the editor's own open command: an .ovp file's
// points, or a frame of an ILDA file made into 256 points. The editor's import and
// ovptool both read through here and differ only in how they word a failure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ilda/ilda_frame_picture.h"
#include "ilda/ilda_frame_summary.h"
#include "ilda/ilda_reader.h"
#include "io/byte_source.h"
#include "io/io_error.h"
#include "model/picture.h"

namespace orved {

// The points of an .ovp file; picture is written only on success.
IoResult readOvpPicture(const std::string& path, Picture& picture);

// An ILDA file opened and walked once; its frames are read on demand. Frames are counted
// from 1, as the user sees them.
class IldaFile {
public:
    explicit IldaFile(const std::string& path);
    // A file already open (the open command's, which found the show's magic in it).
    explicit IldaFile(std::unique_ptr<FileSource> source);

    // False when the file could not be opened; io() says why.
    bool opened() const { return m_source != nullptr; }
    IoResult io() const { return m_io; }
    // The file does not exist (the open failed for a missing entry).
    bool missing() const { return m_missing; }
    // The frames found and what ended the walk early, if anything.
    const IldaScan& scan() const { return m_scan; }
    int frameCount() const { return static_cast<int>(m_scan.frames.size()); }

    // The first frame with a lit point, else 1: the one to offer.
    int firstLitFrame() const;
    // What the frame holds; not readable for a frame that does not exist.
    IldaFrameSummary summary(int frame) const;
    // The frame's points as the file has them; false when they cannot be read.
    bool readPoints(int frame, std::vector<IldaPoint>& points) const;

    // The frame as a picture: None, FrameOutOfRange, ReadFailed or NoVisiblePoints;
    // picture (and the report, when asked for) are written only for None.
    IldaProblem loadFrame(int frame, Picture& picture, const IldaImportOptions& options = {},
                          ChangeReport* report = nullptr) const;

private:
    bool exists(int frame) const { return m_source && frame >= 1 && frame <= frameCount(); }
    const IldaFrameInfo& info(int frame) const { return m_scan.frames[static_cast<size_t>(frame - 1)]; }

    std::unique_ptr<FileSource> m_source;
    IoResult m_io;
    bool m_missing = false;
    IldaScan m_scan;
};

}  // namespace orved
