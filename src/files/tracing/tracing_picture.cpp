// Tracing-picture decoders.
#include "files/tracing/tracing_picture.h"
