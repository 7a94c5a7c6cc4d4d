// The picture-file dialogs and the message boxes.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "files/picture_encoders.h"
#include "shell/dialogs.h"
#include "shell/qt_translations.h"

namespace orved {

namespace {

// Both dialogs take any name: the editor itself checks that a file exists and asks
// before overwriting one. A name typed without extension gets ".ovp".
std::optional<QString> runPicDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& initialName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Open also takes ILDA files (they come in through the ILDA import); Save writes pictures only.
    dialog.setNameFilters(filterList(mode == QFileDialog::AcceptOpen ? openPicFilters() : savePicFilters()));
    dialog.setDefaultSuffix(QString::fromUtf8(formatExtension(PictureFormat::Ovp)));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList names = dialog.selectedFiles();
    if (names.isEmpty() || names.first().isEmpty())
        return std::nullopt;
    return names.first();
}

}  // namespace

QStringList filterList(const std::vector<std::string>& filters)
{
    QStringList list;
    for (const std::string& f : filters)
        list << QString::fromStdString(f);
    return list;
}

std::optional<QString> QtDialogs::openPicFile(QWidget* parent)
{
    return runPicDialog(parent, QFileDialog::AcceptOpen, QString());
}

std::optional<QString> QtDialogs::savePicFile(QWidget* parent, const QString& initialName)
{
    return runPicDialog(parent, QFileDialog::AcceptSave, initialName);
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& text)
{
    return QMessageBox::warning(parent, boxTitle(BoxTitle::Warning), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<bool> QtDialogs::askYesNoCancel(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // Named in the program's own words whatever Qt's translation, each with its letter key;
    // Escape and the title bar's close button answer Cancel, so that a close by mistake
    // keeps the window open.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Нет"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return true;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return false;
    return std::nullopt;
}

void QtDialogs::showError(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, boxTitle(BoxTitle::Error), text, QMessageBox::Ok);
}

void QtDialogs::showInformation(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

}  // namespace orved
