// Fuzz target: an ILDA file walked for its frames, and each of the first frames read and
// resampled into a 256-point picture, as the import and ovptool do.
#include <cstddef>
#include <cstdint>

#include "ilda/ilda_import.h"
#include "ilda/ilda_reader.h"
#include "io/byte_source.h"

using namespace orved;

namespace {
// Enough frames to reach the palette and format changes of a show, few enough to stay quick.
constexpr size_t kFramesTried = 4;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MemorySource source({data, size});
    const IldaScan scan = scanIlda(source);
    for (size_t i = 0; i < scan.frames.size() && i < kFramesTried; ++i) {
        Points x{};
        Points y{};
        loadIldaFrame(source, scan.frames[i], x, y);
    }
    return 0;
}
