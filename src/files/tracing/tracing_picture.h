// Loading of tracing pictures (JPEG, BMP, ICO, EMF, WMF, PNG, GIF, SVG), chosen by the file's
// extension. Every decoder reports a failure as a message; the editor still runs them in a
// child process (tracing_decode_job.h), since the libraries beneath them cannot be trusted
// with its own.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "files/tracing/decoded_picture.h"

namespace orved {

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
TracingPicture fitTracingPicture(TracingPicture picture, QSize size, TracingFit fit);

// Decodes bytes in the format that the extension names. Raster pictures keep their own size;
// metafiles and SVG drawings are drawn scaled to metafileSize.
TracingPicture decodeTracingPicture(const QByteArray& data, const QString& extension, QSize metafileSize);

// These decode in the calling process (orved-decode, the tests, the fuzz targets).

// Reads and decodes a file, the format chosen by its extension (case-insensitive).
TracingPicture readTracingPicture(const QString& path, QSize metafileSize);

// Reads a file and stretches it to kSurfaceSize x kSurfaceSize without keeping the aspect
// ratio, as the drawing surface shows it.
TracingPicture loadTracingPicture(const QString& path);

}  // namespace orved
