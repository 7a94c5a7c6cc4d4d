// Loading of tracing pictures (JPEG, BMP, ICO, EMF, WMF), chosen by the file's extension.
// Every decoder reports a failure as a message; none of them ends or crashes the program.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "files/tracing/decoded_picture.h"

namespace orved {

// Lower-case extension of a file name without the dot ("" when there is none).
QString tracingExtension(const QString& path);

// Decodes bytes in the format that the extension names. Raster pictures keep their own size;
// metafiles are drawn scaled to metafileSize.
TracingPicture DecodeTracingPicture(const QByteArray& data, const QString& extension, QSize metafileSize);

// Reads and decodes a file, the format chosen by its extension (case-insensitive).
TracingPicture ReadTracingPicture(const QString& path, QSize metafileSize);

// Reads a file and stretches it to kSurfaceSize x kSurfaceSize without keeping the aspect
// ratio, as the drawing surface shows it.
TracingPicture LoadTracingPicture(const QString& path);

}  // namespace orved
