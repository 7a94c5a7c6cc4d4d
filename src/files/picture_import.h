// Pictures read from files for code outside the editor's own open command: an .ovp file's
// points, or a frame of an ILDA file made into 256 points. The editor's import and
// ovptool both read through here and differ only in how they word a failure.
#pragma once

#include <memory>
#include <string>

#include "files/io_error.h"
#include "ilda/byte_source.h"
#include "ilda/ilda_reader.h"
#include "model/picture.h"

namespace orved {

// The points of an .ovp file; picture is written only on success.
IoResult readOvpPicture(const std::string& path, Picture& picture);

// An ILDA file opened and walked once; its frames are read on demand.
class IldaFile {
public:
    explicit IldaFile(const std::string& path);

    // False when the file could not be opened; io() says why.
    bool opened() const { return m_source != nullptr; }
    IoResult io() const { return m_io; }
    // The file does not exist (the open failed for a missing entry).
    bool missing() const { return m_missing; }
    // The frames found and what ended the walk early, if anything.
    const IldaScan& scan() const { return m_scan; }
    int frameCount() const { return static_cast<int>(m_scan.frames.size()); }

    // Frame number frame (from 1) as a picture: None, FrameOutOfRange, ReadFailed or
    // NoVisiblePoints; picture is written only for None.
    IldaProblem loadFrame(int frame, Picture& picture) const;

private:
    std::unique_ptr<FileSource> m_source;
    IoResult m_io;
    bool m_missing = false;
    IldaScan m_scan;
};

}  // namespace orved
