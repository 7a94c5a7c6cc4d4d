// «Лазер»: live output of the picture to an Ether Dream DAC. The DACs heard, connect, a
// plain arm button, the live state and the output settings. Disarmed whenever it is made;
// closing or hiding it is an emergency stop.
#pragma once

#include <QWidget>

#include "laser/laser_dac.h"
#include "laser/laser_frame.h"
#include "model/editor_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTimer;
class QTreeWidget;

namespace orved {

class DacDiscovery;
class EtherDreamLink;

class LaserPanel : public QWidget {
    Q_OBJECT
public:
    // state: the editor's, read at each tick; it must outlive the panel.
    // store: where the output settings are remembered between runs; none, nothing is.
    LaserPanel(const EditorState& state, QSettings* store, QWidget* parent = nullptr);
    ~LaserPanel() override;

    // Dark at once; lighting again needs the arm button.
    void emergencyStop();
    // The beam may be lit (armed, or on its way there).
    bool mayBeLit() const;
    // Points per second the projector is set to; the DAC's maximum limits it.
    void setScanRate(int pointsPerSecond);
    const EtherDreamLink& link() const { return *m_link; }

    QTreeWidget* dacList = nullptr;
    QLineEdit* addressEdit = nullptr;
    QPushButton* connectButton = nullptr;
    QPushButton* armButton = nullptr;
    QPushButton* stopButton = nullptr;
    QLabel* stateLabel = nullptr;
    QLabel* messageLabel = nullptr;
    QSpinBox* sizeBox = nullptr;
    QSpinBox* offsetXBox = nullptr;
    QSpinBox* offsetYBox = nullptr;
    QCheckBox* flipXBox = nullptr;
    QCheckBox* flipYBox = nullptr;
    QCheckBox* swapBox = nullptr;
    QPushButton* colourButton = nullptr;
    QSpinBox* brightnessBox = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void connectClick();
    void armClick();
    void tick();
    void settingsChanged();
    void chooseColour();
    void refreshDacs();
    void syncControls();
    void sendFrame();
    void loadSettings();
    void saveSettings() const;

    const EditorState& m_state;
    QSettings* m_store = nullptr;
    DacDiscovery* m_discovery = nullptr;
    EtherDreamLink* m_link = nullptr;
    QTimer* m_timer = nullptr;
    LaserSettings m_settings;
    Points m_sentX{};
    Points m_sentY{};
    bool m_sentOnce = false;
    bool m_refused = false;
    int m_scanRate = 30000;
    uint32_t m_maxRate = 0;  // the DAC's, from its broadcast; 0 when not heard
    int m_ticksToShow = 0;   // ticks until the live figures are written again
    LaserState m_shownState = LaserState::Disconnected;
};

}  // namespace orved
