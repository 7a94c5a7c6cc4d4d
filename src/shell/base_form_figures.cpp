// Figure buttons, parameter scroll bars and the second-half buttons.
#include "shell/base_form.h"

namespace orved {

void TBaseForm::SpeedButtonOffMadeClick() {}
void TBaseForm::SpeedButtonCucleClick() {}
void TBaseForm::SpeedButtonTreugClick() {}
void TBaseForm::SpeedButtonLinesClick() {}
void TBaseForm::SpeedButtonLinesVertClick() {}
void TBaseForm::SpeedButtonPointsClick() {}
void TBaseForm::SpeedButtonStarsClick() {}
void TBaseForm::SpeedButton128Click() {}
void TBaseForm::SpeedButtonMirrGorClick() {}
void TBaseForm::SpeedButtonmirrVertClick() {}
void TBaseForm::SpeedButtonNormalizaciaClick() {}
void TBaseForm::ScrollBarGorzFiguraChange() {}
void TBaseForm::ScrollBarVertFiguraChange() {}
void TBaseForm::ScrollBarOptionChange() {}
void TBaseForm::ScrollBarModeChange() {}
void TBaseForm::ScrollBarSizeInChange() {}

}  // namespace orved
