// Opening, checking and reading with POSIX calls.
#include "io/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orved {

SafeFile::SafeFile(const std::string& path, Kind kind)
{
    // O_NONBLOCK: a pipe without a writer must not hang the editor; it is refused below or
    // reads as empty. O_NOCTTY: a terminal named as a file never becomes ours.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (kind == Kind::Own)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        m_error = errno;
        // A link where the program's own file should be: someone else put it there.
        m_refused = kind == Kind::Own && m_error == ELOOP;
        if (m_refused)
            m_error = 0;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        m_error = errno;
        ::close(fd);
        return;
    }
    m_regular = S_ISREG(st.st_mode);
    if (kind != Kind::Any) {
        m_folder = S_ISDIR(st.st_mode);
        m_refused = !m_regular || (kind == Kind::Own && (st.st_uid != ::geteuid() || st.st_nlink != 1));
        if (m_refused) {
            ::close(fd);
            return;
        }
    }
    // Any kind may be a regular file, which a reader may then also read at an offset.
    if (m_regular)
        m_size = static_cast<uint64_t>(st.st_size);
    m_fd = fd;
}

SafeFile::~SafeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);  // nothing was written, so closing cannot lose anything
}

bool SafeFile::readAt(uint64_t offset, void* dst, size_t n) const
{
    if (m_fd < 0 || offset > m_size || n > m_size - offset)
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

ssize_t SafeFile::read(void* dst, size_t n, int* error)
{
    *error = 0;
    if (m_fd < 0) {
        *error = EBADF;
        return -1;
    }
    auto* out = static_cast<uint8_t*>(dst);
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(m_fd, out + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            *error = errno;
            return -1;
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace orved
