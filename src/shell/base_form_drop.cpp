// Files dropped on the main window: a picture or an ILDA file opens as with the open
// button, an SVG drawing comes in as with «Импорт SVG». Other drops are refused.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "files/file_commands.h"
#include "files/picture_encoders.h"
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

// The formats a picture is read from, as the format table has them: a drawing goes to the
// SVG import, a picture or a show to the open command.
DroppedKind droppedKind(const QString& name)
{
    switch (readingOf(QFile::encodeName(name).toStdString())) {
        case PictureReading::None:
            return DroppedKind::None;
        case PictureReading::Drawing:
            return DroppedKind::Svg;
        case PictureReading::PictureFile:
        case PictureReading::IldaShow:
            break;
    }
    return DroppedKind::Picture;
}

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
    IldaOpen ilda;
    openPicFileNamed(m_ed, ui, name.toStdString(), &ilda);
    keepIldaOriginal(ilda);
    syncControls();
}

void TBaseForm::importDroppedSvg(const QString& name)
{
    FormUi ui(*this);
    importSvgFile(m_ed, ui, QFile::encodeName(name).toStdString());
    syncControls();
}

}  // namespace orved
