// Fuzz target: PNG pictures through Qt's reader with our size checks, as the decoding process reads them.
#include "fuzz_tracing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orved::fuzzing::decode(data, size, "png");
    return 0;
}
