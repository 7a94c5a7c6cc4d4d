// The wait runs a local event loop that takes no user input until the progress window is
// up; from then on the window's modality keeps the main window's controls out of reach.
#include "shell/tracing_wait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "files/tracing/tracing_decode_job.h"
#include "model/surface.h"

namespace orved {

namespace {

// Most pictures decode within this; only a slower one shows the window with its button.
constexpr int kProgressDelayMs = 400;

// Restores the cursor however the wait ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Runs the job that start() begins until it ends or the user cancels it; false when
// cancelled.
template <typename Start>
bool waitForJob(QWidget* parent, TracingDecodeJob& job, const QString& text, Start start)
{
    const BusyCursor busy;
    QEventLoop loop;
    QObject::connect(&job, &TracingDecodeJob::finished, &loop, &QEventLoop::quit);
    start();

    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(kProgressDelayMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    delay.stop();

    if (job.isRunning()) {
        QProgressDialog progress(text, QStringLiteral("Прервать"), 0, 0, parent);
        progress.setObjectName(QStringLiteral("tracingPictureProgress"));
        progress.setWindowTitle(QApplication::applicationName());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        QObject::connect(&progress, &QProgressDialog::canceled, &job, &TracingDecodeJob::cancel);
        progress.show();
        loop.exec();
    }
    return !job.wasCancelled();
}

}  // namespace

std::optional<TracingPicture> waitForTracingPicture(QWidget* parent, const QString& path)
{
    TracingDecodeJob job;
    if (!waitForJob(parent, job, QStringLiteral("Картинка читается…"),
                    [&] { job.start(path, QSize(kSurfaceSize, kSurfaceSize), TracingFit::Stretch); }))
        return std::nullopt;
    return job.result();
}

std::optional<DrawingStrokes> waitForDrawing(QWidget* parent, const QByteArray& svg)
{
    TracingDecodeJob job;
    if (!waitForJob(parent, job, QStringLiteral("Рисунок читается…"), [&] { job.startDrawing(svg); }))
        return std::nullopt;
    return job.drawing();
}

}  // namespace orved
