// Writing a whole file so that a failure never leaves it half-written: the data goes to a
// temporary file in the target's folder, which then replaces the target in one rename.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "io/io_error.h"

namespace orved {

// Writes size bytes of data as the file path. On success the file holds exactly them; on
// failure an existing file keeps its old content and no temporary file is left behind.
// An existing file keeps its permissions; a link to an existing file is written through
// to it, while a link that leads nowhere or round in a loop is refused and stays as it is.
// A target that is not a regular file (a device, a pipe) is written in place.
IoResult writeFileAtomically(const std::string& path, const uint8_t* data, size_t size);

// The same for a file that belongs to this program alone (the autosave): only a missing
// file or a regular file of this user is written. A link, a device, a pipe or another
// user's file under that name is refused (kIoNotOwnFile), a folder as any folder is, and
// all are left untouched, so a name planted in a shared folder cannot redirect the write.
IoResult writeOwnFileAtomically(const std::string& path, const uint8_t* data, size_t size);

// Removes the temporary files that writers killed half-way left in folder: only regular
// files of this user with the writers' name pattern, whose writer is no longer running.
// Returns how many were removed.
int removeStaleTemporaryFiles(const std::string& folder);

}  // namespace orved
