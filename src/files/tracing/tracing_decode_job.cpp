// The editor's side of the decoding process: the file goes down its standard input, the
// answer comes back on its standard output, its end is turned into a message.
#include "files/tracing/tracing_decode_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <csignal>

#include "files/tracing/decode_protocol.h"
#include "files/tracing/decode_reply.h"
#include "files/tracing/tracing_file.h"

namespace orved {

namespace {

// SIGXCPU arrives when the child runs past its CPU limit; any other signal number is shown as it
// is.
QString signalText(int signal)
{
    switch (signal) {
        case SIGXCPU:
            return QStringLiteral("разбор занял слишком много времени");
        case SIGSEGV:
        case SIGBUS:
            return QStringLiteral("программа разбора обратилась к чужой памяти и была остановлена");
        case SIGABRT:
            return QStringLiteral("программа разбора прервала работу (возможно, ей не хватило памяти)");
        default:
            return QStringLiteral("программа разбора завершилась аварийно (сигнал %1)").arg(signal);
    }
}

}  // namespace

// A non-empty ORVED_DECODE_HELPER wins; otherwise orved-decode is taken from the application's own
// folder.
QString tracingDecoderProgram()
{
    const QByteArray forced = qgetenv("ORVED_DECODE_HELPER");
    if (!forced.isEmpty())
        return QString::fromLocal8Bit(forced);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orved-decode"));
}

DrawingStrokes decodeDrawingInChild(const QByteArray& svg)
{
    TracingDecodeJob job;
    QEventLoop loop;
    QObject::connect(&job, &TracingDecodeJob::finished, &loop, &QEventLoop::quit);
    job.startDrawing(svg);
    // If the child failed to start, finished() was already emitted during startDrawing, and exec()
    // would then wait for a quit that never comes.
    if (job.isRunning())
        loop.exec();
    return job.drawing();
}

TracingDecodeJob::TracingDecodeJob(QObject* parent) : QObject(parent)
{
    // The timer is a single-shot wall-clock limit, started in run() once the input has been handed
    // over.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TracingDecodeJob::timedOut);
}

TracingDecodeJob::~TracingDecodeJob()
{
    stopChild();
}

TracingPicture TracingDecodeJob::cannotRead(const QString& why) const
{
    return TracingPicture::failure((m_drawingMode ? QStringLiteral("Не удалось прочитать рисунок: %1")
                                                  : QStringLiteral("Не удалось прочитать картинку: %1"))
                                       .arg(why));
}

// Cancelling a running job emits finished() for it first. Raising the generation makes a pending
// finishSoon of the old job do nothing.
void TracingDecodeJob::begin(bool drawing, qsizetype replyLimit)
{
    if (m_running)
        cancel();
    ++m_generation;
    m_running = true;
    m_cancelled = false;
    m_drawingMode = drawing;
    m_drawing = {};
    m_reply.clear();
    m_replyLimit = replyLimit;
}

void TracingDecodeJob::startDrawing(const QByteArray& svg)
{
    begin(true, drawingReplyLimit());
    run(drawingRequestArguments(), svg);
}

void TracingDecodeJob::start(const QString& path, QSize size, TracingFit fit)
{
    begin(false, decodeReplyLimit(size));
    m_size = size;

    // The file is read in the editor itself; only decoding is left to the child.
    const TracingFileContent file = readTracingPictureFile(path);
    if (!file.ok())
        return finishSoon(TracingPicture::failure(file.error));
    run(pictureRequestArguments({QFileInfo(path).suffix(), size, fit}), file.data);
}

void TracingDecodeJob::run(const QStringList& arguments, const QByteArray& input)
{
    m_process = new QProcess(this);
    // The child's standard error goes straight to the editor's, so only the reply is collected
    // from standard output.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &TracingDecodeJob::readReply);
    connect(m_process, &QProcess::finished, this, &TracingDecodeJob::processEnded);
    connect(m_process, &QProcess::errorOccurred, this, &TracingDecodeJob::processFailed);
    m_process->start(tracingDecoderProgram(), arguments);
    // If starting failed, processFailed has already called finish(), which cleared m_process and
    // m_running.
    if (!m_running)
        return;  // it could not start; processFailed has reported it
    m_process->write(input);
    m_process->closeWriteChannel();
    m_timer.start(m_timeLimitMs);
}

void TracingDecodeJob::cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    finish(cannotRead(QStringLiteral("разбор прерван")));
}

void TracingDecodeJob::readReply()
{
    if (!m_process)
        return;
    // At most one byte beyond the limit is ever kept; that extra byte is enough to prove the reply
    // too long. With a limit of 100 and 90 bytes held, up to 11 bytes are read.
    m_reply += m_process->read(m_replyLimit + 1 - m_reply.size());
    if (m_reply.size() > m_replyLimit)
        finish(cannotRead(QStringLiteral("программа разбора дала слишком длинный ответ")));
}

void TracingDecodeJob::processEnded(int exitCode, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    // Any output still buffered is collected before the exit is judged.
    readReply();
    // readReply may already have finished the job over an over-long reply.
    if (!m_running)
        return;
    if (status == QProcess::CrashExit) {
        // After a crash QProcess gives the signal that ended the child as its exit code.
        finish(cannotRead(signalText(exitCode)));
        return;
    }
    if (exitCode == kDecodeExitNoMemory)
        finish(cannotRead(QStringLiteral("для неё не хватило памяти")));
    else if (exitCode != 0)
        finish(cannotRead(QStringLiteral("программа разбора завершилась с кодом %1").arg(exitCode)));
    else if (m_drawingMode)
        finish(TracingPicture());
    else
        finish(parseDecodeReply(m_reply, m_size));
}

void TracingDecodeJob::processFailed(QProcess::ProcessError error)
{
    // Errors other than a failed start are ignored here, as is one arriving after the job already
    // ended.
    if (error != QProcess::FailedToStart || !m_running)
        return;  // a crash is reported by processEnded
    finish(cannotRead(QStringLiteral("не удалось запустить программу разбора «%1»").arg(tracingDecoderProgram())));
}

void TracingDecodeJob::timedOut()
{
    if (m_running)
        finish(cannotRead(QStringLiteral("разбор не уложился в %1 с").arg(m_timeLimitMs / 1000.0)));
}

void TracingDecodeJob::finish(const TracingPicture& result)
{
    // The timer and the child are stopped, and m_running cleared, before finished() is emitted, so
    // a handler may start a new job at once.
    m_timer.stop();
    stopChild();
    m_result = result;
    if (m_drawingMode) {
        // The drawing reply is parsed only when no error came before; otherwise the strokes stay
        // empty and carry the message.
        m_drawing = result.error.isEmpty() ? parseDrawingReply(m_reply) : DrawingStrokes{};
        if (!result.error.isEmpty())
            m_drawing.failure = result.error.toStdString();
    }
    m_running = false;
    emit finished();
}

void TracingDecodeJob::finishSoon(const TracingPicture& result)
{
    // Reported from the event loop, as a decode in the child would be, so that a caller
    // can connect after start().
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, result, generation] {
            // A job that was cancelled or replaced in the meantime must not receive this result.
            if (m_running && m_generation == generation)
                finish(result);
        },
        Qt::QueuedConnection);
}

void TracingDecodeJob::stopChild()
{
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    // Disconnecting first keeps the kill from calling processEnded or processFailed again.
    // deleteLater is used because this may run inside one of the process's own signals.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
    }
    process->deleteLater();
}

}  // namespace orved
