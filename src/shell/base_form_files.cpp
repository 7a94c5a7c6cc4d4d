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

    std::optional<std::string> openPicFile() override { return toStd(m_form.dialogs().openPicFile(&m_form)); }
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

private:
    static std::optional<std::string> toStd(const std::optional<QString>& name)
    {
        if (!name)
            return std::nullopt;
        return name->toStdString();
    }

    TBaseForm& m_form;
};

}  // namespace

void TBaseForm::SpeedButtonOpenPicClick()
{
    FormFileUi ui(*this);
    if (orved::SpeedButtonOpenPicClick(m_ed, ui) != OpenResult::Failed)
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
    if (!fileArgument.isEmpty() && recovery != RecoveryResult::Restored)
        openPicFileNamed(m_ed, ui, QFileInfo(fileArgument).absoluteFilePath().toStdString());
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
