// The interchange buttons of the toolbar: ILDA import, and the export of the picture as
// ILDA (format 5 or format 1), SVG or PNG.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <cerrno>

#include "export/picture_png.h"
#include "files/atomic_file.h"
#include "files/io_error.h"
#include "ilda/byte_source.h"
#include "ilda/ilda_frame_summary.h"
#include "ilda/ilda_import.h"
#include "ilda/ilda_messages.h"
#include "ilda/ilda_writer.h"
#include "ilda/picture_svg.h"
#include "shell/base_form.h"
#include "shell/glyphs.h"
#include "shell/widgets/speed_button.h"

namespace orved {

namespace {

enum class ExportKind { Ilda5, Ilda1, Svg, Png };

struct ExportChoice {
    const char* filter;
    const char* suffix;
    ExportKind kind;
    int scale;
};

const ExportChoice kExportChoices[] = {
    {"ILDA, формат 5: цвет (*.ild)", "ild", ExportKind::Ilda5, 1},
    {"ILDA, формат 1: палитра, для старых проигрывателей (*.ild)", "ild", ExportKind::Ilda1, 1},
    {"Рисунок SVG (*.svg)", "svg", ExportKind::Svg, 1},
    {"Рисунок PNG 256×256 (*.png)", "png", ExportKind::Png, 1},
    {"Рисунок PNG 1024×1024 (*.png)", "png", ExportKind::Png, 4},
};

QString exportFilters()
{
    QStringList filters;
    for (const ExportChoice& c : kExportChoices)
        filters << QString::fromUtf8(c.filter);
    return filters.join(QStringLiteral(";;"));
}

// The format follows the file's suffix where it names one, else the chosen filter, whose
// suffix the name then gets.
ExportChoice resolveExport(QString& name, const QString& filter)
{
    ExportChoice chosen = kExportChoices[0];
    for (const ExportChoice& c : kExportChoices)
        if (filter == QString::fromUtf8(c.filter))
            chosen = c;
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String(chosen.suffix))
        return chosen;
    for (const ExportChoice& c : kExportChoices)
        if (suffix == QLatin1String(c.suffix))
            return c;
    name += QLatin1Char('.') + QLatin1String(chosen.suffix);
    return chosen;
}

SpeedButton* makeToolButton(const char* name, QWidget* parent, int x, const char* glyph, const QString& hint)
{
    auto* b = new SpeedButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 0, 23, 22);
    b->setFlat(true);
    b->setGlyph(loadGlyph(QString::fromLatin1(glyph)));
    b->setToolTip(hint);
    return b;
}

}  // namespace

void TBaseForm::buildInterchangeButtons()
{
    // Right of the toolbar's last control (the About button ends at x = 772).
    SpeedButtonIldaImport = makeToolButton("SpeedButtonIldaImport", this, 784, "ildaimport", "Импорт ILDA");
    SpeedButtonIldaExport = makeToolButton("SpeedButtonIldaExport", this, 808, "ildaexport", "Экспорт ILDA…");
    connect(SpeedButtonIldaImport, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonIldaImportClick);
    connect(SpeedButtonIldaExport, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonIldaExportClick);

    askIldaImportName = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Импорт ILDA"), QString(),
                                            QStringLiteral("Файл ILDA (*.ild *.ILD);;Все файлы (*)"));
    };
    askExportName = [](QWidget* parent, QString* selectedFilter) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Экспорт ILDA"), QString(), exportFilters(),
                                            selectedFilter, QFileDialog::DontConfirmOverwrite);
    };
    askIldaFrame = askIldaFrameDialog;
}

void TBaseForm::SpeedButtonIldaImportClick()
{
    const QString name = askIldaImportName(this);
    if (name.isEmpty())
        return;
    importIldaFile(name);
}

void TBaseForm::importIldaFile(const QString& name)
{
    int err = 0;
    const auto src = FileSource::open(QFile::encodeName(name).toStdString(), &err);
    if (!src) {
        // As the picture-file open says it: its own text for a missing file, else the error.
        const std::string text = err == ENOENT ? "Файл не найден !" : ioErrorMessage(ioResultFromErrno(err));
        dialogs().showError(this, QString::fromStdString(text));
        return;
    }
    const IldaScan scan = ScanIlda(*src);
    if (scan.frames.empty()) {
        dialogs().showError(this, QString::fromStdString(IldaProblemTextRu(scan.problem, scan.problemOffset)));
        return;
    }
    // Asked when there is a choice: of frames, or of the order of a frame's strokes.
    const size_t proposed = FirstLitFrame(*src, scan.frames);
    IldaFrameAnswer answer{static_cast<int>(proposed) + 1, false};
    if (scan.frames.size() > 1 || SummarizeIldaFrame(*src, scan.frames[0]).darkMoves > 1) {
        IldaFrameQuestion question;
        question.frameCount = static_cast<int>(scan.frames.size());
        question.proposed = answer.frame;
        question.preview = [&](int frame, bool keepOrder) {
            Points x{}, y{};
            if (frame < 1 || frame > question.frameCount ||
                LoadIldaFrame(*src, scan.frames[static_cast<size_t>(frame - 1)], x, y, {keepOrder}) !=
                    IldaProblem::None)
                return QImage();
            return PictureImage(x, y);
        };
        const std::optional<IldaFrameAnswer> chosen = askIldaFrame(this, question);
        if (!chosen)
            return;
        answer = *chosen;
    }
    if (answer.frame < 1 || answer.frame > static_cast<int>(scan.frames.size())) {
        dialogs().showError(this, QString::fromStdString(IldaProblemTextRu(IldaProblem::FrameOutOfRange, 0)));
        return;
    }
    Points x{}, y{};
    IldaImportReport report;
    const IldaProblem problem =
        LoadIldaFrame(*src, scan.frames[static_cast<size_t>(answer.frame - 1)], x, y, {answer.keepOrder}, &report);
    if (problem != IldaProblem::None) {
        dialogs().showError(this, QString::fromStdString(IldaProblemTextRu(problem, 0)));
        return;
    }
    rememberIldaOriginal(*src, scan.frames[static_cast<size_t>(answer.frame - 1)]);
    ImportIldaPicture(m_ed, x, y);
    syncControls();
    if (report.changed())
        dialogs().showInformation(this, QStringLiteral("Импорт ILDA"),
                                  QString::fromStdString(IldaImportReportRu(report)));
}

void TBaseForm::SpeedButtonIldaExportClick()
{
    QString filter;
    QString name = askExportName(this, &filter);
    if (name.isEmpty())
        return;
    const ExportChoice choice = resolveExport(name, filter);
    if (QFileInfo::exists(name) &&
        !dialogs().askYesNo(this, QStringLiteral("Файл с таким именем существует, переписать?")))
        return;
    const Points& x = m_ed.PointX;
    const Points& y = m_ed.PointY;
    std::vector<uint8_t> bytes;
    switch (choice.kind) {
        case ExportKind::Ilda5:
        case ExportKind::Ilda1: {
            IldaWriteOptions options;
            options.format = choice.kind == ExportKind::Ilda1 ? kIlda2dIndexed : kIlda2dTrue;
            options.name = IldaName(QFileInfo(name).completeBaseName().toStdString());
            bytes = WriteIldaPicture(x, y, options);
            break;
        }
        case ExportKind::Svg: {
            const std::string svg = PictureSvg(x, y, choice.scale);
            bytes.assign(svg.begin(), svg.end());
            break;
        }
        case ExportKind::Png: {
            const QByteArray png = PicturePng(x, y, choice.scale);
            bytes.assign(png.begin(), png.end());
            break;
        }
    }
    const IoResult result =
        bytes.empty() ? ioResultFromErrno(EIO)
                      : writeFileAtomically(QFile::encodeName(name).toStdString(), bytes.data(), bytes.size());
    if (!result.ok())
        dialogs().showError(this, QString::fromStdString(ioErrorMessage(result)));
}

}  // namespace orved
