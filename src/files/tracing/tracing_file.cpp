// Tracing-picture files read through the safe reader of outside files.
#include "files/tracing/tracing_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "files/tracing/tracing_formats.h"
#include "files/tracing/tracing_picture.h"
#include "io/safe_file.h"

namespace orved {

namespace {

TracingFileContent failure(const QString& message)
{
    return {QByteArray(), message};
}

TracingFileContent cannotOpen(const QString& path, int err)
{
    return failure(
        QStringLiteral("Не удалось открыть файл «%1». %2").arg(path, QString::fromLocal8Bit(std::strerror(err))));
}

TracingFileContent tooLarge(qint64 size)
{
    return failure(QStringLiteral("Файл картинки слишком велик (%1 байт)").arg(size));
}

}  // namespace

TracingFileContent readTracingFile(const QString& path)
{
    // Kind::Regular makes the reader refuse pipes, devices and folders, which then show as
    // refused().
    SafeFile file(QFile::encodeName(path).toStdString(), SafeFile::Kind::Regular);
    if (file.refused())
        return failure(QStringLiteral("Не удалось прочитать картинку: «%1» — не обычный файл").arg(path));
    if (!file.ok())
        return cannotOpen(path, file.error());
    // The size reported at opening is checked before any byte is read.
    if (file.size() > static_cast<uint64_t>(kMaxTracingFileBytes))
        return tooLarge(static_cast<qint64>(file.size()));
    QByteArray data;
    data.resize(static_cast<qsizetype>(file.size()));
    qsizetype got = 0;
    // Reads until the end even when the file grew meanwhile, up to the limit plus one byte.
    while (true) {
        // When the buffer is full, it grows by 64 KiB up to the limit plus one byte. Filling that
        // one extra byte proves the file is over the limit.
        if (got == data.size()) {
            if (data.size() > kMaxTracingFileBytes)
                return tooLarge(data.size());
            data.resize(std::min<qsizetype>(data.size() + 64 * 1024, kMaxTracingFileBytes + 1));
        }
        int err = 0;
        const ssize_t n = file.read(data.data() + got, static_cast<size_t>(data.size() - got), &err);
        if (n < 0)
            return cannotOpen(path, err);
        got += n;
        // A read that leaves room in the buffer marks the end of the file.
        if (got < data.size())
            break;  // the end of the file
    }
    // The buffer is cut back to the bytes actually read, for a file that shrank or grew while
    // being read.
    data.truncate(got);
    return {data, QString()};
}

TracingFileContent readTracingPictureFile(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    if (!tracingFormatOf(extension))
        return failure(unknownTracingExtension(extension).error);
    return readTracingFile(path);
}

}  // namespace orved
