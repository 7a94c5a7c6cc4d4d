// PNG bytes from the raster drawing.
#include "export/png_picture_encoder.h"

#include <QBuffer>
#include <cerrno>

#include "export/picture_png.h"
#include "io/atomic_file.h"

namespace orved {

std::vector<uint8_t> PngPictureEncoder::encodePng(const Picture& picture, int scale) const
{
    const QByteArray png = picturePng(picture.x, picture.y, scale);
    // The bytes are copied into the vector; a failed encoding gives an empty array and so an empty
    // vector.
    return {png.begin(), png.end()};
}

IoResult writePngFile(const std::string& path, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // An empty buffer after a reported success also counts as failure, so no empty file is ever
    // handed to the write.
    if (!image.save(&buffer, "PNG") || png.isEmpty())
        return ioResultFromErrno(EIO);
    return writeFileAtomically(path, reinterpret_cast<const uint8_t*>(png.constData()),
                               static_cast<size_t>(png.size()));
}

}  // namespace orved
