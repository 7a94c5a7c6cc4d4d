// The projector button of the toolbar and its window, which shows the picture as the
// laser will draw it; and the ILDA frame last imported, kept as it was for comparison.
#include "scanner/scan_frame.h"
#include "shell/base_form.h"
#include "shell/glyphs.h"
#include "shell/projector_window.h"
#include "shell/widgets/speed_button.h"

namespace orved {

void TBaseForm::buildProjectorButton()
{
    // Right of the interchange buttons (the export button ends at x = 831).
    SpeedButtonProjector = new SpeedButton(this);
    SpeedButtonProjector->setObjectName(QStringLiteral("SpeedButtonProjector"));
    SpeedButtonProjector->setGeometry(832, 0, 23, 22);
    SpeedButtonProjector->setFlat(true);
    SpeedButtonProjector->setGlyph(loadGlyph(QStringLiteral("projector")));
    SpeedButtonProjector->setToolTip(QStringLiteral("Проектор: как лазер нарисует картинку"));
    connect(SpeedButtonProjector, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonProjectorClick);
}

void TBaseForm::SpeedButtonProjectorClick()
{
    if (!m_projector) {
        m_projector = new ProjectorWindow(m_ed, this);
        m_projector->setIldaOriginal(m_ildaOriginal);
    }
    m_projector->show();
    m_projector->raise();
    m_projector->activateWindow();
}

void TBaseForm::rememberIldaOriginal(const std::vector<IldaPoint>& points)
{
    m_ildaOriginal = points.empty() ? ScanFrame{} : frameFromIlda(points);
    if (m_projector)
        m_projector->setIldaOriginal(m_ildaOriginal);
}

}  // namespace orved
