// Fuzz target: EMF tracing pictures through their decoder.
#include "fuzz_tracing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orved::fuzzing::decode(data, size, "emf");
    return 0;
}
