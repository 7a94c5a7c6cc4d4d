// The projector button of the toolbar and its view, which shows the picture as the laser
// will draw it, right of the controls or detached; its settings kept between runs; and the
// ILDA frame last imported, kept as it was for comparison.
#include <QGroupBox>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "scanner/scan_frame.h"
#include "shell/base_form.h"
#include "shell/editor_settings.h"
#include "shell/glyphs.h"
#include "shell/projector_window.h"
#include "shell/widgets/paint_box.h"
#include "shell/widgets/speed_button.h"

namespace orved {

namespace {

// Between the figure group's right edge and the docked view.
constexpr int kDockGap = 8;

}  // namespace

void TBaseForm::SpeedButtonProjectorClick()
{
    if (m_projector && !m_projector->isHidden()) {
        m_projector->hide();
        saveProjectorSettings();
        return;
    }
    showProjector();
    saveProjectorSettings();
}

void TBaseForm::useSettings(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
    if (!m_settings || !readProjectorSettings(*m_settings).shown)
        return;
    if (!m_projector)
        makeProjector();
    // Once the loop runs, after the main window: a detached view shown first would make the
    // window manager place and maximise the editor behind it.
    QTimer::singleShot(0, this, [this] {
        if (m_projector->isHidden())
            showProjector();
    });
}

void TBaseForm::makeProjector()
{
    // In the free area right of the controls, from the surface's top down.
    const QPoint dock(GroupBoxMade->geometry().right() + 1 + kDockGap, PaintBoxDraw->y());
    m_projector = new ProjectorWindow(m_ed, this, dock);
    m_projector->hide();
    if (m_settings)
        m_projector->applySettings(readProjectorSettings(*m_settings));
    m_projector->setIldaOriginal(m_ildaOriginal);
    connect(m_projector, &ProjectorWindow::settingsChanged, this, &TBaseForm::saveProjectorSettings);
}

void TBaseForm::showProjector()
{
    if (!m_projector)
        makeProjector();
    // A window not maximised grows to show the docked view whole, as far as the screen has room.
    if (!m_projector->isDetached() && !isMaximized() && !isFullScreen()) {
        const QSize hint = m_projector->wholeSize();
        QSize wanted(m_projector->x() + hint.width() + kDockGap, m_projector->y() + hint.height() + kDockGap);
        if (const QScreen* s = screen())
            wanted = wanted.boundedTo(s->availableGeometry().size());
        resize(size().expandedTo(wanted));
    }
    m_projector->show();
    m_projector->raise();
    if (m_projector->isDetached())
        m_projector->activateWindow();
}

void TBaseForm::saveProjectorSettings()
{
    if (m_settings && m_projector)
        writeProjectorSettings(*m_settings, m_projector->settings());
}

void TBaseForm::rememberIldaOriginal(const std::vector<IldaPoint>& points)
{
    m_ildaOriginal = points.empty() ? ScanFrame{} : frameFromIlda(points);
    if (m_projector)
        m_projector->setIldaOriginal(m_ildaOriginal);
}

}  // namespace orved
