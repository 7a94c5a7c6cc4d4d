// JPEG decoding through libjpeg, with every decoder error turned into a message.
#pragma once

#include "files/tracing/tracing_picture.h"

namespace orved {

// Decodes a JPEG image. Large images are decoded at a reduced scale (1/2, 1/4 or 1/8) as
// long as the result still covers the drawing surface. A stream cut short after its image
// data began gives what was decoded up to there.
TracingPicture decodeJpeg(const QByteArray& data);

}  // namespace orved
