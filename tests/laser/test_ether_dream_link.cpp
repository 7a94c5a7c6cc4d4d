// The link against the emulated DAC on 127.0.0.1: nothing lit before arming, the picture
// played exactly at the asked rate, rate changes and edits at frame boundaries, NAK full, the
// DAC's own stop, the user's stop and a lost connection.
#include "laser_fixture.h"

using namespace orved;
using namespace orved::test;

// init gives each test a fresh emulator on a free port and a link already in Disarmed. cleanup
// destroys the link before the emulator.
class TestEtherDreamLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nothingLitBeforeArming();
    void streamEqualsPictureAtAskedRate();
    void rateChangeAtFrameBoundary();
    void editTakesEffectAtFrameBoundary();
    void nakFullLosesNoFrame();
    void dacEmergencyStopIsReportedAndNeedsRearm();
    void userEmergencyStop();
    void lostConnectionIsReported();
    void connectionRefusedIsReported();

private:
    void armPlaying(const Picture& p, uint32_t rate);
    std::unique_ptr<DacEmulator> m_dac;
    std::unique_ptr<EtherDreamLink> m_link;
};

void TestEtherDreamLink::init()
{
    m_dac = std::make_unique<DacEmulator>();
    QVERIFY(m_dac->listen());
    m_link = std::make_unique<EtherDreamLink>();
    // Uses the longer test buffer, so a slow machine does not cause underflows that the protocol
    // checks would misread.
    m_link->setBufferTime(kTestBufferMs);
    m_link->connectTo(QStringLiteral("127.0.0.1"), m_dac->port());
    QVERIFY(waitForState(*m_link, LaserState::Disarmed));
}

void TestEtherDreamLink::cleanup()
{
    m_link.reset();
    m_dac.reset();
}

void TestEtherDreamLink::armPlaying(const Picture& p, uint32_t rate)
{
    m_link->setFrame(pictureFrame(p, LaserSettings{}));
    m_link->setPointRate(rate);
    m_link->arm();
    // A failing QVERIFY in this helper returns only from the helper. The test is marked failed,
    // but the caller keeps running.
    QVERIFY(waitForState(*m_link, LaserState::Playing));
}

void TestEtherDreamLink::nothingLitBeforeArming()
{
    m_link->setFrame(pictureFrame(testPicture(), LaserSettings{}));
    m_link->setPointRate(30000);
    // A frame and a rate are set but the link is not armed. Over 700 ms the only commands allowed
    // are pings, and no point may reach the emulator.
    spin(700);
    QVERIFY(m_dac->received().empty());
    QVERIFY(m_dac->played().empty());
    for (uint8_t c : m_dac->commands())
        QCOMPARE(c, etherdream::kPing);
}

void TestEtherDreamLink::streamEqualsPictureAtAskedRate()
{
    const Picture p = testPicture();
    armPlaying(p, 30000);
    // Points played before this mark (the move in and the start of playing) are left out of the
    // rate measurement.
    const size_t start = m_dac->played().size();
    spin(1000);
    const auto& played = m_dac->played();
    QString why;
    const int frames = wholeFrames(played, {pictureFrame(p, LaserSettings{})}, why);
    QVERIFY2(frames > 0, qPrintable(why));
    // Every played point, the move in included, must carry the asked rate.
    for (const PlayedPoint& pp : played)
        QCOMPARE(pp.rate, uint32_t(30000));
    // The DAC's clock plays 30000 points a second: a second gives about that many.
    const double seconds = double(played.back().atUs - played[start].atUs) / 1e6;
    // Points per second over the span from the first measured point to the last. For example,
    // 30000 points over 1.0 s gives 30000, and the bound of 300 allows 1 %.
    const double rate = double(played.size() - start) / seconds;
    QVERIFY2(std::abs(rate - 30000) < 300, qPrintable(QString::number(rate)));
    QVERIFY(played.size() - start > 25000);
    QCOMPARE(m_dac->underflows(), 0);
    QCOMPARE(m_dac->naksFull(), 0);
    QCOMPARE(m_dac->naksInvalid(), 0);
}

void TestEtherDreamLink::rateChangeAtFrameBoundary()
{
    const Picture p = testPicture();
    armPlaying(p, 30000);
    spin(300);
    m_link->setPointRate(45000);
    // Waits until the newest played point already plays at the new rate, then spins 100 ms more so
    // frames follow it.
    QVERIFY(spinUntil([&] { return !m_dac->played().empty() && m_dac->played().back().rate == 45000; }, 2000));
    spin(100);
    const auto& played = m_dac->played();
    const auto changed =
        std::find_if(played.begin(), played.end(), [](const PlayedPoint& pp) { return pp.rate == 45000; });
    const size_t at = size_t(changed - played.begin());
    // After the kLeadPoints of the move in, frames are kPointCount long. The index of the first
    // point at 45000, less the move in, must therefore be a multiple of kPointCount.
    QCOMPARE((at - kLeadPoints) % kPointCount, size_t(0));  // the first point of a frame
    // The first point at the new rate carries kRateChangeBit in its control, which is how the DAC
    // switches to the queued rate.
    QVERIFY(changed->point.control & etherdream::kRateChangeBit);
    // Once the change happens, no later point goes back to 30000.
    for (auto it = changed; it != played.end(); ++it)
        QCOMPARE(it->rate, uint32_t(45000));
    QString why;
    QVERIFY2(wholeFrames(played, {pictureFrame(p, LaserSettings{})}, why) > 0, qPrintable(why));
    QCOMPARE(m_link->status().pointRate, uint32_t(45000));
    QCOMPARE(m_dac->underflows(), 0);
}

void TestEtherDreamLink::editTakesEffectAtFrameBoundary()
{
    const Picture a = testPicture(0);
    // The same picture shifted by 40 in x and y, so no point of b's frame matches a's frame at the
    // same index.
    const Picture b = testPicture(40);
    armPlaying(a, 30000);
    spin(200);
    const LaserFrame fb = pictureFrame(b, LaserSettings{});
    m_link->setFrame(fb);
    // Waits until the new frame's last point has been played at all: whether it is the very
    // last one played at a given look depends on when a loaded machine gets round to looking.
    QVERIFY(spinUntil(
        [&] {
            const auto& played = m_dac->played();
            return std::any_of(played.begin(), played.end(),
                               [&](const PlayedPoint& pp) { return pp.point.point == fb[255]; });
        },
        3000));
    QString why;
    // The frames are listed a then fb, so wholeFrames accepts frames of a followed by frames of
    // fb, never a again after fb.
    QVERIFY2(wholeFrames(m_dac->played(), {pictureFrame(a, LaserSettings{}), fb}, why) > 0, qPrintable(why));
}

void TestEtherDreamLink::nakFullLosesNoFrame()
{
    const Picture p = testPicture();
    armPlaying(p, 30000);
    // The next three data commands are refused as full. The link must resend their points, so
    // every played frame stays whole and the DAC never runs dry.
    m_dac->refuseData(3);
    spin(500);
    QCOMPARE(m_dac->naksFull(), 3);
    // The link counts the same three refusals the emulator sent.
    QCOMPARE(int(m_link->status().naksFull), 3);
    QString why;
    QVERIFY2(wholeFrames(m_dac->played(), {pictureFrame(p, LaserSettings{})}, why) > 0, qPrintable(why));
    QCOMPARE(m_dac->underflows(), 0);
    QCOMPARE(m_link->status().state, LaserState::Playing);
}

void TestEtherDreamLink::dacEmergencyStopIsReportedAndNeedsRearm()
{
    armPlaying(testPicture(), 30000);
    QElapsedTimer t;
    t.start();
    m_dac->setInterlockOpen(true);
    QVERIFY(waitForState(*m_link, LaserState::EmergencyStopped, 2000));
    QVERIFY(t.elapsed() < 2000);
    QCOMPARE(m_link->status().fault, LaserFault::DacEmergencyStop);
    // Arming while the interlock is still open does not light.
    const size_t received = m_dac->received().size();
    m_link->arm();
    spin(300);
    QCOMPARE(m_link->status().state, LaserState::EmergencyStopped);
    QCOMPARE(m_dac->received().size(), received);
    // Nothing comes back by itself once the interlock closes.
    m_dac->setInterlockOpen(false);
    spin(300);
    QCOMPARE(m_dac->received().size(), received);
    // An explicit arm clears the DAC's stop state and lights again.
    m_link->arm();
    QVERIFY(waitForState(*m_link, LaserState::Playing));
    // Ready shows that the clear reached the emulator, not just that the link changed its own
    // state.
    QCOMPARE(m_dac->status().lightEngine, etherdream::LightEngine::Ready);
}

void TestEtherDreamLink::userEmergencyStop()
{
    armPlaying(testPicture(), 30000);
    spin(100);
    m_link->emergencyStop();
    // The state changes within emergencyStop itself, before any reply, so it is checked without
    // spinning.
    QCOMPARE(m_link->status().state, LaserState::EmergencyStopped);
    // Exactly one emergency stop command reaches the emulator, and after it playback is Idle.
    QVERIFY(spinUntil([&] { return m_dac->estops() == 1; }, 1000));
    QCOMPARE(m_dac->status().playback, etherdream::Playback::Idle);
    const size_t received = m_dac->received().size();
    spin(300);
    // No point is sent during the 300 ms after the stop.
    QCOMPARE(m_dac->received().size(), received);
}

void TestEtherDreamLink::lostConnectionIsReported()
{
    armPlaying(testPicture(), 30000);
    QElapsedTimer t;
    t.start();
    // The emulator closes the connection from its side. The link must notice within 2000 ms and
    // report ConnectionLost.
    m_dac->dropClient();
    QVERIFY(waitForState(*m_link, LaserState::Disconnected, 2000));
    QVERIFY(t.elapsed() < 2000);
    QCOMPARE(m_link->status().fault, LaserFault::ConnectionLost);
    // Reconnecting on request works.
    m_link->connectTo(QStringLiteral("127.0.0.1"), m_dac->port());
    QVERIFY(waitForState(*m_link, LaserState::Disarmed));
}

void TestEtherDreamLink::connectionRefusedIsReported()
{
    // The port is saved before the emulator is destroyed, so nothing listens on it when the link
    // connects.
    const quint16 port = m_dac->port();
    m_link.reset();
    m_dac.reset();
    EtherDreamLink link;
    link.connectTo(QStringLiteral("127.0.0.1"), port);
    // A refused connection is reported with the same fault as a lost one, and the link ends
    // Disconnected.
    QVERIFY(spinUntil([&] { return link.status().fault == LaserFault::ConnectionLost; }, 3000));
    QCOMPARE(link.status().state, LaserState::Disconnected);
}

QTEST_MAIN(TestEtherDreamLink)
#include "test_ether_dream_link.moc"
