// Fuzz target: bitmaps and icons through Qt's readers with our size checks; the first byte
// chooses the format, so that one corpus serves both.
#include "fuzz_tracing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    orved::fuzzing::decode(data + 1, size - 1, data[0] & 1 ? "ico" : "bmp");
    return 0;
}
