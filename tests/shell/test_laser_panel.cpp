// The laser panel in the real main window against the emulated DAC on 127.0.0.1: disarmed
// when made, nothing lit before the arm button; an edit reaches the DAC within a few frames;
// Esc anywhere is the emergency stop; a picture that holds the beam still is sent dark.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/main_window.h"
#include "laser_fixture.h"
#include "shell/laser_panel.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::test;
using orved::testing::MainWindow;

class TestLaserPanel : public QObject {
    Q_OBJECT
private slots:
    // Set once before any test runs; with port 0 the port is not fixed here, so connectPanel reads
    // the one in use back from m_dac->port().
    void initTestCase() { qputenv("ORVED_DAC_LISTEN", "127.0.0.1:0"); }
    void init();
    void cleanup();
    void disarmedUntilArmed();
    void editReachesTheDac();
    void escapeStopsTheBeam();
    void stillPictureIsSentDark();

private:
    void connectPanel();
    std::unique_ptr<DacEmulator> m_dac;
    std::unique_ptr<MainWindow<>> m_win;
    LaserPanel* m_panel = nullptr;
};

// The order matters: the emulator listens before the panel connects, the test picture is in the
// editor before the laser button is clicked, and the panel exists only after that click.
void TestLaserPanel::init()
{
    m_dac = std::make_unique<DacEmulator>();
    QVERIFY(m_dac->listen());
    m_win = std::make_unique<MainWindow<>>();
    QVERIFY(m_win->showActive());
    const Picture p = testPicture();
    m_win->ed().PointX = p.x;
    m_win->ed().PointY = p.y;
    m_win->form.SpeedButtonLaser->click();
    m_panel = m_win->form.laserPanel();
    QVERIFY(m_panel);
    connectPanel();
}

void TestLaserPanel::cleanup()
{
    // The window, and with it the panel's link, goes before the emulator it talks to.
    m_win.reset();
    m_dac.reset();
}

void TestLaserPanel::connectPanel()
{
    m_panel->addressEdit->setText(QStringLiteral("127.0.0.1:%1").arg(m_dac->port()));
    m_panel->connectButton->click();
    // Connecting alone ends in Disarmed, not Playing, which every test relies on before it clicks
    // arm.
    QVERIFY(waitForState(m_panel->link(), LaserState::Disarmed));
}

void TestLaserPanel::disarmedUntilArmed()
{
    // Half a second connected but unarmed: the emulator must still have received no points at all.
    spin(500);
    QVERIFY(m_dac->received().empty());
    QVERIFY(m_panel->armButton->text().contains(QStringLiteral("выключен")));
    m_panel->armButton->click();
    QVERIFY(waitForState(m_panel->link(), LaserState::Playing));
    QVERIFY(m_panel->armButton->text().contains(QStringLiteral("ВКЛЮЧЁН")));
    // More than 2000 points played within 2 s shows the stream keeps running once armed.
    QVERIFY(spinUntil([&] { return m_dac->played().size() > 2000; }, 2000));
}

void TestLaserPanel::editReachesTheDac()
{
    m_panel->armButton->click();
    QVERIFY(waitForState(m_panel->link(), LaserState::Playing));
    // Let a few frames go out first, so the moved point can only come from a frame built after the
    // edit.
    spin(200);
    m_win->ed().PointX[10] = 3;
    m_win->ed().PointY[10] = 250;
    // The expected point is made by the same pictureFrame with default LaserSettings, so an exact
    // match at index 10 in the received stream proves the edit got through.
    const LaserPoint moved = pictureFrame(Picture{m_win->ed().PointX, m_win->ed().PointY}, LaserSettings{})[10];
    QVERIFY(spinUntil(
        [&] {
            const auto& r = m_dac->received();
            return std::find_if(r.begin(), r.end(), [&](const etherdream::DacPoint& p) { return p.point == moved; }) !=
                   r.end();
        },
        1000));
}

void TestLaserPanel::escapeStopsTheBeam()
{
    m_panel->armButton->click();
    QVERIFY(waitForState(m_panel->link(), LaserState::Playing));
    // The key goes to the main form, not the panel, so Esc must work wherever the focus is.
    QTest::keyClick(&m_win->form, Qt::Key_Escape);
    // Checked at once with no wait: the stop takes effect inside the key press.
    QCOMPARE(m_panel->link().status().state, LaserState::EmergencyStopped);
    // The live figures are written a few times a second, a new state at the next tick.
    spin(30);
    QVERIFY2(m_panel->stateLabel->text().startsWith(QStringLiteral("аварийный стоп")),
             qPrintable(m_panel->stateLabel->text()));
    QVERIFY(spinUntil([&] { return m_dac->estops() >= 1; }, 1000));
    // Once the stop has reached the emulator, the received count must stay the same for 300 ms.
    const size_t received = m_dac->received().size();
    spin(300);
    QCOMPARE(m_dac->received().size(), received);
    QVERIFY(m_panel->armButton->text().contains(QStringLiteral("выключен")));
}

void TestLaserPanel::stillPictureIsSentDark()
{
    // Every point at (127, 127) holds the beam on one spot.
    m_win->ed().PointX.fill(127);
    m_win->ed().PointY.fill(127);
    m_panel->armButton->click();
    QVERIFY(spinUntil([&] { return m_dac->received().size() > 1000; }, 2000));
    // Every point sent for such a picture must be dark, not just most of them.
    for (const etherdream::DacPoint& p : m_dac->received())
        QVERIFY(!p.point.lit());
    QVERIFY(m_panel->messageLabel->text().contains(QStringLiteral("держит луч на месте")));
}

QTEST_MAIN(TestLaserPanel)
#include "test_laser_panel.moc"
