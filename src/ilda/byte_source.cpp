// Positioned reads with POSIX calls.
#include "ilda/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orved {

bool MemorySource::read(uint64_t offset, void* dst, size_t n) const
{
    if (offset > m_bytes.size() || n > m_bytes.size() - offset)
        return false;
    if (n > 0)
        std::memcpy(dst, m_bytes.data() + offset, n);
    return true;
}

FileSource::~FileSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<FileSource> FileSource::open(const std::string& path, int* error)
{
    *error = 0;
    // O_NONBLOCK: a fifo without a writer must not hang the caller; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = errno;
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileSource>(new FileSource(fd, static_cast<uint64_t>(st.st_size)));
}

bool FileSource::read(uint64_t offset, void* dst, size_t n) const
{
    if (offset > m_size || n > m_size - offset)
        return false;
    auto* out = static_cast<uint8_t*>(dst);
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(m_fd, out + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;  // an error, or the file shrank under us
        got += static_cast<size_t>(r);
    }
    return true;
}

}  // namespace orved
