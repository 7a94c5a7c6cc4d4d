// Autosave slots over real folders: two editors never share an autosave file, a normal end
// leaves nothing behind, and a run that dies in any way leaves its slot for the next start.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/file_faults.h"
#include "files/avtosave_slot.h"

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
        if (!slot.claim(folder.toStdString()).ok())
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
    void foreignFilesArePassedBy_data();
    void foreignFilesArePassedBy();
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
    QVERIFY(a.claim(folder).ok());
    QVERIFY(b.claim(folder).ok());
    QCOMPARE(a.fileName(), std::string("OrvEdTmp.ovp"));
    QCOMPARE(b.fileName(), std::string("OrvEdTmp-2.ovp"));
    QCOMPARE(b.path(), folder + "/OrvEdTmp-2.ovp");
    QVERIFY(!a.leftByCrash() && !b.leftByCrash());
    // A slot freed by a normal end is the next one taken; the others stay with their editors.
    a.release();
    QVERIFY(c.claim(folder).ok());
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
        QVERIFY(slot.claim(folder).ok());
        QCOMPARE(entriesOf(dir.path()), QStringList{".OrvEdTmp.ovp.lock"});
    }
    QVERIFY(entriesOf(dir.path()).isEmpty());
    QVERIFY(crashedSlots(folder).empty());
    AvtoSaveSlot next;
    QVERIFY(next.claim(folder).ok());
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
    QVERIFY(busy.claim(folder).ok());
    runAndDie(dir.path(), death);

    // An editor that only wants somewhere to write passes the dead run's slot by.
    AvtoSaveSlot writer;
    QVERIFY(writer.claim(folder).ok());
    QCOMPARE(writer.fileName(), std::string("OrvEdTmp-3.ovp"));
    QVERIFY(!writer.leftByCrash());
    // A start finds it, and only it, although a lower slot is free.
    busy.release();
    std::vector<AvtoSaveSlot> crashed = crashedSlots(folder);
    QCOMPARE(crashed.size(), size_t(1));
    QCOMPARE(crashed[0].fileName(), std::string("OrvEdTmp-2.ovp"));
    QVERIFY(crashed[0].leftByCrash());
    // While the start holds it, no other start is offered it.
    QVERIFY(crashedSlots(folder).empty());
    // Settled, it leaves nothing for the start after.
    crashed[0].release();
    QVERIFY(crashedSlots(folder).empty());
    AvtoSaveSlot after;
    QVERIFY(after.claim(folder).ok());
    QCOMPARE(after.fileName(), std::string("OrvEdTmp.ovp"));
}

void TestAvtoSaveSlot::abandonedSlotIsOfferedAgain()
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    runAndDie(dir.path(), Death::Exit);
    std::vector<AvtoSaveSlot> first = crashedSlots(folder);
    QCOMPARE(first.size(), size_t(1));
    first[0].abandon();
    std::vector<AvtoSaveSlot> second = crashedSlots(folder);
    QCOMPARE(second.size(), size_t(1));
    QCOMPARE(second[0].fileName(), std::string("OrvEdTmp.ovp"));
    QVERIFY(second[0].leftByCrash());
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
        r = slot.claim(locked.toStdString());
    }
    QCOMPARE(r.code, kIoAccessDenied);
    QVERIFY(!slot.isClaimedIn(locked.toStdString()));
    QCOMPARE(slot.fileName(), std::string("OrvEdTmp.ovp"));
    QCOMPARE(slot.folder(), locked.toStdString());
    QVERIFY(entriesOf(locked).isEmpty());
}

void TestAvtoSaveSlot::foreignFilesArePassedBy_data()
{
    QTest::addColumn<QString>("name");     // where something is planted
    QTest::addColumn<QString>("planted");  // what
    for (const char* name : {".OrvEdTmp.ovp.lock", "OrvEdTmp.ovp"}) {
        const QString n = QString::fromLatin1(name);
        QTest::newRow(qPrintable(n + ": pipe")) << n << "fifo";
        QTest::newRow(qPrintable(n + ": link to the user's file")) << n << "link";
        QTest::newRow(qPrintable(n + ": second name of the user's file")) << n << "hardlink";
        QTest::newRow(qPrintable(n + ": another user's file")) << n << "foreign";
    }
}

// In a shared folder (sticky, writable by all) another user plants something under the
// first slot's names before the user's editor starts: the editor leaves it alone, writes its
// lock into the second slot, and has the first slot's name to tell, once.
void TestAvtoSaveSlot::foreignFilesArePassedBy()
{
    QFETCH(QString, name);
    QFETCH(QString, planted);
    if (::geteuid() != 0)
        QSKIP("needs root to plant files as another user");
    QTemporaryDir dir;
    setMode(dir.path(), 01777);
    // A file only the user may read, which the planted name may lead to.
    const QString secret = dir.filePath("secret.ovp");
    const QByteArray secretBytes(2048, 'S');
    QVERIFY(writePrivateFileOfUnprivileged(secret, secretBytes));
    const QString path = dir.filePath(name);
    const QByteArray p = QFile::encodeName(path);
    if (planted == "fifo")
        QCOMPARE(::mkfifo(p.constData(), 0666), 0);
    if (planted == "link")
        QVERIFY(QFile::link(secret, path));
    if (planted == "hardlink")
        QCOMPARE(::link(QFile::encodeName(secret).constData(), p.constData()), 0);
    if (planted == "foreign") {
        QVERIFY(writeFileBytes(path, "12345\n"));
        setMode(path, 0666);
    }
    const QStringList before = entriesOf(dir.path());

    AvtoSaveSlot slot;
    IoResult r;
    std::vector<std::string> told, toldAgain;
    bool offered = true;
    {
        Unprivileged user;
        QVERIFY(user.ok());
        QCOMPARE(::geteuid(), Unprivileged::kNobody);
        r = slot.claim(dir.path().toStdString());
        told = slot.foreignNamesToTell();
        toldAgain = slot.foreignNamesToTell();
        // Claiming again (as the autosave does when the folder changes) tells nothing new.
        slot.claim(dir.path().toStdString());
        QVERIFY(slot.foreignNamesToTell().empty());
        // Nor is it offered as a crashed run's slot.
        offered = !crashedSlots(dir.path().toStdString()).empty();
    }
    QVERIFY(!offered);
    QVERIFY(r.ok());
    QCOMPARE(slot.fileName(), std::string("OrvEdTmp-2.ovp"));
    QCOMPARE(told, std::vector<std::string>{name.toStdString()});
    QVERIFY(toldAgain.empty());
    // Nothing planted was opened for writing, followed or replaced.
    QCOMPARE(readAll(secret), secretBytes);
    QFileInfo info(path);
    QCOMPARE(info.isSymLink(), planted == "link");
    if (planted == "foreign")
        QCOMPARE(readAll(path), QByteArray("12345\n"));
    if (planted == "fifo") {
        struct stat st {};
        QVERIFY(::lstat(p.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
    QStringList expected = QStringList(before) << ".OrvEdTmp-2.ovp.lock";
    expected.sort();
    QCOMPARE(entriesOf(dir.path()), expected);
}

QTEST_APPLESS_MAIN(TestAvtoSaveSlot)
#include "test_avtosave_slot.moc"
