// ovptool dacs and play against the emulated DAC on 127.0.0.1: the star played exactly under
// the mapping at the asked rate and ended with a stop, a picture that holds the beam still
// refused, the DAC's own stop and a lost connection ending with a message, and a DAC heard.
#include <QProcess>
#include <QTemporaryDir>

#include "common/test_files.h"
#include "files/picture_file.h"
#include "laser_fixture.h"

using namespace orved;
using namespace orved::test;

namespace {

struct Played {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs ovptool with the event loop turning, so that the emulator in this process answers.
Played runTool(const QStringList& args, int timeoutMs = 20000)
{
    QProcess p;
    p.start(QStringLiteral(OVPTOOL_PATH), args);
    Played r;
    if (!p.waitForStarted(5000))
        return r;
    if (!spinUntil([&] { return p.state() == QProcess::NotRunning; }, timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        r.err = QStringLiteral("ovptool did not finish");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

Picture star()
{
    // Four long spikes through the centre: a real picture, not a dot.
    Picture p;
    for (size_t k = 0; k < kPointCount; ++k) {
        const size_t arm = k / 64;
        const int t = int(k % 64) < 32 ? int(k % 64) : 63 - int(k % 64);
        const int d = t * 4;
        p.x[k] = uint8_t(arm == 0 ? 127 + d : arm == 2 ? 127 - d : 127);
        p.y[k] = uint8_t(arm == 1 ? 127 + d : arm == 3 ? 127 - d : 127);
    }
    return p;
}

QString writeOvp(const QTemporaryDir& dir, const QString& name, const Picture& p)
{
    const QString path = dir.filePath(name);
    std::array<uint8_t, kFileSize> image{};
    image.fill(127);
    std::copy(p.x.begin(), p.x.end(), image.begin());
    std::copy(p.y.begin(), p.y.end(), image.begin() + 1024);
    if (!orved::testing::writeFileBytes(path, QByteArray(reinterpret_cast<const char*>(image.data()), kFileSize)))
        return {};
    return path;
}

}  // namespace

class TestOvptoolLaser : public QObject {
    Q_OBJECT
private slots:
    void playsTheStarExactlyAndStops();
    void refusesAStillBeam();
    void dacEmergencyStopEndsWithMessage();
    void lostConnectionEndsWithMessage();
    void dacsListsABroadcastingDac();
};

void TestOvptoolLaser::playsTheStarExactlyAndStops()
{
    QTemporaryDir dir;
    const Picture p = star();
    const QString path = writeOvp(dir, QStringLiteral("star.ovp"), p);
    QVERIFY(!path.isEmpty());
    DacEmulator dac;
    QVERIFY(dac.listen());
    const Played r =
        runTool({QStringLiteral("play"), path, QStringLiteral("--dac"), QStringLiteral("127.0.0.1:%1").arg(dac.port()),
                 QStringLiteral("--pps"), QStringLiteral("30000"), QStringLiteral("--seconds"), QStringLiteral("3")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The dark move in, whole frames, then the dark move back to the centre and the beam held
    // dark there until the stop.
    const auto& played = dac.played();
    const auto lastLit =
        std::find_if(played.rbegin(), played.rend(), [](const PlayedPoint& pp) { return pp.point.point.lit(); });
    const std::vector<PlayedPoint> lit(played.begin(), lastLit.base());
    QCOMPARE((lit.size() - kLeadPoints) % kPointCount, size_t(0));
    QString why;
    const int frames = wholeFrames(lit, {pictureFrame(p, LaserSettings{})}, why);
    // Three seconds at 30000 points per second, in frames of 256, and what the DAC held when
    // the stop came (at most a quarter of a second on a busy machine).
    QVERIFY2(frames > 300 && frames <= 400, qPrintable(why + QString::number(frames)));
    const LaserFrame out = leadOut(pictureFrame(p, LaserSettings{}).back());
    QVERIFY(played.size() >= lit.size() + out.size());
    for (size_t k = 0; k < out.size(); ++k)
        QCOMPARE(played[lit.size() + k].point.point, out[k]);
    for (size_t k = lit.size(); k < played.size(); ++k)
        QVERIFY(!played[k].point.point.lit());
    for (const PlayedPoint& pp : dac.played())
        QCOMPARE(pp.rate, uint32_t(30000));
    QCOMPARE(dac.underflows(), 0);
    QCOMPARE(dac.naksFull(), 0);
    QCOMPARE(dac.naksInvalid(), 0);
    QCOMPARE(dac.commands().back(), etherdream::kStop);
    QCOMPARE(dac.estops(), 0);
}

void TestOvptoolLaser::refusesAStillBeam()
{
    QTemporaryDir dir;
    Picture dot;
    dot.x.fill(127);
    dot.y.fill(127);
    const QString path = writeOvp(dir, QStringLiteral("dot.ovp"), dot);
    DacEmulator dac;
    QVERIFY(dac.listen());
    const Played r =
        runTool({QStringLiteral("play"), path, QStringLiteral("--dac"), QStringLiteral("127.0.0.1:%1").arg(dac.port()),
                 QStringLiteral("--seconds"), QStringLiteral("1")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("hold the beam still")), qPrintable(r.err));
    QVERIFY(dac.received().empty());
    QVERIFY(!dac.clientConnected());
}

void TestOvptoolLaser::dacEmergencyStopEndsWithMessage()
{
    QTemporaryDir dir;
    const QString path = writeOvp(dir, QStringLiteral("star.ovp"), star());
    DacEmulator dac;
    QVERIFY(dac.listen());
    QTimer::singleShot(800, &dac, [&] { dac.setInterlockOpen(true); });
    const Played r = runTool(
        {QStringLiteral("play"), path, QStringLiteral("--dac"), QStringLiteral("127.0.0.1:%1").arg(dac.port())});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("emergency stop")), qPrintable(r.err));
}

void TestOvptoolLaser::lostConnectionEndsWithMessage()
{
    QTemporaryDir dir;
    const QString path = writeOvp(dir, QStringLiteral("star.ovp"), star());
    DacEmulator dac;
    QVERIFY(dac.listen());
    QTimer::singleShot(800, &dac, [&] { dac.dropClient(); });
    const Played r = runTool(
        {QStringLiteral("play"), path, QStringLiteral("--dac"), QStringLiteral("127.0.0.1:%1").arg(dac.port())});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("connection to the DAC was lost")), qPrintable(r.err));
}

void TestOvptoolLaser::dacsListsABroadcastingDac()
{
    DacEmulator dac;
    QVERIFY(dac.listen());
    dac.broadcastTo(etherdream::kBroadcastPort);
    const Played r = runTool({QStringLiteral("dacs"), QStringLiteral("--seconds"), QStringLiteral("2"),
                              QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.out.startsWith(QStringLiteral("127.0.0.1  mac 02:00:00:0e:d0:01  buffer 1800 points")),
             qPrintable(r.out + r.err));
}

QTEST_MAIN(TestOvptoolLaser)
#include "test_ovptool_laser.moc"
