// The .ovp picture file in memory, for the command-line tool: 2048 bytes with the points
// at 0..255 and 1024..1279 and every other byte 127, as the editor saves before any open.
#pragma once

#include <array>
#include <string>

#include "model/editor_state.h"

namespace orved {

using OvpBytes = std::array<uint8_t, kFileSize>;

OvpBytes MakeOvpBytes(const Points& x, const Points& y);

// Reads the picture from the first 2048 bytes of the file. Returns 0, the system's errno,
// or EILSEQ for a file shorter than a picture.
int ReadOvpPicture(const std::string& path, Points& x, Points& y);

}  // namespace orved
