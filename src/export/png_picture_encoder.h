// The raster encoder that the core's encoder table is handed (the PNG drawing of QtGui),
// and the write of any other image as a PNG file through the same atomic write.
#pragma once

#include <QImage>
#include <string>

#include "files/picture_encoders.h"
#include "io/io_error.h"

namespace orved {

class PngPictureEncoder : public PngEncoder {
public:
    std::vector<uint8_t> encodePng(const Picture& picture, int scale) const override;
};

// Writes the image as a PNG file, whole or not at all; a failed encoding reports EIO.
IoResult writePngFile(const std::string& path, const QImage& image);

}  // namespace orved
