// The tracing-picture open dialog: Qt's own file dialog with a preview pane beside the file
// list that shows the selected picture and its size in pixels. The preview decodes in a child
// process like the picture itself, so merely selecting a hostile file cannot harm the editor.
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "files/tracing/tracing_decode_job.h"
#include "files/tracing/tracing_formats.h"
#include "shell/dialogs.h"

namespace orved {

namespace {

constexpr int kPreviewSide = 160;

class PicturePreview : public QWidget {
public:
    explicit PicturePreview(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("tracingPicturePreview"));
        m_picture = new QLabel(this);
        m_picture->setObjectName(QStringLiteral("tracingPictureImage"));
        m_picture->setFixedSize(kPreviewSide, kPreviewSide);
        m_picture->setAlignment(Qt::AlignCenter);
        m_picture->setFrameShape(QFrame::StyledPanel);
        m_size = new QLabel(this);
        m_size->setObjectName(QStringLiteral("tracingPictureSize"));
        m_size->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_picture);
        layout->addWidget(m_size);
        layout->addStretch();
        m_job = new TracingDecodeJob(this);
        connect(m_job, &TracingDecodeJob::finished, this, &PicturePreview::showDecoded);
    }

    // A new selection replaces a decode still running for the previous one.
    void showFile(const QString& path)
    {
        m_job->cancel();
        m_picture->clear();
        m_size->clear();
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
        m_job->start(path, QSize(kPreviewSide, kPreviewSide), TracingFit::KeepAspect);
    }

private:
    void showDecoded()
    {
        const TracingPicture& picture = m_job->result();
        if (m_job->wasCancelled() || !picture.ok())
            return;
        m_picture->setPixmap(QPixmap::fromImage(picture.image));
        m_size->setText(QStringLiteral("(%1 x %2)").arg(picture.pixelSize.width()).arg(picture.pixelSize.height()));
    }

    QLabel* m_picture = nullptr;
    QLabel* m_size = nullptr;
    TracingDecodeJob* m_job = nullptr;
};

// The entries separate their patterns by semicolons, where Qt expects blanks; the file list
// gets the patterns of the chosen entry split here.
void listPatternsOf(QFileDialog& dialog, const QString& filter)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (!model || open < 0 || close < open)
        return;
    model->setNameFilters(filter.mid(open + 1, close - open - 1).split(u';', Qt::SkipEmptyParts));
}

}  // namespace

std::optional<QString> QtDialogs::openTracingPicture(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = tracingPictureFilters();
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    listPatternsOf(dialog, filters.first());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { listPatternsOf(dialog, filter); });
    auto* preview = new PicturePreview(&dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::showFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace orved
