// The dialogs of the interchange buttons: the ILDA file, its frame, the export file.
#include <QFileDialog>
#include <QInputDialog>

#include "shell/dialogs.h"

namespace orved {

namespace {

const QString kImportTitle = QStringLiteral("Импорт ILDA");

}  // namespace

std::optional<QString> QtDialogs::openIldaFile(QWidget* parent)
{
    const QString name = QFileDialog::getOpenFileName(parent, kImportTitle, QString(),
                                                      QStringLiteral("Файл ILDA (*.ild *.ILD);;Все файлы (*)"));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<int> QtDialogs::chooseIldaFrame(QWidget* parent, int frameCount)
{
    bool ok = false;
    const int frame = QInputDialog::getInt(parent, kImportTitle,
                                           QStringLiteral("Кадров в файле: %1. Какой кадр открыть?").arg(frameCount), 1,
                                           1, frameCount, 1, &ok);
    if (!ok)
        return std::nullopt;
    return frame;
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
