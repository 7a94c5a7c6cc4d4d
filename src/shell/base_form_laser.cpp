// The laser button of the toolbar and the keys that stop the beam: Esc and Space anywhere in
// the program send the DAC's emergency stop at once.
#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>

#include "shell/base_form.h"
#include "shell/glyphs.h"
#include "shell/laser_panel.h"
#include "shell/projector_window.h"
#include "shell/widgets/speed_button.h"

namespace orved {

namespace {

// Watches every key press of the application. While the beam may be lit the key is taken,
// so that the same Space does not also press the focused button (perhaps the arm button).
class LaserStopKeys : public QObject {
public:
    LaserStopKeys(TBaseForm& form) : QObject(&form), m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        LaserPanel* panel = m_form.laserPanel();
        if ((key != Qt::Key_Escape && key != Qt::Key_Space) || !panel)
            return QObject::eventFilter(watched, event);
        const bool lit = panel->mayBeLit();
        panel->emergencyStop();
        return lit || QObject::eventFilter(watched, event);
    }

private:
    TBaseForm& m_form;
};

}  // namespace

void TBaseForm::watchLaserStopKeys()
{
    qApp->installEventFilter(new LaserStopKeys(*this));
}

void TBaseForm::SpeedButtonLaserClick()
{
    if (!m_laser) {
        m_laser = new LaserPanel(m_ed, settings(), this);
        if (m_projector) {
            m_laser->setScanRate(m_projector->rateBox->value());
            connect(m_projector->rateBox, &QSpinBox::valueChanged, m_laser, &LaserPanel::setScanRate);
        }
    }
    m_laser->show();
    m_laser->raise();
    m_laser->activateWindow();
}

}  // namespace orved
