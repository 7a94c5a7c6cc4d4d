// «Проектор»: the picture as a laser projector will draw it, the simulated beam on black,
// with the scan rate and the scanners' rating to choose and the figures that decide them.
// It looks at the picture only on its own timer and skips ticks while it is busy, so
// editing never waits for it.
#pragma once

#include <QImage>
#include <QWidget>

#include "display/beam_image.h"
#include "model/editor_state.h"
#include "scanner/scan_readout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTimer;

namespace orved {

class PaintBox;

class ProjectorWindow : public QWidget {
    Q_OBJECT
public:
    // state: the editor's, read at each tick; it must outlive the window.
    explicit ProjectorWindow(const EditorState& state, QWidget* parent = nullptr);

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
    PaintBox* view = nullptr;
    QLabel* figuresLabel = nullptr;
    QLabel* warningLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();
    bool pictureChanged() const;
    void simulate();
    void drawFrame(float keep);
    void showFigures();
    void setZoom(int zoom);

    const EditorState& m_state;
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
