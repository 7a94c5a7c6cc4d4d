// Writing a whole file so that a failure never leaves it half-written: the data goes to a
// temporary file in the target's folder, which then replaces the target in one rename.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/io_error.h"

namespace orved {

// Writes size bytes of data as the file path. On success the file holds exactly them; on
// failure an existing file keeps its old content and no temporary file is left behind.
// An existing file keeps its permissions; a link is written through to the file it names.
// A target that is not a regular file (a device, a pipe) is written in place.
IoResult writeFileAtomically(const std::string& path, const uint8_t* data, size_t size);

}  // namespace orved
