// File commands of the main window: open, save as, the close prompt, the autosave and its
// recovery at start.
#include <QFileInfo>

#include "files/autosave.h"
#include "files/avtosave_recovery.h"
#include "files/file_commands.h"
#include "shell/base_form.h"

namespace orved {

namespace {

// The file commands' questions, answered by the window's dialogs.
class FormFileUi : public FileUi {
public:
    explicit FormFileUi(TBaseForm& form) : m_form(form) {}

    std::optional<std::string> openPicFile() override
    {
        m_openedName = toStd(m_form.dialogs().openPicFile(&m_form));
        return m_openedName;
    }
    std::optional<std::string> savePicFile(const std::string& initialName) override
    {
        return toStd(m_form.dialogs().savePicFile(&m_form, QString::fromStdString(initialName)));
    }
    bool askYesNo(const std::string& text) override
    {
        return m_form.dialogs().askYesNo(&m_form, QString::fromStdString(text));
    }
    void showError(const std::string& text) override
    {
        m_form.dialogs().showError(&m_form, QString::fromStdString(text));
    }

    // The name last chosen in the open dialog, for a file the open hands on.
    QString openedName() const { return QString::fromStdString(m_openedName.value_or(std::string())); }

private:
    static std::optional<std::string> toStd(const std::optional<QString>& name)
    {
        if (!name)
            return std::nullopt;
        return name->toStdString();
    }

    TBaseForm& m_form;
    std::optional<std::string> m_openedName;
};

}  // namespace

void TBaseForm::SpeedButtonOpenPicClick()
{
    FormFileUi ui(*this);
    const OpenResult result = orved::SpeedButtonOpenPicClick(m_ed, ui);
    if (result == OpenResult::Ilda)
        importIldaFile(ui.openedName());
    if (result != OpenResult::Failed)
        activateWindow();
    syncControls();
}

void TBaseForm::SpeedButtonSavePicClick()
{
    FormFileUi ui(*this);
    orved::SpeedButtonSavePicClick(m_ed, ui);
    syncControls();
    // No redraw after a save; the repaint after the dialog shows the new caption.
    update();
}

void TBaseForm::TimerAvtoSaveTimer()
{
    // Changes no control, so nothing to sync; it may run inside another command's dialog.
    FormFileUi ui(*this);
    orved::TimerAvtoSaveTimer(m_ed, m_avtoSaveSlot, ui);
}

void TBaseForm::startSession(const QString& fileArgument)
{
    FormFileUi ui(*this);
    const RecoveryResult recovery = offerAvtoSaveRecovery(m_ed, m_avtoSaveSlot, currentFolder(), ui);
    if (!fileArgument.isEmpty() && recovery != RecoveryResult::Restored) {
        const QString name = QFileInfo(fileArgument).absoluteFilePath();
        if (openPicFileNamed(m_ed, ui, name.toStdString()) == OpenResult::Ilda)
            importIldaFile(name);
    }
    syncControls();
}

bool TBaseForm::FormClose()
{
    FormFileUi ui(*this);
    const bool close = orved::FormClose(m_ed, ui);
    syncControls();
    update();
    return close;
}

}  // namespace orved
