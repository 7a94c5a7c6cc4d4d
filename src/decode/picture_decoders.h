// The decoders of tracing pictures (JPEG, BMP, ICO, EMF, WMF, PNG, GIF, SVG), chosen through
// the format table. They run in the calling process: orved-decode, the tests and the fuzz
// targets link them, the editor never does (it asks orved-decode, tracing_decode_job.h),
// since the libraries beneath them cannot be trusted with its own.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "files/tracing/decode_protocol.h"
#include "files/tracing/tracing_picture.h"

namespace orved {

// Decodes bytes in the format that the extension names (any case). Raster pictures keep
// their own size; metafiles and SVG drawings are drawn scaled to metafileSize.
TracingPicture decodePicture(const QByteArray& data, const QString& extension, QSize metafileSize);

// The picture brought to size as fit says, in a format the surface draws quickly.
TracingPicture fitTracingPicture(TracingPicture picture, QSize size, TracingFit fit);

// Reads and decodes a file, the format chosen by its extension (case-insensitive).
TracingPicture readTracingPicture(const QString& path, QSize metafileSize);

// Reads a file and stretches it to kSurfaceSize x kSurfaceSize without keeping the aspect
// ratio, as the drawing surface shows it.
TracingPicture loadTracingPicture(const QString& path);

}  // namespace orved
