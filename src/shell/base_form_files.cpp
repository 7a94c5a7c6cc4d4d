// File commands of the main window: open, save as, the close prompt, the autosave and its
// recovery at start.
#include <QFileInfo>

#include "files/autosave.h"
#include "files/avtosave_recovery.h"
#include "files/file_commands.h"
#include "shell/base_form.h"
#include "shell/form_ui.h"

namespace orved {

void TBaseForm::SpeedButtonOpenPicClick()
{
    FormUi ui(*this);
    const OpenResult result = orved::SpeedButtonOpenPicClick(m_ed, ui);
    if (result == OpenResult::Ilda)
        importIldaNamed(ui.openedName());
    if (result != OpenResult::Failed)
        activateWindow();
    syncControls();
}

void TBaseForm::SpeedButtonSavePicClick()
{
    FormUi ui(*this);
    orved::SpeedButtonSavePicClick(m_ed, ui);
    syncControls();
    // No redraw after a save; the repaint after the dialog shows the new caption.
    update();
}

void TBaseForm::TimerAvtoSaveTimer()
{
    // Changes no control, so nothing to sync; it may run inside another command's dialog.
    FormUi ui(*this);
    orved::TimerAvtoSaveTimer(m_ed, m_avtoSaveSlot, ui);
}

void TBaseForm::startSession(const QString& fileArgument)
{
    FormUi ui(*this);
    const Recovery recovery = offerAvtoSaveRecovery(m_ed, m_avtoSaveSlot, currentFolder(), ui);
    if (!fileArgument.isEmpty()) {
        // Opened as asked also after a restore: the restored picture has its backup file.
        const QString name = QFileInfo(fileArgument).absoluteFilePath();
        if (openPicFileNamed(m_ed, ui, name.toStdString()) == OpenResult::Ilda)
            importIldaNamed(name);
        tellWhereRestoredPictureIs(m_ed, recovery, name.toStdString(), ui);
    }
    syncControls();
}

bool TBaseForm::FormClose()
{
    FormUi ui(*this);
    const bool close = orved::FormClose(m_ed, ui);
    syncControls();
    update();
    return close;
}

}  // namespace orved
