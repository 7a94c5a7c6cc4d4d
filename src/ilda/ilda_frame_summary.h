// What each frame of an ILDA file holds, for listing the frames and for proposing the
// first one that shows anything.
#pragma once

#include <cstddef>
#include <vector>

#include "ilda/ilda_reader.h"
#include "io/byte_source.h"

namespace orved {

struct IldaFrameSummary {
    bool readable = false;  // the points could be read; the counts are 0 otherwise
    int points = 0;
    int litPoints = 0;
    int darkMoves = 0;  // after dropping the dark points that change nothing
    int corners = 0;    // and stroke ends, of the lit loop in the file's order
};

IldaFrameSummary summarizeIldaFrame(const ByteSource& src, const IldaFrameInfo& frame);

// Index of the first frame with a lit point, or 0 when none has one.
size_t firstLitFrame(const ByteSource& src, const std::vector<IldaFrameInfo>& frames);

}  // namespace orved
