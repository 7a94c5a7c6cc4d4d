// Autosave slots held by flock on lock files beside the autosave files.
#include "files/avtosave_slot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "files/autosave.h"

namespace orved {

namespace {

// More editors than this in one folder get an error instead of a slot.
constexpr int kMaxSlots = 64;

std::string lockPath(const std::string& folder, int number)
{
    return folder + "/" + avtoSaveLockName(number);
}

bool sameFile(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Ours: a regular file of this user with no other name. A link, a pipe, a device, another
// user's file, or a second name of some file is not, whoever put it there.
bool isOwnFile(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

// The autosave name of a slot may be written: nothing is there yet, or a file of ours.
bool avtoSaveNameIsFree(const std::string& folder, int number)
{
    struct stat st {};
    if (::lstat((folder + "/" + avtoSaveFileName(number)).c_str(), &st) != 0)
        return errno == ENOENT;
    return isOwnFile(st);
}

enum class Lock { Taken, Busy, Missing, Foreign, Failed };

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
        // No link is followed, and a pipe or device opened by mistake neither blocks nor
        // becomes the controlling terminal; fstat then tells whether the file is ours.
        const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (create ? O_CREAT : 0);
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) {
            const int err = errno;
            if (err == ENOENT && !create)
                return {Lock::Missing};
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0)
                return {Lock::Foreign};  // a link, or a file we may not open
            return {Lock::Failed, -1, false, err};
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !isOwnFile(st)) {
            ::close(fd);
            return {Lock::Foreign};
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
        return {Lock::Taken, fd, st.st_size > 0};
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

// Lets go of an unmarked lock file taken but not used: it goes, as at a normal end.
void dropLock(int fd, const std::string& path)
{
    if (sameFile(fd, path))
        ::unlink(path.c_str());
    ::close(fd);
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

std::string avtoSaveLockName(int number)
{
    // Appended step by step: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string name = ".";
    name += avtoSaveFileName(number);
    name += ".lock";
    return name;
}

std::string currentFolder()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return ".";
    return buffer;
}

AvtoSaveSlot& AvtoSaveSlot::operator=(AvtoSaveSlot&& other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_number = other.m_number;
        m_folder = std::move(other.m_folder);
        m_leftByCrash = std::exchange(other.m_leftByCrash, false);
        m_foreign = std::move(other.m_foreign);
        m_foreignTold = other.m_foreignTold;
        m_waitsForRecovery = other.m_waitsForRecovery;
    }
    return *this;
}

IoResult AvtoSaveSlot::claim(const std::string& folder)
{
    release();
    m_foreign.clear();
    int failure = EBUSY;
    for (int number = 1; number <= kMaxSlots && m_fd < 0; ++number) {
        const std::string lock = lockPath(folder, number);
        const LockAttempt attempt = tryLock(lock, true);
        if (attempt.outcome == Lock::Failed) {
            failure = attempt.err;
            continue;
        }
        if (attempt.outcome == Lock::Foreign) {
            m_foreign.push_back(avtoSaveLockName(number));
            continue;
        }
        if (attempt.outcome != Lock::Taken)
            continue;
        if (attempt.leftByCrash) {
            // Its autosave waits for a start that offers it; this run must not write over it.
            if (!avtoSaveNameIsFree(folder, number))
                m_foreign.push_back(avtoSaveFileName(number));
            ::close(attempt.fd);
            continue;
        }
        if (!avtoSaveNameIsFree(folder, number)) {
            m_foreign.push_back(avtoSaveFileName(number));
            dropLock(attempt.fd, lock);
            continue;
        }
        m_fd = attempt.fd;
        m_number = number;
    }
    m_folder = folder;
    if (m_fd < 0) {
        m_number = 1;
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

std::vector<AvtoSaveSlot> crashedSlots(const std::string& folder)
{
    std::vector<AvtoSaveSlot> found;
    // Only lock files that exist can have been left by a crash; none is made here.
    for (int number = 1; number <= kMaxSlots; ++number) {
        const LockAttempt attempt = tryLock(lockPath(folder, number), false);
        if (attempt.outcome != Lock::Taken)
            continue;
        if (!attempt.leftByCrash || !avtoSaveNameIsFree(folder, number)) {
            // Not a crash, or nothing of ours to give back: a slot for a claim to settle.
            ::close(attempt.fd);
            continue;
        }
        AvtoSaveSlot slot;
        slot.m_fd = attempt.fd;
        slot.m_number = number;
        slot.m_folder = folder;
        slot.m_leftByCrash = true;
        found.push_back(std::move(slot));
    }
    return found;
}

std::string AvtoSaveSlot::fileName() const
{
    return avtoSaveFileName(m_number);
}

std::vector<std::string> AvtoSaveSlot::foreignNamesToTell()
{
    if (m_foreignTold || m_foreign.empty())
        return {};
    m_foreignTold = true;
    return m_foreign;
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
