// Choosing the decoder by the extension, and reading the file with its size checked first.
#include "files/tracing/tracing_picture.h"

#include <QFile>
#include <QFileInfo>

#include "files/tracing/jpeg_decoder.h"
#include "files/tracing/metafile_renderer.h"
#include "files/tracing/raster_decoder.h"
#include "files/tracing/svg_renderer.h"

namespace orved {

namespace {

bool isKnownExtension(const QString& ext)
{
    static const QStringList known = {"jpg", "jpeg", "bmp", "ico", "emf", "wmf", "png", "gif", "svg"};
    return known.contains(ext.toLower());
}

TracingPicture unknownExtension(const QString& extension)
{
    return TracingPicture::failure(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
}

}  // namespace

QString tracingExtension(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

TracingPicture DecodeTracingPicture(const QByteArray& data, const QString& extension, QSize metafileSize)
{
    const QString ext = extension.toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return DecodeJpeg(data);
    if (ext == QLatin1String("bmp"))
        return DecodeRaster(data, "bmp");
    if (ext == QLatin1String("ico"))
        return DecodeRaster(data, "ico");
    if (ext == QLatin1String("emf"))
        return RenderEmf(data, metafileSize);
    if (ext == QLatin1String("wmf"))
        return RenderWmf(data, metafileSize);
    if (ext == QLatin1String("png"))
        return DecodeRaster(data, "png");
    if (ext == QLatin1String("gif"))
        return DecodeRaster(data, "gif");
    if (ext == QLatin1String("svg"))
        return RenderSvg(data, metafileSize);
    return unknownExtension(extension);
}

TracingPicture ReadTracingPicture(const QString& path, QSize metafileSize)
{
    const QString extension = QFileInfo(path).suffix();
    // An unknown extension is refused before the file is touched.
    if (!isKnownExtension(extension))
        return unknownExtension(extension);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TracingPicture::failure(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    if (file.size() > kMaxTracingFileBytes)
        return TracingPicture::failure(
            QStringLiteral("The picture file is too large to load (%1 bytes)").arg(file.size()));
    const QByteArray data = file.read(kMaxTracingFileBytes + 1);
    if (data.size() > kMaxTracingFileBytes)
        return TracingPicture::failure(
            QStringLiteral("The picture file is too large to load (%1 bytes)").arg(data.size()));
    return DecodeTracingPicture(data, extension, metafileSize);
}

TracingPicture LoadTracingPicture(const QString& path)
{
    const QSize surface(kTracingSize, kTracingSize);
    TracingPicture picture = ReadTracingPicture(path, surface);
    if (!picture.ok())
        return picture;
    QImage image = picture.image.convertToFormat(picture.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                 : QImage::Format_RGB32);
    if (image.size() != surface)
        image = image.scaled(surface, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return TracingPicture::failure(QStringLiteral("Not enough memory for the picture"));
    picture.image = image;
    return picture;
}

}  // namespace orved
