// Choosing the decoder by the extension, and reading the file with its size checked first.
#include "files/tracing/tracing_picture.h"

#include <QFileInfo>

#include "files/tracing/jpeg_decoder.h"
#include "files/tracing/metafile_renderer.h"
#include "files/tracing/raster_decoder.h"
#include "files/tracing/svg_renderer.h"
#include "files/tracing/tracing_file.h"
#include "model/surface.h"

namespace orved {

bool isTracingExtension(const QString& extension)
{
    // This list holds the same nine extensions as the format table, compared in lower case.
    static const QStringList known = {"jpg", "jpeg", "bmp", "ico", "emf", "wmf", "png", "gif", "svg"};
    return known.contains(extension.toLower());
}

TracingPicture unknownTracingExtension(const QString& extension)
{
    return TracingPicture::failure(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
}

QString tracingExtension(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

// The extension is matched in lower case. metafileSize is used only by the EMF, WMF and SVG
// renderers; raster formats decode at their own size.
TracingPicture decodeTracingPicture(const QByteArray& data, const QString& extension, QSize metafileSize)
{
    const QString ext = extension.toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return decodeJpeg(data);
    if (ext == QLatin1String("bmp"))
        return decodeRaster(data, "bmp");
    if (ext == QLatin1String("ico"))
        return decodeRaster(data, "ico");
    if (ext == QLatin1String("emf"))
        return renderEmf(data, metafileSize);
    if (ext == QLatin1String("wmf"))
        return renderWmf(data, metafileSize);
    if (ext == QLatin1String("png"))
        return decodeRaster(data, "png");
    if (ext == QLatin1String("gif"))
        return decodeRaster(data, "gif");
    if (ext == QLatin1String("svg"))
        return renderSvg(data, metafileSize);
    return unknownTracingExtension(extension);
}

TracingPicture readTracingPicture(const QString& path, QSize metafileSize)
{
    const QString extension = QFileInfo(path).suffix();
    // An unknown extension is refused before the file is touched.
    if (!isTracingExtension(extension))
        return unknownTracingExtension(extension);
    const TracingFileContent file = readTracingFile(path);
    if (!file.ok())
        return TracingPicture::failure(file.error);
    return decodeTracingPicture(file.data, extension, metafileSize);
}

TracingPicture fitTracingPicture(TracingPicture picture, QSize size, TracingFit fit)
{
    if (!picture.ok())
        return picture;
    // Pictures with alpha become ARGB32 premultiplied, and others become RGB32.
    QImage image = picture.image.convertToFormat(picture.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                 : QImage::Format_RGB32);
    // Stretch fills the size exactly. KeepAspectRatio fits the image inside it, so a 400 × 200
    // image in a 100 × 100 box becomes 100 × 50.
    const Qt::AspectRatioMode aspect = fit == TracingFit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
    if (image.size() != size)
        image = image.scaled(size, aspect, Qt::SmoothTransformation);
    // A null image here, from conversion or scaling, is reported as a lack of memory.
    if (image.isNull())
        return TracingPicture::failure(QStringLiteral("Not enough memory for the picture"));
    picture.image = image;
    return picture;
}

TracingPicture loadTracingPicture(const QString& path)
{
    // The picture is read and then stretched to the square drawing surface, kSurfaceSize on each
    // side.
    const QSize surface(kSurfaceSize, kSurfaceSize);
    return fitTracingPicture(readTracingPicture(path, surface), surface, TracingFit::Stretch);
}

}  // namespace orved
