// Autosave slots held by flock on lock files beside the autosave files.
#include "files/avtosave_slot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "files/autosave.h"

namespace orved {

namespace {

// More editors than this in one folder get an error instead of a slot.
constexpr int kMaxSlots = 64;

std::string lockPath(const std::string& folder, int number)
{
    return folder + "/." + avtoSaveFileName(number) + ".lock";
}

bool sameFile(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

enum class Lock { Taken, Busy, Missing, Failed };

struct LockAttempt {
    Lock outcome = Lock::Failed;
    int fd = -1;
    bool leftByCrash = false;
    int err = 0;
};

// Opens and locks the lock file of one slot, without waiting.
LockAttempt tryLock(const std::string& path, bool create)
{
    // A lock file removed by its holder between our open and our flock is locked in vain:
    // the next editor makes a new one under the same name. So the lock only counts while the
    // name still leads to the file locked; otherwise the attempt starts over.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) {
            if (errno == ENOENT && !create)
                return {Lock::Missing};
            return {Lock::Failed, -1, false, errno};
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK)
                return {Lock::Busy};
            return {Lock::Failed, -1, false, err};
        }
        if (!sameFile(fd, path)) {
            ::close(fd);
            if (!create)
                return {Lock::Missing};
            continue;
        }
        struct stat st {};
        const bool named = ::fstat(fd, &st) == 0 && st.st_size > 0;
        return {Lock::Taken, fd, named};
    }
    return {Lock::Busy};
}

// Writes our process id into the lock file: it marks the slot as in use until a normal end.
// Written before the old content is cut, so a failure keeps the mark of a crashed run.
int markInUse(int fd)
{
    const std::string pid = std::to_string(::getpid()) + "\n";
    const ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
    if (n < 0)
        return errno;
    if (n != static_cast<ssize_t>(pid.size()))
        return ENOSPC;
    return ::ftruncate(fd, static_cast<off_t>(pid.size())) == 0 ? 0 : errno;
}

}  // namespace

std::string avtoSaveFileName(int number)
{
    std::string name = kAvtoSaveFileName;
    if (number <= 1)
        return name;
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "-" + std::to_string(number) + name.substr(dot);
}

std::string currentFolder()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return ".";
    return buffer;
}

IoResult AvtoSaveSlot::claim(const std::string& folder, Claim how)
{
    release();
    const auto take = [&](int number, const LockAttempt& lock) {
        m_fd = lock.fd;
        m_number = number;
        m_folder = folder;
        m_leftByCrash = lock.leftByCrash;
    };
    if (how == Claim::PreferCrashed) {
        // Only lock files that exist can have been left by a crash; none is made here.
        for (int number = 1; number <= kMaxSlots; ++number) {
            const LockAttempt lock = tryLock(lockPath(folder, number), false);
            if (lock.outcome != Lock::Taken)
                continue;
            if (lock.leftByCrash) {
                take(number, lock);
                break;
            }
            ::close(lock.fd);
        }
    }
    int failure = EBUSY;
    for (int number = 1; number <= kMaxSlots && m_fd < 0; ++number) {
        const LockAttempt lock = tryLock(lockPath(folder, number), true);
        if (lock.outcome == Lock::Failed) {
            // Another user's lock file cannot be opened; the next slot may still be free.
            failure = lock.err;
            continue;
        }
        if (lock.outcome != Lock::Taken)
            continue;
        if (lock.leftByCrash) {
            // Its autosave waits for a start that offers it; this run must not write over it.
            ::close(lock.fd);
            continue;
        }
        take(number, lock);
    }
    if (m_fd < 0) {
        m_number = 1;
        m_folder = folder;
        return ioResultFromErrno(failure, true);
    }
    if (const int err = markInUse(m_fd)) {
        // Without the mark a crash could not be told: better no autosave than one that a
        // later run overwrites unasked.
        abandon();
        m_number = 1;
        return ioResultFromErrno(err, true);
    }
    return {};
}

std::string AvtoSaveSlot::fileName() const
{
    return avtoSaveFileName(m_number);
}

void AvtoSaveSlot::release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, and only if the name still leads to our lock file: one
    // deleted by hand and made again belongs to another editor.
    const std::string path = lockPath(m_folder, m_number);
    if (sameFile(m_fd, path))
        ::unlink(path.c_str());
    ::close(m_fd);
    m_fd = -1;
    m_leftByCrash = false;
}

void AvtoSaveSlot::abandon()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    m_leftByCrash = false;
}

}  // namespace orved
