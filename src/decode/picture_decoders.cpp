// One decoder for each format of the table, and reading the file with its size checked first.
#include "decode/picture_decoders.h"

#include <QFileInfo>

#include "decode/metafile_renderer.h"
#include "decode/raster_decoder.h"
#include "decode/svg_renderer.h"
#include "files/tracing/jpeg_decoder.h"
#include "files/tracing/tracing_file.h"
#include "files/tracing/tracing_formats.h"
#include "model/surface.h"

namespace orved {

namespace {

// Only EMF, WMF and SVG use metafileSize; the raster decoders and JPEG return the picture at its
// own size.
TracingPicture decodeAs(TracingFormat format, const QByteArray& data, QSize metafileSize)
{
    // No default: a format added to the table without its decoder fails to build.
    switch (format) {
        case TracingFormat::Jpeg:
            return decodeJpeg(data);
        case TracingFormat::Bmp:
            return decodeRaster(data, "bmp");
        case TracingFormat::Ico:
            return decodeRaster(data, "ico");
        case TracingFormat::Emf:
            return renderEmf(data, metafileSize);
        case TracingFormat::Wmf:
            return renderWmf(data, metafileSize);
        case TracingFormat::Png:
            return decodeRaster(data, "png");
        case TracingFormat::Gif:
            return decodeRaster(data, "gif");
        case TracingFormat::Svg:
            return renderSvg(data, metafileSize);
    }
    // Reached only if format holds a value outside the enumerators.
    return TracingPicture::failure(QStringLiteral("Неизвестный формат картинки"));
}

}  // namespace

// The extension alone selects the decoder, and the bytes are not sniffed. An unknown extension
// returns unknownTracingExtension's picture without reading data.
TracingPicture decodePicture(const QByteArray& data, const QString& extension, QSize metafileSize)
{
    const std::optional<TracingFormat> format = tracingFormatOf(extension);
    if (!format)
        return unknownTracingExtension(extension);
    return decodeAs(*format, data, metafileSize);
}

// A read error passes through as the failure message; otherwise the path's suffix, such as "emf"
// for "scan.emf", picks the decoder.
TracingPicture readTracingPicture(const QString& path, QSize metafileSize)
{
    const TracingFileContent file = readTracingPictureFile(path);
    if (!file.ok())
        return TracingPicture::failure(file.error);
    return decodePicture(file.data, QFileInfo(path).suffix(), metafileSize);
}

// A failed picture is returned unchanged. Otherwise the image becomes premultiplied ARGB if it has
// alpha, or RGB32 if not. It is scaled only when its size differs, and with KeepAspectRatio a 200
// by 100 image fitted into 256 by 256 becomes 256 by 128.
TracingPicture fitTracingPicture(TracingPicture picture, QSize size, TracingFit fit)
{
    if (!picture.ok())
        return picture;
    QImage image = picture.image.convertToFormat(picture.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                 : QImage::Format_RGB32);
    const Qt::AspectRatioMode aspect = fit == TracingFit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
    if (image.size() != size)
        image = image.scaled(size, aspect, Qt::SmoothTransformation);
    // A null result, from conversion or scaling, is reported as a lack of memory.
    if (image.isNull())
        return TracingPicture::failure(QStringLiteral("Для картинки не хватило памяти"));
    picture.image = image;
    return picture;
}

TracingPicture loadTracingPicture(const QString& path)
{
    // The same square surface size is used both for drawing metafiles and for the stretch, so a
    // metafile already drawn at that size is not scaled again.
    const QSize surface(kSurfaceSize, kSurfaceSize);
    return fitTracingPicture(readTracingPicture(path, surface), surface, TracingFit::Stretch);
}

}  // namespace orved
