// Fuzz target: SVG tracing pictures through their check and Qt's renderer, drawn at the fuzz size, as the decoding
// process reads them.
#include "fuzz_tracing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orved::fuzzing::decode(data, size, "svg");
    return 0;
}
