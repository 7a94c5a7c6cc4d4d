// Reading and writing the 2048-byte picture file with POSIX calls.
#include "files/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/atomic_file.h"

namespace orved {

void putPoints(FileImageBytes& image, const Points& x, const Points& y)
{
    std::copy(x.begin(), x.end(), image.begin());
    std::copy(y.begin(), y.end(), image.begin() + kFileYOffset);
}

void takePoints(const FileImageBytes& image, Points& x, Points& y)
{
    std::copy_n(image.begin(), kPointCount, x.begin());
    std::copy_n(image.begin() + kFileYOffset, kPointCount, y.begin());
}

bool pictureFileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

namespace {

// Reads the picture from an open file and closes it.
IoResult readPicture(int fd, FileContent& content)
{
    FileContent buffer{};
    size_t got = 0;
    int err = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            break;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);  // nothing was written, so closing cannot lose anything
    if (err != 0)
        return ioResultFromErrno(err);
    if (got < buffer.size())
        return {kIoReadBeyondEnd};
    content = buffer;
    return {};
}

}  // namespace

IoResult readPictureFile(const std::string& path, FileContent& content)
{
    // O_NONBLOCK: a pipe without a writer reads as empty instead of hanging the editor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return ioResultFromErrno(errno);
    return readPicture(fd, content);
}

IoResult readOwnPictureFile(const std::string& path, FileContent& content)
{
    // The checks are made on the file opened, not on the name, which could change between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0)
        return errno == ELOOP ? IoResult{kIoNotOwnFile} : ioResultFromErrno(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
        ::close(fd);
        return {kIoNotOwnFile};
    }
    return readPicture(fd, content);
}

IoResult writePictureFile(const std::string& path, const FileImageBytes& image)
{
    return writeFileAtomically(path, image.data(), kFileSize);
}

}  // namespace orved
