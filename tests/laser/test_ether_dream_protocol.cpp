// The Ether Dream wire format: the exact bytes of each command, and replies, broadcasts and
// commands read back as they were written.
#include <QTest>

#include "laser/ether_dream_protocol.h"

using namespace orved;
using namespace orved::etherdream;

// These tests call the protocol functions directly and need no event loop, hence
// QTEST_APPLESS_MAIN.
class TestEtherDreamProtocol : public QObject {
    Q_OBJECT
private slots:
    void commandBytes_data();
    void commandBytes();
    void dataPointsAreLittleEndianAndSigned();
    void responseRoundTrip();
    void broadcastRoundTrip();
    void shortInputIsNotRead();
    void commandsReadBack();
};

void TestEtherDreamProtocol::commandBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    // make runs one append function on an empty Bytes and copies the result, so each row holds
    // exactly the bytes of one command and nothing else.
    auto make = [](auto f) {
        Bytes b;
        f(b);
        return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    };
    QTest::newRow("ping") << make([](Bytes& b) { appendPing(b); }) << QByteArray("?");
    QTest::newRow("prepare") << make([](Bytes& b) { appendPrepare(b); }) << QByteArray("p");
    QTest::newRow("stop") << make([](Bytes& b) { appendStop(b); }) << QByteArray("s");
    // The emergency stop command is a single zero byte. QByteArray("\0") would be empty because it
    // stops at the NUL, which is why the size-and-fill constructor is used.
    QTest::newRow("estop") << make([](Bytes& b) { appendEmergencyStop(b); }) << QByteArray(1, '\0');
    QTest::newRow("clear") << make([](Bytes& b) { appendClearEmergencyStop(b); }) << QByteArray("c");
    // 30000 = 0x7530, low water 256 = 0x0100
    QTest::newRow("begin") << make([](Bytes& b) { appendBegin(b, 256, 30000); })
                           << QByteArray::fromHex(
                                  "62"
                                  "0001"
                                  "30750000");
    QTest::newRow("rate") << make([](Bytes& b) { appendQueueRate(b, 100000); }) << QByteArray::fromHex("71a0860100");
}

void TestEtherDreamProtocol::commandBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    // Compared as hex, so a mismatch prints readable bytes instead of raw control characters.
    QCOMPARE(bytes.toHex(), expected.toHex());
}

void TestEtherDreamProtocol::dataPointsAreLittleEndianAndSigned()
{
    // x and y sit at the int16 extremes, the zero and 65535 fields test both ends of a colour
    // value, and 0x1234 has distinct high and low bytes, so a swapped byte order shows up.
    const DacPoint p{kRateChangeBit, LaserPoint{-32768, 32767, 0, 65535, 0x1234, 0xFFFF}};
    Bytes b;
    appendData(b, std::span(&p, 1));
    // A data command carrying one point is exactly the header plus one point.
    QCOMPARE(b.size(), kDataHeaderSize + kPointSize);
    const QByteArray got(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    QCOMPARE(got.toHex(), QByteArray("640100"
                                     "0080"
                                     "0080"
                                     "ff7f"
                                     "0000"
                                     "ffff"
                                     "3412"
                                     "ffff"
                                     "0000"
                                     "0000"));
}

void TestEtherDreamProtocol::responseRoundTrip()
{
    DacResponse r;
    // Every field is set away from its default. A field that appendResponse drops, or readResponse
    // misreads, makes the round-tripped value differ in the QCOMPARE.
    r.response = kNakFull;
    r.command = kData;
    r.status.lightEngine = LightEngine::EmergencyStop;
    r.status.playback = Playback::Playing;
    r.status.lightEngineFlags = kEstopByInput | kEstopInputActive;
    r.status.playbackFlags = kShutterOpen | kEndedInUnderflow;
    r.status.bufferFullness = 1799;
    r.status.pointRate = 30000;
    r.status.pointCount = 0xDEADBEEF;
    Bytes b;
    appendResponse(b, r);
    QCOMPARE(b.size(), kResponseSize);
    // The response byte and then the echoed command byte are expected first: r.response and
    // r.command were set to kNakFull and kData.
    QCOMPARE(b[0], uint8_t('F'));
    QCOMPARE(b[1], uint8_t('d'));
    DacResponse back;
    QVERIFY(readResponse(b, back));
    QCOMPARE(back, r);
}

void TestEtherDreamProtocol::broadcastRoundTrip()
{
    DacBroadcast br;
    br.mac = {1, 2, 3, 4, 5, 6};
    br.hwRevision = 2;
    br.swRevision = 2;
    br.bufferCapacity = 1800;
    br.maxPointRate = 100000;
    br.status.pointRate = 12345;
    Bytes b;
    appendBroadcast(b, br);
    QCOMPARE(b.size(), kBroadcastSize);
    // bufferCapacity is expected at offsets 10 and 11, low byte first.
    QCOMPARE(b[10], uint8_t(1800 & 0xFF));
    QCOMPARE(b[11], uint8_t(1800 >> 8));
    DacBroadcast back;
    QVERIFY(readBroadcast(b, back));
    QCOMPARE(back, br);
}

void TestEtherDreamProtocol::shortInputIsNotRead()
{
    Bytes b;
    appendResponse(b, DacResponse{});
    // One byte short of a whole response. Both readers must refuse it rather than read past the
    // end.
    b.pop_back();
    DacResponse r;
    QVERIFY(!readResponse(b, r));
    DacBroadcast br;
    QVERIFY(!readBroadcast(b, br));
    Bytes data;
    const DacPoint p{};
    appendData(data, std::span(&p, 1));
    data.pop_back();
    DacCommand c;
    // A data command missing the end of its points reads as 0 bytes used, meaning nothing was
    // consumed.
    QCOMPARE(readCommand(data, c), size_t(0));
}

void TestEtherDreamProtocol::commandsReadBack()
{
    Bytes b;
    appendBegin(b, 100, 30000);
    const DacPoint points[2] = {DacPoint{0, LaserPoint{1, -2, 3, 4, 5, 6}}, DacPoint{kRateChangeBit, LaserPoint{}}};
    appendData(b, points);
    appendQueueRate(b, 45000);
    appendEmergencyStop(b);
    DacCommand c;
    // readCommand returns the bytes it used. Each next read starts that far in, so the four
    // commands are read in turn, and the sum must equal b.size(), with no gap or leftover.
    size_t at = readCommand(b, c);
    QCOMPARE(c.code, kBegin);
    QCOMPARE(c.lowWaterMark, uint16_t(100));
    QCOMPARE(c.pointRate, uint32_t(30000));
    at += readCommand(std::span(b).subspan(at), c);
    QCOMPARE(c.code, kData);
    QCOMPARE(c.points.size(), size_t(2));
    QCOMPARE(c.points[0], points[0]);
    QCOMPARE(c.points[1], points[1]);
    at += readCommand(std::span(b).subspan(at), c);
    // The queue rate command is checked only through the rate it carries.
    QCOMPARE(c.pointRate, uint32_t(45000));
    at += readCommand(std::span(b).subspan(at), c);
    QCOMPARE(c.code, kEmergencyStop);
    QCOMPARE(at, b.size());
}

QTEST_APPLESS_MAIN(TestEtherDreamProtocol)
#include "test_ether_dream_protocol.moc"
