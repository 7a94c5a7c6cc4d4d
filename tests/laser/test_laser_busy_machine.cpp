// Ten seconds of streaming while another program keeps a processor busy: the DAC never runs
// dry and never refuses a command.
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include "laser_fixture.h"

using namespace orved;
using namespace orved::test;

class TestLaserBusyMachine : public QObject {
    Q_OBJECT
private slots:
    void noUnderflowWhileBusy();
};

void TestLaserBusyMachine::noUnderflowWhileBusy()
{
    // The claim is about one busy job beside the editor. A machine already running more jobs
    // than it has processors stalls any program for longer than a DAC's buffer lasts.
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly)) {
        const double load = loadavg.readAll().split(' ').value(0).toDouble();
        if (load > QThread::idealThreadCount() + 1)
            QSKIP(qPrintable(QStringLiteral("the machine is already overloaded (load %1)").arg(load)));
    }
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
    qInfo() << "longest wait between turns:" << link.status().longestWaitUs / 1000 << "ms";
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
