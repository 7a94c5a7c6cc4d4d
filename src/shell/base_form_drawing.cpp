// The drawing buttons of the toolbar: a picture from an SVG drawing, a picture from a line
// of text, and even spacing of the points along the path.
#include "path/equalize.h"
#include "shell/base_form.h"
#include "shell/form_ui.h"
#include "vector/drawing_commands.h"

namespace orved {

void TBaseForm::SpeedButtonSvgImportClick()
{
    FormUi ui(*this);
    importSvgPicture(m_ed, ui);
    syncControls();
}

void TBaseForm::SpeedButtonTextClick()
{
    FormUi ui(*this);
    importTextPicture(m_ed, ui);
    syncControls();
}

void TBaseForm::SpeedButtonEqualizeClick()
{
    equalizePicture(m_ed);
    syncControls();
}

}  // namespace orved
