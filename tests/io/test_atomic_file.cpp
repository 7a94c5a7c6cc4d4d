// The atomic writer: a device written in place, the program's own file in a shared folder,
// and the temporary files that killed writers leave behind.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utime.h>

#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <optional>

#include "common/file_faults.h"
#include "io/atomic_file.h"

using namespace orved;
using namespace orved::testing;

namespace {

constexpr int kBytes = 2048;  // a picture file's size; the writer takes any

}  // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void writerLeavesDevicesInPlace();
    void ownFileWriterTouchesOnlyItsOwnFile_data();
    void ownFileWriterTouchesOnlyItsOwnFile();
    void staleTemporariesAreRemoved();
    void killedWritersLeaveNothingAfterCleanup();
};

void TestAtomicFile::writerLeavesDevicesInPlace()
{
    // A rename would put a plain file in place of the device; it is written directly and
    // reports the full disk it stands for.
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full on this system");
    const IoResult r = writeFileAtomically("/dev/full", reinterpret_cast<const uint8_t*>("xy"), 2);
    QCOMPARE(QString::fromStdString(ioErrorMessage(r)), QString("Disk full."));
    struct stat st {};
    QCOMPARE(::stat("/dev/full", &st), 0);
    QVERIFY(S_ISCHR(st.st_mode));
}

void TestAtomicFile::ownFileWriterTouchesOnlyItsOwnFile_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("asAnotherUser");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing there") << "none" << false << true;
    QTest::newRow("own regular file") << "file" << false << true;
    QTest::newRow("link to a file") << "link" << false << false;
    QTest::newRow("link to nothing") << "dangling" << false << false;
    QTest::newRow("folder") << "folder" << false << false;
    QTest::newRow("fifo") << "fifo" << false << false;
    // Replaces the name only: the other name of the file keeps its content.
    QTest::newRow("hard link to a file") << "hardlink" << false << true;
    QTest::newRow("link planted by another user") << "link" << true << false;
    QTest::newRow("file of another user") << "file" << true << false;
}

// The autosave's writer in a shared folder: what another user planted under its name is
// neither followed nor replaced, and the file it points at keeps its content.
void TestAtomicFile::ownFileWriterTouchesOnlyItsOwnFile()
{
    QFETCH(QString, planted);
    QFETCH(bool, asAnotherUser);
    QFETCH(bool, written);
    QTemporaryDir dir;
    setMode(dir.path(), 0777);
    const QString victim = dir.filePath("precious.ovp");
    const QByteArray original = patternBytes(kBytes, 1);
    QVERIFY(writeFileBytes(victim, original));
    setMode(victim, 0666);
    const QString name = dir.filePath("OrvEdTmp.ovp");
    if (planted == "file")
        QVERIFY(writeFileBytes(name, patternBytes(kBytes, 2)));
    if (planted == "link")
        QVERIFY(QFile::link(victim, name));
    if (planted == "dangling")
        QVERIFY(QFile::link(dir.filePath("gone.ovp"), name));
    if (planted == "folder")
        QVERIFY(QDir(dir.path()).mkdir("OrvEdTmp.ovp"));
    if (planted == "fifo")
        QCOMPARE(::mkfifo(localPath(name).c_str(), 0666), 0);
    if (planted == "hardlink")
        QCOMPARE(::link(localPath(victim).c_str(), localPath(name).c_str()), 0);
    if (planted != "none")
        setMode(name, 0666);
    std::optional<Unprivileged> user;
    if (asAnotherUser) {
        if (::geteuid() != 0)
            QSKIP("needs root to plant a file as another user");
        user.emplace();
        QVERIFY(user->ok());
    }

    const QByteArray bytes = patternBytes(kBytes, 3);
    const IoResult r = writeOwnFileAtomically(localPath(name), reinterpret_cast<const uint8_t*>(bytes.constData()),
                                              static_cast<size_t>(bytes.size()));
    user.reset();
    QCOMPARE(readAll(victim), original);
    QCOMPARE(r.ok(), written);
    if (written) {
        QCOMPARE(readAll(name), bytes);
        QVERIFY(!QFileInfo(name).isSymLink());
    } else {
        QCOMPARE(r.code, planted == "folder" ? kIoAccessDenied : kIoNotOwnFile);
        QCOMPARE(QFileInfo(name).isSymLink(), planted == "link" || planted == "dangling");
    }
    QVERIFY(!entriesOf(dir.path()).join(' ').contains(".orved-"));
}

// Only our pattern, only regular files of this user, only when the writer is gone.
void TestAtomicFile::staleTemporariesAreRemoved()
{
    QTemporaryDir dir;
    const QString own = QStringLiteral(".orved-%1-abcdef").arg(::getpid());
    // Beyond any process number the system hands out.
    const QString dead = QStringLiteral(".orved-%1-abcdef").arg(0x7FFFFFF0);
    for (const QString& name : {own, dead, QStringLiteral(".orved-OLDold"), QStringLiteral(".orved-NEWnew"),
                                QStringLiteral("picture.ovp"), QStringLiteral(".orved-notes.txt")})
        QVERIFY(writeFileBytes(dir.filePath(name), "x"));
    QVERIFY(QFile::link(dir.filePath("picture.ovp"), dir.filePath(".orved-2147483630-zzzzzz")));
    const time_t hoursAgo = std::time(nullptr) - 2 * 3600;
    const utimbuf old{hoursAgo, hoursAgo};
    QCOMPARE(::utime(localPath(dir.filePath(".orved-OLDold")).c_str(), &old), 0);

    QCOMPARE(removeStaleTemporaryFiles(localPath(dir.path())), 2);
    QStringList kept = {".orved-2147483630-zzzzzz", own, ".orved-NEWnew", ".orved-notes.txt", "picture.ovp"};
    kept.sort();
    QCOMPARE(entriesOf(dir.path()), kept);
}

// Writers killed at any moment never damage the target; the cleanup at start removes all
// that they left.
void TestAtomicFile::killedWritersLeaveNothingAfterCleanup()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("pic.ovp");
    const QByteArray first = patternBytes(kBytes, 1);
    const QByteArray second = patternBytes(kBytes, 2);
    QVERIFY(writeFileBytes(target, first));
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                const QByteArray& b = i % 2 ? first : second;
                writeFileAtomically(localPath(target), reinterpret_cast<const uint8_t*>(b.constData()), kBytes);
            }
        }
        ::usleep(static_cast<useconds_t>(500 + round * 97 % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const QByteArray now = readAll(target);
        QVERIFY(now == first || now == second);
    }
    removeStaleTemporaryFiles(localPath(dir.path()));
    QCOMPARE(entriesOf(dir.path()), QStringList{"pic.ovp"});
}

QTEST_APPLESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
