// Bitmaps, icons, PNG and GIF through Qt's image readers, with their sizes checked before
// decoding.
#pragma once

#include "files/tracing/tracing_picture.h"

namespace orved {

// format is "bmp", "ico", "png" or "gif"; the content must be of that format. Of the images
// in an icon the largest is taken, of an animated GIF the first frame.
TracingPicture decodeRaster(const QByteArray& data, const QByteArray& format);

// A device-independent bitmap as metafile records hold it (no file header), decoded by Qt's
// bitmap reader after a file header is put in front; null when it is damaged or too large.
QImage decodeDib(const unsigned char* dib, long length);

}  // namespace orved
