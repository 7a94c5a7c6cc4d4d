// Reading and writing the 2048-byte picture file with POSIX calls.
#include "files/picture_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "io/atomic_file.h"
#include "io/safe_file.h"

namespace orved {

// The x array fills the image from byte 0 and the y array from kFileYOffset. Each array's own
// length sets how many bytes are written, and every other byte keeps its value.
void putPoints(FileImageBytes& image, const Points& x, const Points& y)
{
    std::copy(x.begin(), x.end(), image.begin());
    std::copy(y.begin(), y.end(), image.begin() + kFileYOffset);
}

void takePoints(const FileImageBytes& image, Points& x, Points& y)
{
    // copy_n takes exactly kPointCount bytes from each half, whatever else the image holds.
    std::copy_n(image.begin(), kPointCount, x.begin());
    std::copy_n(image.begin() + kFileYOffset, kPointCount, y.begin());
}

bool pictureFileExists(const std::string& path)
{
    struct stat st {};
    // An empty path is refused without calling stat. Because stat follows links, a link to a file
    // counts. A stat failure of any kind gives false, as a folder does.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

IoResult readFileStart(SafeFile& file, FileContent& content, size_t& got)
{
    int err = 0;
    const ssize_t n = file.read(content.data(), content.size(), &err);
    // A negative count marks a failed read. got is set to 0 so that no negative value is cast to
    // size_t.
    got = n < 0 ? 0 : static_cast<size_t>(n);
    return n < 0 ? ioResultFromErrno(err) : IoResult{};
}

IoResult wholePicture(size_t got)
{
    // The buffer holds kFileSize bytes, so got can be at most that. Any shortfall means the file
    // ends before a whole picture.
    return got < static_cast<size_t>(kFileSize) ? IoResult{kIoReadBeyondEnd} : IoResult{};
}

namespace {

// Reads the picture from the start of an open file.
IoResult readPicture(SafeFile& file, FileContent& content)
{
    // The read goes into a local buffer. content is therefore left untouched by a failed or short
    // read.
    FileContent buffer{};
    size_t got = 0;
    IoResult r = readFileStart(file, buffer, got);
    if (r.ok())
        r = wholePicture(got);
    if (r.ok())
        content = buffer;
    return r;
}

}  // namespace

IoResult readPictureFile(const std::string& path, FileContent& content)
{
    // Any kind of file: a pipe without a writer reads as empty instead of hanging the editor.
    SafeFile file(path, SafeFile::Kind::Any);
    if (!file.ok())
        return ioResultFromErrno(file.error());
    return readPicture(file, content);
}

IoResult readOwnPictureFile(const std::string& path, FileContent& content)
{
    SafeFile file(path, SafeFile::Kind::Own);
    // A refused file has its own code and no errno, so this is checked before ok().
    if (file.refused())
        return {kIoNotOwnFile};
    if (!file.ok())
        return ioResultFromErrno(file.error());
    return readPicture(file, content);
}

IoResult writePictureFile(const std::string& path, const FileImageBytes& image)
{
    // Only the first kFileSize bytes of the image are written.
    return writeFileAtomically(path, image.data(), kFileSize);
}

}  // namespace orved
