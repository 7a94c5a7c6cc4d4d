// The picture-file layer: error texts, reading whole pictures only, and the writer that
// replaces a file whole or not at all.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utime.h>

#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <ctime>
#include <optional>

#include "files/file_faults.h"
#include "files/picture_file.h"
#include "io/atomic_file.h"
#include "io/io_error.h"

using namespace orved;
using namespace orved::testing;

namespace {

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + seed * 31 + i / 256) & 0xFF);
    return b;
}

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

FileImageBytes imageOf(const QByteArray& bytes)
{
    FileImageBytes image{};
    image.fill(127);
    std::copy(bytes.begin(), bytes.begin() + std::min<qsizetype>(bytes.size(), kFileImageSize), image.begin());
    return image;
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::stat(local(path).c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void errorMessages_data();
    void errorMessages();
    void fullStop_data();
    void fullStop();
    void readsWholePicturesOnly_data();
    void readsWholePicturesOnly();
    void readErrors_data();
    void readErrors();
    void writerReplacesFileWhole();
    void writerKeepsLinks();
    void writerLeavesDevicesInPlace();
    void writerRefusesBrokenLinks_data();
    void writerRefusesBrokenLinks();
    void ownFileWriterTouchesOnlyItsOwnFile_data();
    void ownFileWriterTouchesOnlyItsOwnFile();
    void staleTemporariesAreRemoved();
    void killedWritersLeaveNothingAfterCleanup();
};

void TestPictureFile::errorMessages_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<bool>("creating");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << ENOENT << false << "File not found.";
    QTest::newRow("missing folder on create") << ENOENT << true << "Invalid filename.";
    QTest::newRow("path through a file") << ENOTDIR << false << "Invalid filename.";
    QTest::newRow("name too long") << ENAMETOOLONG << true << "Invalid filename.";
    QTest::newRow("too many files") << EMFILE << false << "Too many open files.";
    QTest::newRow("permission") << EACCES << false << "File access denied.";
    QTest::newRow("read-only file system") << EROFS << true << "File access denied.";
    QTest::newRow("folder") << EISDIR << false << "File access denied.";
    QTest::newRow("no space") << ENOSPC << false << "Disk full.";
    QTest::newRow("size limit") << EFBIG << false << "Disk full.";
    // errno values that equal the codes with a text of their own keep their own number.
    QTest::newRow("device error, errno 5") << EIO << false << "I/O error 5.";
    QTest::newRow("errno 100") << ENETDOWN << false << "I/O error 100.";
}

void TestPictureFile::errorMessages()
{
    QFETCH(int, err);
    QFETCH(bool, creating);
    QFETCH(QString, message);
    QCOMPARE(QString::fromStdString(ioErrorMessage(ioResultFromErrno(err, creating))), message);
}

void TestPictureFile::fullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Disk full"
                            << "Disk full.";
    QTest::newRow("digit") << "I/O error 7"
                           << "I/O error 7.";
    QTest::newRow("slash sorts after the stop") << "a/"
                                                << "a/.";
    QTest::newRow("closing parenthesis") << "(x)"
                                         << "(x)";
    QTest::newRow("blank and exclamation mark") << "done !"
                                                << "done !";
    QTest::newRow("hyphen") << "a-"
                            << "a-";
    QTest::newRow("full stop") << "end."
                               << "end.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPictureFile::fullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(withFullStop(text.toStdString())), shown);
}

void TestPictureFile::readsWholePicturesOnly_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("1 byte") << 1 << false;
    QTest::newRow("1000 bytes") << 1000 << false;
    QTest::newRow("one byte short") << 2047 << false;
    QTest::newRow("2048 bytes") << 2048 << true;
    QTest::newRow("3000 bytes, the first 2048 used") << 3000 << true;
}

void TestPictureFile::readsWholePicturesOnly()
{
    QFETCH(int, size);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ovp");
    const QByteArray bytes = pattern(size, 3);
    QVERIFY(writeAll(path, bytes));

    FileContent content;
    content.fill(0xAB);
    const IoResult r = readPictureFile(local(path), content);
    if (whole) {
        QVERIFY(r.ok());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(content.data()), kFileSize), bytes.left(kFileSize));
    } else {
        QCOMPARE(QString::fromStdString(ioErrorMessage(r)), QString("Read beyond end of file."));
        QVERIFY(std::all_of(content.begin(), content.end(), [](uint8_t b) { return b == 0xAB; }));
    }
}

void TestPictureFile::readErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << false << "File not found.";
    QTest::newRow("folder") << "folder" << false << "File access denied.";
    QTest::newRow("path through a file") << "through" << false << "Invalid filename.";
    QTest::newRow("no read permission") << "unreadable" << true << "File access denied.";
}

void TestPictureFile::readErrors()
{
    QFETCH(QString, kind);
    QFETCH(bool, exists);
    QFETCH(QString, message);
    QTemporaryDir dir;
    setMode(dir.path(), 0755);
    QString path = dir.filePath("p.ovp");
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("p.ovp"));
    if (kind == "through") {
        QVERIFY(writeAll(path, pattern(kFileSize, 1)));
        path += "/q.ovp";
    }
    if (kind == "unreadable") {
        QVERIFY(writeAll(path, pattern(kFileSize, 1)));
        setMode(path, 0000);
    }
    QCOMPARE(pictureFileExists(local(path)), exists);

    Unprivileged user;
    if (!user.ok())
        QSKIP("running as root without the right to take another user's identity");
    FileContent content{};
    const IoResult r = readPictureFile(local(path), content);
    QCOMPARE(QString::fromStdString(ioErrorMessage(r)), message);
}

void TestPictureFile::writerReplacesFileWhole()
{
    QTemporaryDir dir;
    // A longer file with its own permissions is replaced by exactly 2048 bytes.
    const QString old = dir.filePath("old.ovp");
    QVERIFY(writeAll(old, pattern(3000, 1)));
    setMode(old, 0640);
    const QByteArray bytes = pattern(kFileSize, 2);
    QVERIFY(writePictureFile(local(old), imageOf(bytes)).ok());
    QCOMPARE(readAll(old), bytes);
    QCOMPARE(modeOf(old), mode_t(0640));

    // A new file gets the usual permissions of a created file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QString fresh = dir.filePath("new.ovp");
    QVERIFY(writePictureFile(local(fresh), imageOf(bytes)).ok());
    QCOMPARE(modeOf(fresh), mode_t(0666 & ~mask));
    QCOMPARE(entriesOf(dir.path()), QStringList({"new.ovp", "old.ovp"}));
}

void TestPictureFile::writerKeepsLinks()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.ovp");
    const QString link = dir.filePath("link.ovp");
    QVERIFY(writeAll(target, pattern(kFileSize, 1)));
    QVERIFY(QFile::link(target, link));
    const QByteArray bytes = pattern(kFileSize, 2);
    QVERIFY(writePictureFile(local(link), imageOf(bytes)).ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), bytes);
}

void TestPictureFile::writerLeavesDevicesInPlace()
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

void TestPictureFile::writerRefusesBrokenLinks_data()
{
    QTest::addColumn<QString>("linkTo");
    QTest::addColumn<int>("code");
    QTest::newRow("link to nothing") << "missing.ovp" << kIoDanglingLink;
    QTest::newRow("link to itself") << "pic.ovp" << kIoLinkLoop;
    QTest::newRow("two links in a loop") << "other.ovp" << kIoLinkLoop;
}

// Save as onto a link that leads nowhere or round in a loop: a clear refusal, and the link
// stays a link instead of being replaced by a plain file.
void TestPictureFile::writerRefusesBrokenLinks()
{
    QFETCH(QString, linkTo);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QString link = dir.filePath("pic.ovp");
    QVERIFY(QFile::link(linkTo, link));
    if (linkTo == "other.ovp")
        QVERIFY(QFile::link("pic.ovp", dir.filePath("other.ovp")));
    const IoResult r = writePictureFile(local(link), imageOf(pattern(kFileSize, 3)));
    QCOMPARE(r.code, code);
    QVERIFY(!r.systemCode);
    QVERIFY(!QString::fromStdString(ioErrorText(r)).isEmpty());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(dir.filePath(linkTo)).absoluteFilePath());
    QVERIFY(!QFileInfo::exists(dir.filePath("missing.ovp")));
    QVERIFY(!entriesOf(dir.path()).join(' ').contains(".orved-"));
}

void TestPictureFile::ownFileWriterTouchesOnlyItsOwnFile_data()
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
void TestPictureFile::ownFileWriterTouchesOnlyItsOwnFile()
{
    QFETCH(QString, planted);
    QFETCH(bool, asAnotherUser);
    QFETCH(bool, written);
    QTemporaryDir dir;
    setMode(dir.path(), 0777);
    const QString victim = dir.filePath("precious.ovp");
    const QByteArray original = pattern(kFileSize, 1);
    QVERIFY(writeAll(victim, original));
    setMode(victim, 0666);
    const QString name = dir.filePath("OrvEdTmp.ovp");
    if (planted == "file")
        QVERIFY(writeAll(name, pattern(kFileSize, 2)));
    if (planted == "link")
        QVERIFY(QFile::link(victim, name));
    if (planted == "dangling")
        QVERIFY(QFile::link(dir.filePath("gone.ovp"), name));
    if (planted == "folder")
        QVERIFY(QDir(dir.path()).mkdir("OrvEdTmp.ovp"));
    if (planted == "fifo")
        QCOMPARE(::mkfifo(local(name).c_str(), 0666), 0);
    if (planted == "hardlink")
        QCOMPARE(::link(local(victim).c_str(), local(name).c_str()), 0);
    if (planted != "none")
        setMode(name, 0666);
    std::optional<Unprivileged> user;
    if (asAnotherUser) {
        if (::geteuid() != 0)
            QSKIP("needs root to plant a file as another user");
        user.emplace();
        QVERIFY(user->ok());
    }

    const QByteArray bytes = pattern(kFileSize, 3);
    const IoResult r = writeOwnFileAtomically(local(name), reinterpret_cast<const uint8_t*>(bytes.constData()),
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
void TestPictureFile::staleTemporariesAreRemoved()
{
    QTemporaryDir dir;
    const QString own = QStringLiteral(".orved-%1-abcdef").arg(::getpid());
    // Beyond any process number the system hands out.
    const QString dead = QStringLiteral(".orved-%1-abcdef").arg(0x7FFFFFF0);
    for (const QString& name : {own, dead, QStringLiteral(".orved-OLDold"), QStringLiteral(".orved-NEWnew"),
                                QStringLiteral("picture.ovp"), QStringLiteral(".orved-notes.txt")})
        QVERIFY(writeAll(dir.filePath(name), "x"));
    QVERIFY(QFile::link(dir.filePath("picture.ovp"), dir.filePath(".orved-2147483630-zzzzzz")));
    const time_t hoursAgo = std::time(nullptr) - 2 * 3600;
    const utimbuf old{hoursAgo, hoursAgo};
    QCOMPARE(::utime(local(dir.filePath(".orved-OLDold")).c_str(), &old), 0);

    QCOMPARE(removeStaleTemporaryFiles(local(dir.path())), 2);
    QStringList kept = {".orved-2147483630-zzzzzz", own, ".orved-NEWnew", ".orved-notes.txt", "picture.ovp"};
    kept.sort();
    QCOMPARE(entriesOf(dir.path()), kept);
}

// Writers killed at any moment never damage the target; the cleanup at start removes all
// that they left.
void TestPictureFile::killedWritersLeaveNothingAfterCleanup()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("pic.ovp");
    const QByteArray first = pattern(kFileSize, 1);
    const QByteArray second = pattern(kFileSize, 2);
    QVERIFY(writeAll(target, first));
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                const QByteArray& b = i % 2 ? first : second;
                writeFileAtomically(local(target), reinterpret_cast<const uint8_t*>(b.constData()), kFileSize);
            }
        }
        ::usleep(static_cast<useconds_t>(500 + round * 97 % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const QByteArray now = readAll(target);
        QVERIFY(now == first || now == second);
    }
    removeStaleTemporaryFiles(local(dir.path()));
    QCOMPARE(entriesOf(dir.path()), QStringList{"pic.ovp"});
}

QTEST_APPLESS_MAIN(TestPictureFile)
#include "test_picture_file.moc"
