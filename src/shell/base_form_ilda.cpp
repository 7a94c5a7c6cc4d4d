// The interchange buttons of the toolbar: ILDA import, and the export of the picture as
// ILDA (format 5 or format 1), SVG or PNG.
#include "export/png_picture_encoder.h"
#include "files/interchange_commands.h"
#include "shell/base_form.h"
#include "shell/form_ui.h"
#include "shell/glyphs.h"
#include "shell/widgets/speed_button.h"

namespace orved {

namespace {

SpeedButton* makeToolButton(const char* name, QWidget* parent, int x, const char* glyph, const QString& hint)
{
    auto* b = new SpeedButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 0, 23, 22);
    b->setFlat(true);
    b->setGlyph(loadGlyph(QString::fromLatin1(glyph)));
    b->setToolTip(hint);
    return b;
}

}  // namespace

void TBaseForm::buildInterchangeButtons()
{
    // Right of the toolbar's last control (the About button ends at x = 772).
    SpeedButtonIldaImport = makeToolButton("SpeedButtonIldaImport", this, 784, "ildaimport", "Импорт ILDA");
    SpeedButtonIldaExport = makeToolButton("SpeedButtonIldaExport", this, 808, "ildaexport", "Экспорт ILDA…");
    connect(SpeedButtonIldaImport, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonIldaImportClick);
    connect(SpeedButtonIldaExport, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonIldaExportClick);
}

void TBaseForm::SpeedButtonIldaImportClick()
{
    FormUi ui(*this);
    std::vector<IldaPoint> original;
    if (importIlda(m_ed, ui, &original) == ImportResult::Imported)
        rememberIldaOriginal(original);
    syncControls();
}

void TBaseForm::importIldaNamed(const QString& name)
{
    FormUi ui(*this);
    std::vector<IldaPoint> original;
    if (orved::importIldaFile(m_ed, ui, name.toStdString(), &original) == ImportResult::Imported)
        rememberIldaOriginal(original);
    syncControls();
}

void TBaseForm::SpeedButtonIldaExportClick()
{
    FormUi ui(*this);
    exportPicture(m_ed, ui, PngPictureEncoder());
    syncControls();
}

}  // namespace orved
