// The picture-file dialogs and the message boxes.
#include <QFileDialog>
#include <QMessageBox>

#include "shell/dialogs.h"

namespace orved {

std::optional<QString> QtDialogs::openPicFile(QWidget* parent)
{
    const QString name = QFileDialog::getOpenFileName(parent, QString(), QString(),
                                                      QStringLiteral("Картинка для Orvanta (*.ovp)"));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::savePicFile(QWidget* parent, const QString& initialName)
{
    const QString name = QFileDialog::getSaveFileName(parent, QString(), initialName,
                                                      QStringLiteral("Картинка для Orvanta (*.ovp)"),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& text)
{
    return QMessageBox::warning(parent, QStringLiteral("Warning"), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::showError(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QStringLiteral("Error"), text, QMessageBox::Ok);
}

}  // namespace orved
