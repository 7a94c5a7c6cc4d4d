// PNG bytes from the raster drawing.
#include "export/png_picture_encoder.h"

#include "export/picture_png.h"

namespace orved {

std::vector<uint8_t> PngPictureEncoder::encodePng(const Picture& picture, int scale) const
{
    const QByteArray png = PicturePng(picture.x, picture.y, scale);
    return {png.begin(), png.end()};
}

}  // namespace orved
