// orved-decode: decodes one tracing picture, or makes one SVG drawing into strokes, for the
// editor in a process of its own, so that a damaged or hostile file can at worst end this
// process. The request's arguments and exit statuses are those of decode_protocol.h.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "decode/address_sanitizer.h"
#include "decode/picture_decoders.h"
#include "decode/sandbox.h"
#include "files/tracing/decode_protocol.h"
#include "files/tracing/decode_reply.h"
#include "model/surface.h"
#include "vector/svg_drawing.h"

using namespace orved;

namespace {

// What one picture may take. The editor waits at most a little longer than the CPU limit.
constexpr rlim_t kAddressSpace = 1024ull * 1024 * 1024;
constexpr rlim_t kCpuSeconds = 15;
constexpr rlim_t kOpenFiles = 256;

// Lowers a limit; never raises one that the caller has set lower.
void lower(int resource, rlim_t value)
{
    rlimit now{};
    if (::getrlimit(resource, &now) != 0)
        return;
    rlimit next = now;
    next.rlim_cur = now.rlim_cur == RLIM_INFINITY ? value : std::min(now.rlim_cur, value);
    next.rlim_max = now.rlim_max == RLIM_INFINITY ? value + 1 : std::min(now.rlim_max, value + 1);
    next.rlim_cur = std::min(next.rlim_cur, next.rlim_max);
    ::setrlimit(resource, &next);
}

// Runs before anything reads the input: nothing inherited stays open but the three standard
// streams, no file can be written, and memory and processor time are bounded.
void confine()
{
    ::close_range(3, ~0u, 0);
    lower(RLIMIT_CPU, kCpuSeconds);  // beyond it SIGXCPU ends the process
    lower(RLIMIT_FSIZE, 0);
    lower(RLIMIT_CORE, 0);
    lower(RLIMIT_NOFILE, kOpenFiles);
    // The sanitizers reserve terabytes of address space for their shadow memory.
    if (!kAddressSanitizer)
        lower(RLIMIT_AS, kAddressSpace);
    // A write to a file then fails instead of ending the process: fontconfig may try to
    // refresh its cache.
    std::signal(SIGXFSZ, SIG_IGN);
}

QByteArray readInput(qsizetype limit)
{
    QByteArray data;
    char buffer[64 * 1024];
    while (data.size() <= limit) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buffer, n);
    }
    return data;
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The drawing's strokes; a file over the size limit is refused as the editor would refuse it.
int makeDrawing(int argc, char** argv, int replyFd)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt Svg warns about every feature it skips; the strokes are what matters.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg*=false"));
    const QByteArray data = readInput(static_cast<qsizetype>(kMaxSvgFileBytes));
    DrawingStrokes drawing;
    if (data.size() > static_cast<qsizetype>(kMaxSvgFileBytes))
        drawing.problem = DrawingProblem::TooLarge;
    else
        drawing = svgDrawingStrokes(data);
    return writeAll(replyFd, encodeDrawingReply(drawing)) ? 0 : kDecodeExitNoAnswer;
}

int decode(int argc, char** argv, int replyFd)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<DecodeRequest> request = parseDecodeRequest(arguments, kSurfaceSize);
    if (!request)
        return kDecodeExitUsage;
    if (request->drawing)
        return makeDrawing(argc, argv, replyFd);
    const PictureRequest& asked = request->picture;

    // Fonts and painters need the application object; no window system is touched.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray data = readInput(kMaxTracingFileBytes);
    TracingPicture picture;
    if (data.size() > kMaxTracingFileBytes)
        picture = TracingPicture::failure(QStringLiteral("Файл картинки слишком велик"));
    else
        picture = fitTracingPicture(decodePicture(data, asked.extension, asked.size), asked.size, asked.fit);
    if (picture.ok())
        picture.image = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.ok() && picture.image.isNull())
        return kDecodeExitNoMemory;
    return writeAll(replyFd, encodeDecodeReply(picture)) ? 0 : kDecodeExitNoAnswer;
}

}  // namespace

int main(int argc, char** argv)
{
    confine();
    // The answer goes out through a private copy of standard output; what the libraries
    // print there would otherwise corrupt it.
    const int replyFd = ::dup(STDOUT_FILENO);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (replyFd < 0 || devNull < 0 || ::dup2(devNull, STDOUT_FILENO) < 0)
        return kDecodeExitNoAnswer;
    // From here on nothing on disk can change and no program can start.
    sandboxDecoder();
    int status = 0;
    try {
        status = decode(argc, argv, replyFd);
    } catch (const std::bad_alloc&) {
        status = kDecodeExitNoMemory;
    }
    // Leaves at once: the libraries' clean-up at exit is not worth the risk, and the editor
    // has its answer.
    std::fflush(stderr);
    ::_exit(status);
}
