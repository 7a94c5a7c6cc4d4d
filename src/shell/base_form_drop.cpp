// Files dropped on the main window: a picture or an ILDA file opens as with the open
// button, an SVG drawing comes in as with «Импорт SVG». Other drops are refused.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "files/file_commands.h"
#include "shell/base_form.h"
#include "shell/form_ui.h"
#include "vector/drawing_commands.h"

namespace orved {

namespace {

enum class DroppedKind { None, Picture, Svg };

// One local file only: several would ask several questions at once, and a remote address
// is not a file the editor may read.
QString droppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return {};
    return mime->urls().first().toLocalFile();
}

DroppedKind droppedKind(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("ovp") || suffix == QLatin1String("ild"))
        return DroppedKind::Picture;
    if (suffix == QLatin1String("svg"))
        return DroppedKind::Svg;
    return DroppedKind::None;
}

// The SVG import's questions with the file already chosen by the drop; the rest asked as
// the button asks them.
class DroppedSvgUi : public DrawingUi {
public:
    DroppedSvgUi(DrawingUi& ui, const QString& name) : m_ui(ui), m_name(QFile::encodeName(name).toStdString()) {}

    std::optional<std::string> askSvgFile() override { return m_name; }
    std::optional<DrawingStrokes> decodeSvg(const QByteArray& svg) override { return m_ui.decodeSvg(svg); }
    std::optional<DrawingPicture> askSvgMargin(const Strokes& drawing) override { return m_ui.askSvgMargin(drawing); }
    std::optional<TextChoice> askText() override { return m_ui.askText(); }
    void showError(const std::string& text) override { m_ui.showError(text); }
    void showInformation(const std::string& title, const std::string& text) override
    {
        m_ui.showInformation(title, text);
    }

private:
    DrawingUi& m_ui;
    std::string m_name;
};

}  // namespace

void TBaseForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedKind(droppedFile(event->mimeData())) != DroppedKind::None)
        event->acceptProposedAction();
}

void TBaseForm::dropEvent(QDropEvent* event)
{
    const QString name = droppedFile(event->mimeData());
    if (droppedKind(name) == DroppedKind::None)
        return;
    event->acceptProposedAction();
    openDroppedFile(name);
}

void TBaseForm::openDroppedFile(const QString& name)
{
    if (droppedKind(name) == DroppedKind::Svg)
        importDroppedSvg(name);
    else
        openDroppedPicture(name);
}

void TBaseForm::openDroppedPicture(const QString& name)
{
    FormUi ui(*this);
    if (openPicFileNamed(m_ed, ui, name.toStdString()) == OpenResult::Ilda)
        importIldaNamed(name);
    syncControls();
}

void TBaseForm::importDroppedSvg(const QString& name)
{
    DroppedSvgUi ui(*m_drawingUi, name);
    importSvgPicture(m_ed, ui);
    syncControls();
}

}  // namespace orved
