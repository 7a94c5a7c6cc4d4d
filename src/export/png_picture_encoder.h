// The raster encoder that the core's encoder table is handed: the PNG drawing of QtGui.
#pragma once

#include "files/picture_encoders.h"

namespace orved {

class PngPictureEncoder : public PngEncoder {
public:
    std::vector<uint8_t> encodePng(const Picture& picture, int scale) const override;
};

}  // namespace orved
