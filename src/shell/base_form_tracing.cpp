// The tracing picture under the drawing surface, and the About box.
#include "shell/base_form.h"

namespace orved {

void TBaseForm::SpeedButtonLoadPictureClick() {}

void TBaseForm::SpeedButtonPicVisibleClick() {}

void TBaseForm::SpeedButtonAboutClick() {}

}  // namespace orved
