// The dialogs of the interchange buttons: the ILDA file, its frame, the export file.
#include <QFileDialog>

#include "files/picture_encoders.h"
#include "shell/dialogs.h"

namespace orved {

namespace {

const QString kImportTitle = QStringLiteral("Импорт ILDA");

}  // namespace

QString ildaFileFilter()
{
    return QString::fromStdString(dialogFilter(PictureFormat::Ilda5));
}

std::optional<QString> QtDialogs::openIldaFile(QWidget* parent)
{
    const QString name = QFileDialog::getOpenFileName(
        parent, kImportTitle, QString(), filterList(importFilters(PictureFormat::Ilda5)).join(QStringLiteral(";;")));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<IldaFrameAnswer> QtDialogs::chooseIldaFrame(QWidget* parent, const IldaFrameQuestion& question)
{
    return askIldaFrameDialog(parent, question);
}

std::optional<ExportAnswer> QtDialogs::exportPicFile(QWidget* parent, const QStringList& filters)
{
    // The editor asks before overwriting, in its own words.
    ExportAnswer answer;
    answer.name = QFileDialog::getSaveFileName(parent, QStringLiteral("Экспорт ILDA"), QString(),
                                               filters.join(QStringLiteral(";;")), &answer.filter,
                                               QFileDialog::DontConfirmOverwrite);
    if (answer.name.isEmpty())
        return std::nullopt;
    return answer;
}

}  // namespace orved
