// Loading of tracing pictures (JPEG, BMP, ICO, EMF, WMF, PNG, GIF, SVG), chosen by the file's
// extension. Every decoder reports a failure as a message; the editor still runs them in a
// child process (tracing_decode_job.h), since the libraries beneath them cannot be trusted
// with its own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace orved {

// Side of the square the tracing picture is stretched to (the drawing surface).
inline constexpr int kTracingSize = 512;
// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxTracingFileBytes = 128LL * 1024 * 1024;
// Raster pictures with more pixels than this are refused before their pixels are allocated.
inline constexpr qint64 kMaxTracingPixels = 40LL * 1000 * 1000;

// A decoded picture, or the reason why there is none.
struct TracingPicture {
    QImage image;     // null on failure
    QSize pixelSize;  // the picture's own size: raster pixels, or the metafile's frame
    QString error;    // set on failure

    bool ok() const { return !image.isNull(); }
    static TracingPicture failure(const QString& message) { return {QImage(), QSize(), message}; }
};

// Lower-case extension of a file name without the dot ("" when there is none).
QString tracingExtension(const QString& path);

// True when the extension (any case) names a format that can be decoded.
bool isTracingExtension(const QString& extension);

// The failure for a file whose extension names no known format.
TracingPicture unknownTracingExtension(const QString& extension);

// How a decoded picture is brought to the size asked for.
enum class TracingFit {
    Stretch,     // fills it exactly, the aspect ratio not kept (the drawing surface)
    KeepAspect,  // fits inside it with the aspect ratio kept (the dialog's preview)
};

// The picture brought to size as fit says, in a format the surface draws quickly.
TracingPicture FitTracingPicture(TracingPicture picture, QSize size, TracingFit fit);

// Decodes bytes in the format that the extension names. Raster pictures keep their own size;
// metafiles and SVG drawings are drawn scaled to metafileSize.
TracingPicture DecodeTracingPicture(const QByteArray& data, const QString& extension, QSize metafileSize);

// These decode in the calling process (orved-decode, the tests, the fuzz targets).

// Reads and decodes a file, the format chosen by its extension (case-insensitive).
TracingPicture ReadTracingPicture(const QString& path, QSize metafileSize);

// Reads a file and stretches it to kTracingSize x kTracingSize without keeping the aspect
// ratio, as the drawing surface shows it.
TracingPicture LoadTracingPicture(const QString& path);

}  // namespace orved
