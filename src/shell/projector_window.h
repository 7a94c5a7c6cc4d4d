// «Проектор»: the picture as a laser projector will draw it, the simulated beam on black,
// with the scan rate and the scanners' rating to choose and the figures that decide them.
// It sits in the main window right of the controls, or in a window of its own when
// detached. It looks at the picture only on its own timer and skips ticks while it is
// busy, so editing never waits for it.
#pragma once

#include <QImage>
#include <QWidget>

#include "display/beam_image.h"
#include "model/editor_state.h"
#include "scanner/scan_readout.h"
#include "shell/editor_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;

namespace orved {

class BeamView;

class ProjectorWindow : public QWidget {
    Q_OBJECT
public:
    // state: the editor's, read at each tick; it must outlive the window. It starts
    // docked: a child of parent, kept in parent's area from dockTopLeft to the bottom right.
    // Without a parent it is a window of its own.
    explicit ProjectorWindow(const EditorState& state, QWidget* parent = nullptr, QPoint dockTopLeft = {});
    ~ProjectorWindow() override;

    bool isDetached() const { return isWindow(); }
    // A window of its own, or back beside the controls; shown as before.
    void setDetached(bool detached);
    // The settings and place to remember, and to take back at the next start (all but
    // whether it is shown, which the main window decides).
    ProjectorSettings settings() const;
    // The size that shows the beam at its true size.
    QSize wholeSize() const;
    void applySettings(const ProjectorSettings& settings);

    // The last imported ILDA frame as it was, offered for comparison with its picture.
    void setIldaOriginal(ScanFrame frame);

    // The shown image has caught up with the picture and the settings (no fade running).
    bool isSettled() const { return !m_dirty && m_fadeTicks == 0 && !pictureChanged(); }
    const QImage& beamImage() const { return m_beam.image(); }
    const ScanReadout& readout() const { return m_readout; }

    QSpinBox* rateBox = nullptr;    // points per second
    QSpinBox* ratingBox = nullptr;  // the scanners' rated points per second at 8°
    QComboBox* zoomBox = nullptr;
    QCheckBox* originalBox = nullptr;
    BeamView* view = nullptr;
    QLabel* figuresLabel = nullptr;
    QLabel* warningLabel = nullptr;
    QToolButton* detachButton = nullptr;
    QToolButton* hideButton = nullptr;

signals:
    // The user changed a setting, hid the view or moved its window.
    void settingsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    bool pictureChanged() const;
    void simulate();
    void drawFrame(float keep);
    void showFigures();
    QString number(double v) const;
    void setZoom(int zoom);
    void placeInDock();
    void showDetachButton();
    void hideByUser();

    const EditorState& m_state;
    QPoint m_dockTopLeft;
    QByteArray m_windowGeometry;  // the detached window's last place
    Points m_simulatedX{};
    Points m_simulatedY{};
    bool m_dirty = true;
    int m_fadeTicks = 0;
    ScanFrame m_ildaOriginal;
    ScanFrame m_frame;
    ScanTrace m_trace;
    ScanReadout m_readout;
    BeamImage m_beam;
    QTimer* m_timer = nullptr;
};

}  // namespace orved
