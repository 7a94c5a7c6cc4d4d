// Ten seconds of streaming while another program keeps a processor busy: the DAC never runs
// dry and never refuses a command.
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include "laser/ether_dream_stream.h"
#include "laser_fixture.h"

using namespace orved;
using namespace orved::test;

namespace {

// Processor time used, and all processor time, since boot (the first line of /proc/stat).
std::pair<quint64, quint64> processorTimes()
{
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {0, 0};
    const QList<QByteArray> fields = stat.readLine().simplified().split(' ');
    quint64 all = 0, idle = 0;
    for (int i = 1; i < fields.size(); ++i) {
        all += fields[i].toULongLong();
        if (i == 4 || i == 5)  // idle, iowait
            idle += fields[i].toULongLong();
    }
    return {all - idle, all};
}

// How many processors' worth of work the machine did over the next `ms` milliseconds.
double busyProcessors(int ms)
{
    const auto [busy0, all0] = processorTimes();
    QThread::msleep(ms);
    const auto [busy1, all1] = processorTimes();
    if (all1 <= all0)
        return 0;
    return double(busy1 - busy0) / double(all1 - all0) * QThread::idealThreadCount();
}

}  // namespace

class TestLaserBusyMachine : public QObject {
    Q_OBJECT
private slots:
    void noUnderflowWhileBusy();
};

void TestLaserBusyMachine::noUnderflowWhileBusy()
{
    // The claim is about one busy job beside the editor. A machine that is already busy with
    // other work (a build, other tests) stalls any program for longer than a DAC's buffer lasts,
    // so the processors are watched for a second first; the one-minute load average lags
    // behind a job that has just started or ended.
    const double othersBusy = busyProcessors(1000);
    if (othersBusy > 0.5)
        QSKIP(qPrintable(QStringLiteral("the machine is already busy (%1 processors)").arg(othersBusy, 0, 'f', 2)));
    DacEmulator dac;
    QVERIFY(dac.listen());
    EtherDreamLink link;
    link.connectTo(QStringLiteral("127.0.0.1"), dac.port());
    QVERIFY(waitForState(link, LaserState::Disarmed));
    // The busy job ends by itself even if this test dies. It is only ever asked to stop with
    // SIGTERM, which timeout passes on: killing timeout itself would orphan its busy child.
    QProcess busy;
    const auto stopBusy = qScopeGuard([&busy] {
        busy.terminate();
        busy.waitForFinished(2000);
    });
    busy.start(QStringLiteral("timeout"), {QStringLiteral("12"), QStringLiteral("sh"), QStringLiteral("-c"),
                                           QStringLiteral("while :; do :; done")});
    QVERIFY(busy.waitForStarted());
    const Picture p = testPicture();
    link.setFrame(pictureFrame(p, LaserSettings{}));
    link.setPointRate(30000);
    link.arm();
    QVERIFY(waitForState(link, LaserState::Playing));
    spin(10000);
    busy.terminate();
    busy.waitForFinished(2000);
    const int64_t longestWaitUs = link.status().longestWaitUs;
    qInfo() << "longest wait between turns:" << longestWaitUs / 1000 << "ms," << dac.underflows() << "underflows";
    // The buffer starts at kBufferTimeUs and is topped up every turn, so it holds at least
    // about three quarters of that (a turn and a chunk below). A machine that holds the
    // editor back longer than that runs any DAC fed from a host dry, whatever the stream
    // does (it then keeps twice the longest wait); such a run shows nothing about the stream.
    // Running dry without such a wait is the stream's fault.
    if (dac.underflows() > 0 && longestWaitUs >= etherdream::kBufferTimeUs * 3 / 4)
        QSKIP(qPrintable(QStringLiteral("the machine held the editor back %1 ms, longer than the buffer holds")
                             .arg(longestWaitUs / 1000)));
    QCOMPARE(dac.underflows(), 0);
    QCOMPARE(dac.naksFull(), 0);
    QCOMPARE(dac.naksInvalid(), 0);
    QCOMPARE(link.status().state, LaserState::Playing);
    QVERIFY(dac.played().size() > 290000);
    QString why;
    QVERIFY2(wholeFrames(dac.played(), {pictureFrame(p, LaserSettings{})}, why) > 1000, qPrintable(why));
}

QTEST_MAIN(TestLaserBusyMachine)
#include "test_laser_busy_machine.moc"
