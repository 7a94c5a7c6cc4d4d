// Shared part of the tracing-picture fuzz targets: the decoders run in this process here,
// so that the sanitizers see them, with a QGuiApplication for the fonts and painters.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "decode/picture_decoders.h"

namespace orved::fuzzing {

// Side of the image metafiles are drawn into: small, so that the drawing stays quick.
inline constexpr int kFuzzImageSide = 64;

inline void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// Decodes data as the given extension; every outcome is a picture or a message.
inline void decode(const uint8_t* data, size_t size, const char* extension)
{
    ensureGuiApplication();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TracingPicture picture =
        decodePicture(bytes, QString::fromLatin1(extension), QSize(kFuzzImageSide, kFuzzImageSide));
    if (picture.ok() == !picture.error.isEmpty())
        __builtin_trap();
}

}  // namespace orved::fuzzing
