// Temporary file, fsync, rename: the POSIX form of a safe save.
#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace orved {

namespace {

IoResult failure(int err, bool creating = false)
{
    return ioResultFromErrno(err, creating);
}

// Writes all of data to fd; a write that makes no progress counts as a full disk.
IoResult writeAll(int fd, const uint8_t* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        if (n == 0)
            return {kIoDiskFull};
        done += static_cast<size_t>(n);
    }
    return {};
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Devices and pipes cannot be replaced by a rename; they are written directly. O_NONBLOCK
// keeps a pipe without a reader from hanging the editor.
IoResult writeInPlace(const std::string& path, const uint8_t* data, size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failure(errno);
    IoResult r = writeAll(fd, data, size);
    if (::close(fd) != 0 && r.ok())
        r = failure(errno);
    return r;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const std::string& folder)
{
    // Makes the rename itself durable; a folder that cannot be synced loses nothing now.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

IoResult writeFileAtomically(const std::string& path, const uint8_t* data, size_t size)
{
    if (path.empty())
        return {kIoFileNotFound};
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return failure(EISDIR);
        if (!S_ISREG(st.st_mode))
            return writeInPlace(target, data, size);
        // A file the user may not write stays as it is, although its folder would let a
        // rename replace it.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return failure(errno);
    }

    const std::string folder = folderOf(target);
    std::string temp = folder + "/.orved-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(errno, true);

    IoResult r;
    if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
        // Keeps the owner where the system allows it (root saving a user's file).
        [[maybe_unused]] const int ignored = ::fchown(fd, st.st_uid, st.st_gid);
    }
    if (::fchmod(fd, exists ? (st.st_mode & 07777) : newFileMode()) != 0)
        r = failure(errno);
    if (r.ok())
        r = writeAll(fd, data, size);
    if (r.ok() && ::fsync(fd) != 0)
        r = failure(errno);
    if (::close(fd) != 0 && r.ok())
        r = failure(errno);
    if (r.ok() && ::rename(temp.c_str(), target.c_str()) != 0)
        r = failure(errno);
    if (!r.ok()) {
        ::unlink(temp.c_str());
        return r;
    }
    syncFolder(folder);
    return r;
}

}  // namespace orved
