// Tracing-picture files read with POSIX calls, as the other readers of outside files do.
#include "files/tracing/tracing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "files/tracing/tracing_formats.h"
#include "files/tracing/tracing_picture.h"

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

// Closes the descriptor however the read ends.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

}  // namespace

TracingFileContent readTracingFile(const QString& path)
{
    // O_NONBLOCK: a fifo without a writer must not hang the editor; it is refused below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return cannotOpen(path, errno);
    const FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return cannotOpen(path, errno);
    if (!S_ISREG(st.st_mode))
        return failure(QStringLiteral("Не удалось прочитать картинку: «%1» — не обычный файл").arg(path));
    if (st.st_size > kMaxTracingFileBytes)
        return tooLarge(st.st_size);
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.st_size));
    qsizetype got = 0;
    // Reads until the end even when the file grew meanwhile, up to the limit plus one byte.
    while (true) {
        if (got == data.size()) {
            if (data.size() > kMaxTracingFileBytes)
                return tooLarge(data.size());
            data.resize(std::min<qsizetype>(data.size() + 64 * 1024, kMaxTracingFileBytes + 1));
        }
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return cannotOpen(path, errno);
        if (n == 0)
            break;
        got += n;
    }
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
