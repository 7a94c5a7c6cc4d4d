// Writing the picture as an ILDA file that any laser system plays: one frame of all 256
// points, lit, the last one marked, and the end header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ilda/ilda_format.h"
#include "model/editor_state.h"

namespace orved {

struct IldaWriteOptions {
    // kIlda2dTrue (format 5, every point in colour) or kIlda2dIndexed (format 1, palette
    // index 24, green in the default palette, for older players).
    uint8_t format = kIlda2dTrue;
    Rgb colour{0, 255, 0};  // format 5; black would blank every point
    std::string name;       // frame name, at most 8 bytes used
    std::string company = "orved";
};

// A frame name from any text (UTF-8): its printable ASCII characters with Russian letters
// spelt in Latin ones, without spaces at the ends, at most 8 characters.
std::string ildaName(const std::string& text);

std::vector<uint8_t> writeIldaPicture(const Points& x, const Points& y, const IldaWriteOptions& options = {});

}  // namespace orved
