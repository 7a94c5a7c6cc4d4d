// The tracing-picture open dialog.
#include <QFileDialog>

#include "shell/dialogs.h"

namespace orved {

std::optional<QString> QtDialogs::openTracingPicture(QWidget* parent)
{
    const QString name = QFileDialog::getOpenFileName(
        parent, QString(), QString(),
        QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)"));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

}  // namespace orved
