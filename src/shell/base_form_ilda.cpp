// The interchange buttons of the toolbar: ILDA import, and the export of the picture as
// ILDA (format 5 or format 1), SVG or PNG.
#include "export/png_picture_encoder.h"
#include "files/file_commands.h"
#include "files/interchange_commands.h"
#include "shell/base_form.h"
#include "shell/form_ui.h"

namespace orved {

void TBaseForm::SpeedButtonIldaImportClick()
{
    FormUi ui(*this);
    std::vector<IldaPoint> original;
    if (importIlda(m_ed, ui, &original) == ImportResult::Imported)
        rememberIldaOriginal(original);
    syncControls();
}

void TBaseForm::keepIldaOriginal(const IldaOpen& ilda)
{
    if (ilda.result == ImportResult::Imported)
        rememberIldaOriginal(ilda.original);
}

void TBaseForm::SpeedButtonIldaExportClick()
{
    FormUi ui(*this);
    exportPicture(m_ed, ui, PngPictureEncoder());
    syncControls();
}

}  // namespace orved
