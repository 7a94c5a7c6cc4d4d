// Reading ILDA files as they come: the sections are found first (headers only), then the
// points of the one frame asked for are read. Damaged or hostile input ends the walk with
// a named problem; nothing is read past the end of the data and nothing is allocated that
// the data cannot fill.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ilda/ilda_format.h"
#include "io/byte_source.h"

namespace orved {

// Frames beyond this many are not offered (the header numbers frames with 16 bits), and
// the walk ends after this many sections of any kind, so that no file keeps it busy long.
inline constexpr size_t kIldaMaxFrames = 65536;
inline constexpr size_t kIldaMaxSections = 4 * kIldaMaxFrames;
// How far past a section of unknown format the next header is looked for: more than the
// records of any known format can fill.
inline constexpr uint64_t kIldaMaxSkip = 16 * 1024 * 1024;

enum class IldaProblem {
    None,
    Empty,             // no bytes at all
    NotIlda,           // a section does not start with "ILDA"
    TruncatedHeader,   // the data ends inside a section header
    TruncatedSection,  // a section's records run past the end of the data
    NoFrames,          // no section with points
    TooManyFrames,     // frames or sections beyond the limits above were left out
    ReadFailed,        // the file could not be read
    FrameOutOfRange,   // the frame asked for does not exist
    NoVisiblePoints,   // every point of the frame is blanked
};

// One section with points.
struct IldaFrameInfo {
    uint64_t offset = 0;  // of its header
    uint8_t format = 0;
    uint16_t count = 0;  // records
    uint16_t frameNumber = 0;
    uint16_t totalFrames = 0;
    uint8_t projector = 0;
    std::string name;
    std::string company;
    // The palette section in force for indexed frames; none means the default palette.
    bool hasPalette = false;
    uint64_t paletteOffset = 0;
    uint16_t paletteCount = 0;
};

struct IldaScan {
    std::vector<IldaFrameInfo> frames;
    // What ended the walk before a proper end; the frames found before it are kept.
    IldaProblem problem = IldaProblem::None;
    uint64_t problemOffset = 0;
    int skippedSections = 0;  // sections of unknown format codes passed over
};

IldaScan scanIlda(const ByteSource& src);

struct IldaPoint {
    int16_t x = 0;
    int16_t y = 0;  // grows upwards
    int16_t z = 0;
    bool blanked = false;
    Rgb colour;
    // The beam is on: not blanked, and a colour that is not black.
    bool lit() const { return !blanked && !(colour == Rgb{}); }
};

// The points of one frame; false when they cannot be read.
bool readIldaPoints(const ByteSource& src, const IldaFrameInfo& frame, std::vector<IldaPoint>& points);

}  // namespace orved
