// What every tracing-picture decoder gives back: the image or the reason there is none,
// and the limits that keep a hostile file from exhausting memory.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace orved {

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

}  // namespace orved
