// An outside file opened for reading the safe way: read-only, never waiting on a pipe, its
// kind checked on the open descriptor (never on the name, which can change meanwhile), and
// read through interrupted calls. Every reader of files the user names goes through here.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace orved {

class SafeFile {
public:
    enum class Kind {
        Any,      // whatever the name opens; a folder or a pipe then fails or reads as empty
        Regular,  // a regular file only
        Own,      // a regular file of this user with no other name, opened without following a link
    };

    // Opened read-only; ok() tells whether it worked, and if not, error() or refused() why.
    SafeFile(const std::string& path, Kind kind);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    bool ok() const { return m_fd >= 0; }
    // The system's error number when the open (or the check) failed; 0 when refused.
    int error() const { return m_error; }
    // There is something of that name, but not of the kind asked for.
    bool refused() const { return m_refused; }
    // What was refused is a folder.
    bool folder() const { return m_folder; }
    // The size when opened (0 for anything but a regular file).
    uint64_t size() const { return m_size; }
    // What was opened is a regular file, so it can be read at any offset.
    bool regular() const { return m_regular; }

    // n bytes from offset; false when they are not all there or the read failed.
    bool readAt(uint64_t offset, void* dst, size_t n) const;
    // Up to n bytes from where the last read ended, fewer only at the end of the file:
    // the bytes read, or -1 with the system's error number in *error.
    ssize_t read(void* dst, size_t n, int* error);

private:
    int m_fd = -1;
    int m_error = 0;
    bool m_refused = false;
    bool m_folder = false;
    bool m_regular = false;
    uint64_t m_size = 0;
};

}  // namespace orved
