// Temporary file, fsync, rename: the POSIX form of a safe save. The temporary file is
// unnamed (O_TMPFILE) while it is written, and gets a name only for the rename, so a
// writer killed meanwhile leaves nothing behind.
#include "io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>

namespace orved {

namespace {

// Temporary names are ".orved-<pid>-XXXXXX", so that a stale one can be told from one
// that a running writer still needs. Older versions wrote ".orved-XXXXXX".
constexpr char kTempPrefix[] = ".orved-";
// A temporary file of the older pattern lives for milliseconds; one this old is stale.
constexpr time_t kOldPatternStaleSeconds = 3600;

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

std::string tempName(const std::string& folder)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = folder + "/" + kTempPrefix + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 6; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name;
}

// An unnamed file in folder (O_TMPFILE); -1 with errno where the filesystem has none.
int openUnnamed(const std::string& folder)
{
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Gives the unnamed file a fresh temporary name in folder, for the rename.
IoResult nameUnnamed(int fd, const std::string& folder, std::string& temp)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = tempName(folder);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return {};
        if (errno != EEXIST)
            return failure(errno, true);
    }
    return failure(EEXIST, true);
}

// A named temporary file where unnamed ones are not available.
int openNamed(const std::string& folder, std::string& temp)
{
    temp = folder + "/" + kTempPrefix + std::to_string(::getpid()) + "-XXXXXX";
    return ::mkostemp(temp.data(), O_CLOEXEC);
}

// The existing regular file at target (st), or none, replaced by data in one rename.
IoResult replaceByRename(const std::string& target, const struct stat* existing, const uint8_t* data, size_t size)
{
    const std::string folder = folderOf(target);
    std::string temp;
    int fd = openUnnamed(folder);
    const bool unnamed = fd >= 0;
    if (!unnamed)
        fd = openNamed(folder, temp);
    if (fd < 0)
        return failure(errno, true);

    IoResult r;
    if (existing && (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid())) {
        // Keeps the owner where the system allows it (root saving a user's file).
        [[maybe_unused]] const int ignored = ::fchown(fd, existing->st_uid, existing->st_gid);
    }
    if (::fchmod(fd, existing ? (existing->st_mode & 07777) : newFileMode()) != 0)
        r = failure(errno);
    if (r.ok())
        r = writeAll(fd, data, size);
    if (r.ok() && ::fsync(fd) != 0)
        r = failure(errno);
    if (r.ok() && unnamed)
        r = nameUnnamed(fd, folder, temp);
    if (::close(fd) != 0 && r.ok())
        r = failure(errno);
    if (r.ok() && ::rename(temp.c_str(), target.c_str()) != 0)
        r = failure(errno);
    if (!r.ok()) {
        if (!temp.empty())
            ::unlink(temp.c_str());
        return r;
    }
    syncFolder(folder);
    return r;
}

// An existing file the user may not write stays as it is, although its folder would let a
// rename replace it.
IoResult checkWritable(const std::string& path)
{
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return failure(errno);
    return {};
}

bool writerIsGone(const std::string& name, const struct stat& st)
{
    // ".orved-<pid>-XXXXXX": the writer is gone when no process has that number.
    const std::string rest = name.substr(sizeof kTempPrefix - 1);
    const auto dash = rest.find('-');
    if (dash != std::string::npos && dash > 0 && rest.size() == dash + 7) {
        char* end = nullptr;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        if (end != rest.c_str() + dash || pid <= 0 || pid > INT_MAX)
            return false;
        return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    }
    // ".orved-XXXXXX" of older versions: no pid to ask, only its age.
    return rest.size() == 6 && std::time(nullptr) - st.st_mtime > kOldPatternStaleSeconds;
}

}  // namespace

IoResult writeFileAtomically(const std::string& path, const uint8_t* data, size_t size)
{
    if (path.empty())
        return {kIoFileNotFound};
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Written through to the file it names; a link that leads nowhere is not replaced by
        // a plain file behind the user's back.
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real)
            return errno == ELOOP    ? IoResult{kIoLinkLoop}
                   : errno == ENOENT ? IoResult{kIoDanglingLink}
                                     : failure(errno);
        target = real;
        std::free(real);
    }
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return failure(EISDIR);
        if (!S_ISREG(st.st_mode))
            return writeInPlace(target, data, size);
        if (const IoResult r = checkWritable(target); !r.ok())
            return r;
    }
    return replaceByRename(target, exists ? &st : nullptr, data, size);
}

IoResult writeOwnFileAtomically(const std::string& path, const uint8_t* data, size_t size)
{
    if (path.empty())
        return {kIoFileNotFound};
    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists) {
        // Never followed, never replaced: the rename below replaces a name, not what a link
        // names, so a link swapped in after this check is replaced itself, its target kept.
        if (S_ISDIR(st.st_mode))
            return failure(EISDIR);
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            return {kIoNotOwnFile};
        if (const IoResult r = checkWritable(path); !r.ok())
            return r;
    }
    return replaceByRename(path, exists ? &st : nullptr, data, size);
}

int removeStaleTemporaryFiles(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind(kTempPrefix, 0) != 0)
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (writerIsGone(name, st) && ::unlinkat(::dirfd(dir), name.c_str(), 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace orved
