// File commands of the main window: open, save as, the close prompt and the autosave.
#include "files/autosave.h"
#include "files/file_commands.h"
#include "shell/base_form.h"
#include "shell/form_ui.h"

namespace orved {

void TBaseForm::SpeedButtonOpenPicClick()
{
    FormUi ui(*this);
    if (orved::SpeedButtonOpenPicClick(m_ed, ui) != OpenResult::Failed)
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
    orved::TimerAvtoSaveTimer(m_ed, ui);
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
