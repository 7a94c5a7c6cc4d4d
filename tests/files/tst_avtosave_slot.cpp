// Autosave slots over real folders: two editors never share an autosave file, a normal end
// leaves nothing behind, and a run that dies in any way leaves its slot for the next start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "files/avtosave_slot.h"
#include "files/file_faults.h"

using namespace orved;
using namespace orved::testing;

namespace {

enum class Death { Exit, Kill, Abort };

// A child process claims a slot in folder and dies as told, holding it.
void runAndDie(const QString& folder, Death death)
{
    const pid_t child = ::fork();
    if (child == 0) {
        AvtoSaveSlot slot;
        if (!slot.claim(folder.toStdString(), AvtoSaveSlot::Claim::Fresh).ok())
            ::_exit(3);
        switch (death) {
            case Death::Exit:
                ::_exit(0);  // no destructors: the end of a crash, not of a close
            case Death::Kill:
                ::kill(::getpid(), SIGKILL);
                break;
            case Death::Abort:
                ::signal(SIGABRT, SIG_DFL);
                ::abort();
        }
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY(!(WIFEXITED(status) && WEXITSTATUS(status) > 2));
}

}  // namespace

class TestAvtoSaveSlot : public QObject {
    Q_OBJECT
private slots:
    void slotNames();
    void editorsInOneFolderTakeDifferentSlots();
    void normalEndLeavesNothing();
    void deathLeavesSlotForTheNextStart_data();
    void deathLeavesSlotForTheNextStart();
    void abandonedSlotIsOfferedAgain();
    void unwritableFolderFails();
};

void TestAvtoSaveSlot::slotNames()
{
    QCOMPARE(avtoSaveFileName(1), std::string("OrvEdTmp.ovp"));
    QCOMPARE(avtoSaveFileName(2), std::string("OrvEdTmp-2.ovp"));
    QCOMPARE(avtoSaveFileName(12), std::string("OrvEdTmp-12.ovp"));
}

void TestAvtoSaveSlot::editorsInOneFolderTakeDifferentSlots()
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    AvtoSaveSlot a, b, c;
    QVERIFY(a.claim(folder, AvtoSaveSlot::Claim::Fresh).ok());
    QVERIFY(b.claim(folder, AvtoSaveSlot::Claim::PreferCrashed).ok());
    QCOMPARE(a.fileName(), std::string("OrvEdTmp.ovp"));
    QCOMPARE(b.fileName(), std::string("OrvEdTmp-2.ovp"));
    QCOMPARE(b.path(), folder + "/OrvEdTmp-2.ovp");
    QVERIFY(!a.leftByCrash() && !b.leftByCrash());
    // A slot freed by a normal end is the next one taken; the others stay with their editors.
    a.release();
    QVERIFY(c.claim(folder, AvtoSaveSlot::Claim::Fresh).ok());
    QCOMPARE(c.fileName(), std::string("OrvEdTmp.ovp"));
    QVERIFY(b.isClaimedIn(folder));
    QVERIFY(!b.isClaimedIn(folder + "/elsewhere"));
}

void TestAvtoSaveSlot::normalEndLeavesNothing()
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    {
        AvtoSaveSlot slot;
        QVERIFY(slot.claim(folder, AvtoSaveSlot::Claim::Fresh).ok());
        QCOMPARE(entriesOf(dir.path()), QStringList{".OrvEdTmp.ovp.lock"});
    }
    QVERIFY(entriesOf(dir.path()).isEmpty());
    AvtoSaveSlot next;
    QVERIFY(next.claim(folder, AvtoSaveSlot::Claim::PreferCrashed).ok());
    QCOMPARE(next.fileName(), std::string("OrvEdTmp.ovp"));
    QVERIFY(!next.leftByCrash());
}

void TestAvtoSaveSlot::deathLeavesSlotForTheNextStart_data()
{
    QTest::addColumn<Death>("death");
    QTest::newRow("exit without a close") << Death::Exit;
    QTest::newRow("killed") << Death::Kill;
    QTest::newRow("crashed") << Death::Abort;
}

void TestAvtoSaveSlot::deathLeavesSlotForTheNextStart()
{
    QFETCH(Death, death);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    AvtoSaveSlot busy;  // slot 1 belongs to a running editor, so the dying one takes slot 2
    QVERIFY(busy.claim(folder, AvtoSaveSlot::Claim::Fresh).ok());
    runAndDie(dir.path(), death);

    // An editor that only wants somewhere to write passes the dead run's slot by.
    AvtoSaveSlot writer;
    QVERIFY(writer.claim(folder, AvtoSaveSlot::Claim::Fresh).ok());
    QCOMPARE(writer.fileName(), std::string("OrvEdTmp-3.ovp"));
    QVERIFY(!writer.leftByCrash());
    // A start looks for it first, although a lower slot is free.
    busy.release();
    AvtoSaveSlot start;
    QVERIFY(start.claim(folder, AvtoSaveSlot::Claim::PreferCrashed).ok());
    QCOMPARE(start.fileName(), std::string("OrvEdTmp-2.ovp"));
    QVERIFY(start.leftByCrash());
    start.settleCrash();
    QVERIFY(!start.leftByCrash());
    // Ended normally, it leaves nothing for the start after.
    start.release();
    AvtoSaveSlot after;
    QVERIFY(after.claim(folder, AvtoSaveSlot::Claim::PreferCrashed).ok());
    QVERIFY(!after.leftByCrash());
}

void TestAvtoSaveSlot::abandonedSlotIsOfferedAgain()
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    runAndDie(dir.path(), Death::Exit);
    AvtoSaveSlot first;
    QVERIFY(first.claim(folder, AvtoSaveSlot::Claim::PreferCrashed).ok());
    QVERIFY(first.leftByCrash());
    first.abandon();
    AvtoSaveSlot second;
    QVERIFY(second.claim(folder, AvtoSaveSlot::Claim::PreferCrashed).ok());
    QCOMPARE(second.fileName(), std::string("OrvEdTmp.ovp"));
    QVERIFY(second.leftByCrash());
}

void TestAvtoSaveSlot::unwritableFolderFails()
{
    QTemporaryDir dir;
    setMode(dir.path(), 0755);  // the unprivileged user must reach the folder inside
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    const QString locked = dir.filePath("locked");
    setMode(locked, 0555);
    AvtoSaveSlot slot;
    IoResult r;
    {
        Unprivileged user;
        if (!user.ok())
            QSKIP("running as root without the right to take another user's identity");
        r = slot.claim(locked.toStdString(), AvtoSaveSlot::Claim::Fresh);
    }
    QCOMPARE(r.code, kIoAccessDenied);
    QVERIFY(!slot.isClaimedIn(locked.toStdString()));
    QCOMPARE(slot.fileName(), std::string("OrvEdTmp.ovp"));
    QCOMPARE(slot.folder(), locked.toStdString());
    QVERIFY(entriesOf(locked).isEmpty());
}

QTEST_APPLESS_MAIN(TestAvtoSaveSlot)
#include "tst_avtosave_slot.moc"
