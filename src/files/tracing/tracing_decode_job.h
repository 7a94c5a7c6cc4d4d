// Decoding a tracing picture in a short-lived child process (orved-decode): a crash, a
// limit or a time-out there ends the child and becomes a message here, and the editor's
// window stays responsive while the picture decodes.
#pragma once

#include <QObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTimer>

#include "files/tracing/decode_protocol.h"
#include "files/tracing/tracing_picture.h"
#include "vector/drawing_reply.h"

namespace orved {

// The program that decodes: ORVED_DECODE_HELPER when set (the tests), otherwise
// orved-decode beside the running program.
QString tracingDecoderProgram();

// An SVG drawing's bytes made into strokes by a child, waiting for it in a local event
// loop (ovptool, which has no window to keep alive).
DrawingStrokes decodeDrawingInChild(const QByteArray& svg);

class TracingDecodeJob : public QObject {
    Q_OBJECT

public:
    // Wall-clock time a decode may take; the child's own CPU limit usually ends it first.
    static constexpr int kDefaultTimeLimitMs = 30000;

    explicit TracingDecodeJob(QObject* parent = nullptr);
    ~TracingDecodeJob() override;

    // Reads the file here (regular files only, never blocking) and hands it to a new child
    // that decodes it into an image of at most size. A job still running is cancelled
    // first. finished() always follows, also for a file that could not be read.
    void start(const QString& path, QSize size, TracingFit fit);
    // Hands an SVG drawing's bytes to a new child (orved-decode drawing) that makes them
    // into strokes; finished() follows, and drawing() then holds the strokes, or the problem,
    // or the message of a child that failed.
    void startDrawing(const QByteArray& svg);
    // Ends the running decode; finished() follows with wasCancelled() true.
    void cancel();

    bool isRunning() const { return m_running; }
    bool wasCancelled() const { return m_cancelled; }
    // The picture or the message of the last job that finished.
    const TracingPicture& result() const { return m_result; }
    const DrawingStrokes& drawing() const { return m_drawing; }

    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

signals:
    void finished();

private:
    void readReply();
    void processEnded(int exitCode, QProcess::ExitStatus status);
    void processFailed(QProcess::ProcessError error);
    void timedOut();
    // Stops the child and reports the outcome once.
    void finish(const TracingPicture& result);
    void finishSoon(const TracingPicture& result);
    void stopChild();
    // A new job: the one still running cancelled, the answer's kind and size set.
    void begin(bool drawing, qsizetype replyLimit);
    void run(const QStringList& arguments, const QByteArray& input);
    TracingPicture cannotRead(const QString& why) const;

    QProcess* m_process = nullptr;
    QTimer m_timer;
    QByteArray m_reply;
    qsizetype m_replyLimit = 0;
    QSize m_size;
    TracingPicture m_result;
    DrawingStrokes m_drawing;
    bool m_drawingMode = false;
    int m_timeLimitMs = kDefaultTimeLimitMs;
    bool m_running = false;
    bool m_cancelled = false;
    quint64 m_generation = 0;  // tells apart the answers of a job replaced by a new one
};

}  // namespace orved
