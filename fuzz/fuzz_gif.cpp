// Fuzz target: GIF pictures, one frame or many, through Qt's reader with our size checks, as the decoding process reads
// them.
#include "fuzz_tracing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orved::fuzzing::decode(data, size, "gif");
    return 0;
}
