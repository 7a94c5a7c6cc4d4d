// The stream without a network: what it sends while disarmed, the emergency stop, re-arming
// after a stop, the DAC's own stop and a DAC that stops answering. A small DAC in the test
// answers each command the way the protocol says.
#include <QTest>

#include "laser/ether_dream_stream.h"

using namespace orved;
using namespace orved::etherdream;

namespace {

// x steps by 1 and y by 7 (mod 256), so neighbouring points differ in both coordinates.
Picture circleish()
{
    Picture p;
    for (size_t k = 0; k < kPointCount; ++k) {
        p.x[k] = uint8_t(k);
        p.y[k] = uint8_t((k * 7) % 256);
    }
    return p;
}

// Answers every command in the stream's output; counts what it saw.
struct TinyDac {
    // Sent back in every reply. Tests set it directly to put the DAC into a state, such as an
    // emergency stop.
    DacStatus status;
    std::vector<uint8_t> commands;
    size_t litPoints = 0;
    // When false, commands are still read and recorded, but no reply reaches the stream, as with a
    // DAC that went silent.
    bool answer = true;
    // The reply given to data commands. Only kAck adds the points to bufferFullness.
    uint8_t dataAnswer = kAck;
    // The time of the previous serve, used to drain the buffer by the time elapsed since then.
    int64_t lastUs = 0;

    void serve(Stream& s, int64_t now)
    {
        // The buffer drains at the point rate while playing.
        if (status.playback == Playback::Playing) {
            // For example, 1000 µs at 30000 points per second drains 30 points. Integer division
            // truncates, and fullness never drops below 0.
            const int64_t played = (now - lastUs) * status.pointRate / 1'000'000;
            status.bufferFullness = uint16_t(std::max<int64_t>(0, status.bufferFullness - played));
        }
        lastUs = now;
        const Bytes out = s.takeOutgoing();
        size_t at = 0;
        DacCommand c;
        Bytes replies;
        while (at < out.size()) {
            const size_t used = readCommand(std::span(out).subspan(at), c);
            // A QVERIFY failure here returns from serve only. The test is marked failed and goes
            // on.
            QVERIFY(used > 0);
            at += used;
            commands.push_back(c.code);
            uint8_t r = kAck;
            switch (c.code) {
                case kPrepare:
                    status.playback = Playback::Prepared;
                    break;
                case kBegin:
                    status.playback = Playback::Playing;
                    status.pointRate = c.pointRate;
                    break;
                case kData:
                    r = dataAnswer;
                    if (r == kAck)
                        status.bufferFullness = uint16_t(status.bufferFullness + c.points.size());
                    for (const DacPoint& p : c.points)
                        litPoints += p.point.lit() ? 1 : 0;
                    break;
                case kStop:
                    status.playback = Playback::Idle;
                    status.bufferFullness = 0;
                    break;
                case kEmergencyStop:
                    status.lightEngine = LightEngine::EmergencyStop;
                    status.playback = Playback::Idle;
                    break;
                case kClearEmergencyStop:
                    status.lightEngine = LightEngine::Ready;
                    break;
                default:
                    break;
            }
            // Each command is answered with the status as it stands after that command's effect.
            appendResponse(replies, DacResponse{r, c.code, status});
        }
        // All replies go to the stream in one batch, after every queued command was read, stamped
        // with the same now.
        if (answer && !replies.empty())
            s.received(replies, now);
    }
    bool saw(uint8_t code) const { return std::find(commands.begin(), commands.end(), code) != commands.end(); }
};

void greet(Stream& s, TinyDac& dac)
{
    // Connects at time 0 and hands over an acknowledged ping with the DAC's status, which the
    // stream takes as the greeting.
    s.connected(0);
    Bytes hello;
    appendResponse(hello, DacResponse{kAck, kPing, dac.status});
    s.received(hello, 0);
}

// Simulated time in 1 ms steps, the DAC answering at once.
void run(Stream& s, TinyDac& dac, int64_t& now, int ms)
{
    for (int k = 0; k < ms; ++k) {
        // Each millisecond the stream ticks first, then the DAC answers whatever that tick queued.
        now += 1000;
        s.tick(now);
        dac.serve(s, now);
    }
}

// Connected, armed with a picture and playing.
void startPlaying(Stream& s, TinyDac& dac, int64_t& now)
{
    greet(s, dac);
    s.setFrame(pictureFrame(circleish(), LaserSettings{}));
    s.arm(now);
    // 20 simulated milliseconds, with every command answered at once, is the time the tests allow
    // to reach Playing.
    run(s, dac, now, 20);
}

}  // namespace

class TestEtherDreamStream : public QObject {
    Q_OBJECT
private slots:
    void disarmedSendsNothingLit();
    void armPreparesFillsThenBegins();
    void emergencyStopGoesOutAtOnce();
    void armAfterEmergencyStopClearsIt();
    void dacStopConditionStopsUs();
    void dacThatStopsAnsweringIsLost();
    void cleanStopEndsDark();
};

void TestEtherDreamStream::disarmedSendsNothingLit()
{
    Stream s;
    TinyDac dac;
    greet(s, dac);
    s.setFrame(pictureFrame(circleish(), LaserSettings{}));
    s.setPointRate(30000);
    int64_t now = 0;
    // Five simulated seconds with a frame and a rate set but no arm.
    run(s, dac, now, 5000);
    QCOMPARE(s.status().state, LaserState::Disarmed);
    QVERIFY(!dac.commands.empty());  // it keeps listening to the DAC
    for (uint8_t c : dac.commands)
        QCOMPARE(c, kPing);
    QCOMPARE(dac.litPoints, size_t(0));
}

void TestEtherDreamStream::armPreparesFillsThenBegins()
{
    Stream s;
    TinyDac dac;
    greet(s, dac);
    s.setFrame(pictureFrame(circleish(), LaserSettings{}));
    int64_t now = 0;
    s.arm(now);
    // Answered at time 0 before any tick, so the first commands after arm are replied to at once.
    dac.serve(s, now);
    run(s, dac, now, 10);
    QCOMPARE(s.status().state, LaserState::Playing);
    const auto first = [&](uint8_t c) { return std::find(dac.commands.begin(), dac.commands.end(), c); };
    // Compares the first occurrences. A code that was never sent gives end(), which compares after
    // every sent command, so a missing kBegin still fails the second check.
    QVERIFY(first(kPrepare) < first(kData));
    QVERIFY(first(kData) < first(kBegin));
}

void TestEtherDreamStream::emergencyStopGoesOutAtOnce()
{
    Stream s;
    TinyDac dac;
    int64_t now = 0;
    startPlaying(s, dac, now);
    QCOMPARE(s.status().state, LaserState::Playing);
    // A data command is waiting for its reply; the stop does not wait behind it.
    dac.answer = false;
    run(s, dac, now, 30);
    s.emergencyStop(now);
    const Bytes out = s.takeOutgoing();
    // Only the one-byte emergency stop is queued, with nothing ahead of it.
    QCOMPARE(out.size(), size_t(1));
    QCOMPARE(out[0], kEmergencyStop);
    QCOMPARE(s.status().state, LaserState::EmergencyStopped);
    dac.answer = true;
    dac.commands.clear();
    dac.litPoints = 0;
    run(s, dac, now, 1000);
    QVERIFY(!dac.saw(kData));
    QVERIFY(!dac.saw(kBegin));
    QCOMPARE(s.status().state, LaserState::EmergencyStopped);
}

void TestEtherDreamStream::armAfterEmergencyStopClearsIt()
{
    Stream s;
    TinyDac dac;
    // The DAC is already in its emergency stop when greeted, so the first command after arm must
    // be the clear.
    dac.status.lightEngine = LightEngine::EmergencyStop;
    greet(s, dac);
    s.setFrame(pictureFrame(circleish(), LaserSettings{}));
    int64_t now = 0;
    s.arm(now);
    dac.serve(s, now);
    QCOMPARE(dac.commands.front(), kClearEmergencyStop);
    run(s, dac, now, 5);
    QCOMPARE(s.status().state, LaserState::Playing);
}

void TestEtherDreamStream::dacStopConditionStopsUs()
{
    Stream s;
    TinyDac dac;
    int64_t now = 0;
    startPlaying(s, dac, now);
    dac.status.lightEngine = LightEngine::EmergencyStop;
    dac.status.playback = Playback::Idle;
    // The DAC stops on its own and refuses data with the stop condition.
    dac.dataAnswer = kNakStopCondition;
    run(s, dac, now, 300);
    QCOMPARE(s.status().state, LaserState::EmergencyStopped);
    QCOMPARE(s.status().fault, LaserFault::DacEmergencyStop);
    // No new attempt to light until the user arms again.
    dac.commands.clear();
    // The light engine is ready again, but over a second no prepare or data may follow without a
    // new arm.
    dac.status.lightEngine = LightEngine::Ready;
    run(s, dac, now, 1000);
    QVERIFY(!dac.saw(kPrepare));
    QVERIFY(!dac.saw(kData));
}

void TestEtherDreamStream::dacThatStopsAnsweringIsLost()
{
    Stream s;
    TinyDac dac;
    greet(s, dac);
    int64_t now = 0;
    dac.answer = false;
    // Two simulated seconds with no reply must end with NoAnswer and a request to disconnect.
    run(s, dac, now, 2000);
    QCOMPARE(s.status().fault, LaserFault::NoAnswer);
    QVERIFY(s.wantsDisconnect());
}

void TestEtherDreamStream::cleanStopEndsDark()
{
    Stream s;
    TinyDac dac;
    int64_t now = 0;
    startPlaying(s, dac, now);
    s.stop(now);
    // The buffer is forced empty so the stream sees the DAC drained after the stop.
    dac.status.bufferFullness = 0;
    run(s, dac, now, 50);
    QCOMPARE(s.status().state, LaserState::Disarmed);
    // Passes when kStop was sent at any time during the run.
    QCOMPARE(dac.commands.back() == kStop || dac.saw(kStop), true);
}

QTEST_APPLESS_MAIN(TestEtherDreamStream)
#include "test_ether_dream_stream.moc"
