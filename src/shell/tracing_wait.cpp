// The wait runs a local event loop that takes no user input until the progress window is
// up; from then on the window's modality keeps the main window's controls out of reach.
#include "shell/tracing_wait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "files/tracing/tracing_decode_job.h"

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

}  // namespace

std::optional<TracingPicture> waitForTracingPicture(QWidget* parent, const QString& path)
{
    const BusyCursor busy;
    TracingDecodeJob job;
    QEventLoop loop;
    QObject::connect(&job, &TracingDecodeJob::finished, &loop, &QEventLoop::quit);
    job.start(path, QSize(kTracingSize, kTracingSize), TracingFit::Stretch);

    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(kProgressDelayMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    delay.stop();

    if (job.isRunning()) {
        QProgressDialog progress(QStringLiteral("Картинка читается…"), QStringLiteral("Прервать"), 0, 0, parent);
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
    if (job.wasCancelled())
        return std::nullopt;
    return job.result();
}

}  // namespace orved
