// Fuzz target: a picture file read as the editor and ovptool read it, from a real file
// descriptor, then measured as `ovptool info` measures it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/picture_file.h"
#include "model/picture_stats.h"

using namespace orved;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = ::memfd_create("fuzz.ovp", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
        FileContent content{};
        if (readPictureFile("/proc/self/fd/" + std::to_string(fd), content).ok()) {
            FileImageBytes image{};
            std::copy(content.begin(), content.end(), image.begin());
            Points x{};
            Points y{};
            takePoints(image, x, y);
            [[maybe_unused]] const PictureStats stats = measurePicture(x, y);
        }
    }
    ::close(fd);
    return 0;
}
