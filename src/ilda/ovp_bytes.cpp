// Building and reading .ovp pictures.
#include "ilda/ovp_bytes.h"

#include <algorithm>
#include <cerrno>

#include "ilda/byte_source.h"

namespace orved {

namespace {
constexpr size_t kYOffset = 1024;
}

OvpBytes MakeOvpBytes(const Points& x, const Points& y)
{
    OvpBytes b;
    // Every byte outside the two point blocks stays 127.
    b.fill(127);
    std::copy(x.begin(), x.end(), b.begin());
    std::copy(y.begin(), y.end(), b.begin() + kYOffset);
    return b;
}

int ReadOvpPicture(const std::string& path, Points& x, Points& y)
{
    int err = 0;
    auto src = FileSource::open(path, &err);
    if (!src)
        return err;
    OvpBytes b;
    // A file shorter than a picture is refused; a longer file is accepted, and only its first
    // bytes are read.
    if (src->size() < b.size())
        return EILSEQ;
    if (!src->read(0, b.data(), b.size()))
        return EIO;
    // Only the point blocks are taken; the filler bytes are ignored.
    std::copy_n(b.begin(), kPointCount, x.begin());
    std::copy_n(b.begin() + kYOffset, kPointCount, y.begin());
    return 0;
}

}  // namespace orved
