// File commands of the main window: open, save as, the close prompt and the autosave.
#include "shell/base_form.h"

namespace orved {

void TBaseForm::SpeedButtonOpenPicClick() {}

void TBaseForm::SpeedButtonSavePicClick() {}

void TBaseForm::TimerAvtoSaveTimer() {}

bool TBaseForm::FormClose()
{
    return true;
}

}  // namespace orved
