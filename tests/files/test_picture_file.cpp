// The picture-file layer: reading whole pictures only, and writing them through the writer
// that replaces a file whole or not at all.
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QTest>

#include "common/file_faults.h"
#include "files/picture_file.h"
#include "io/io_error.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Starts from a buffer filled with 127, then copies at most kFileImageSize bytes over its front,
// so a short input leaves the rest at 127 and a long one is cut off.
FileImageBytes imageOf(const QByteArray& bytes)
{
    FileImageBytes image{};
    image.fill(127);
    std::copy(bytes.begin(), bytes.begin() + std::min<qsizetype>(bytes.size(), kFileImageSize), image.begin());
    return image;
}

// The result of stat is not checked. If stat fails, the zero-initialised struct makes this return
// 0. The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::stat(localPath(path).c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void readsWholePicturesOnly_data();
    void readsWholePicturesOnly();
    void readErrors_data();
    void readErrors();
    void writerReplacesFileWhole();
    void writerKeepsLinks();
    void writerRefusesBrokenLinks_data();
    void writerRefusesBrokenLinks();
};

// The sizes sit around 2048 bytes. Anything shorter, even by one byte, must fail. 2048 and 3000
// bytes both succeed, because only the leading bytes are read.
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
    const QByteArray bytes = patternBytes(size, 3);
    QVERIFY(writeFileBytes(path, bytes));

    FileContent content;
    // The buffer is filled with 0xAB beforehand so that a failed read can be shown to leave it
    // untouched.
    content.fill(0xAB);
    const IoResult r = readPictureFile(localPath(path), content);
    if (whole) {
        QVERIFY(r.ok());
        // Only the first kFileSize bytes are compared. For the 3000-byte row, this shows that the
        // extra 952 bytes are ignored rather than rejected.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(content.data()), kFileSize), bytes.left(kFileSize));
    } else {
        QCOMPARE(QString::fromStdString(ioErrorMessage(r)), QString("Read beyond end of file."));
        QVERIFY(std::all_of(content.begin(), content.end(), [](uint8_t b) { return b == 0xAB; }));
    }
}

// A folder or a path running through a file does not count as an existing picture file. An
// unreadable file still counts as one.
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
    // Opens the temporary folder to others so that the unprivileged identity below can reach the
    // file inside it.
    setMode(dir.path(), 0755);
    QString path = dir.filePath("p.ovp");
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("p.ovp"));
    if (kind == "through") {
        QVERIFY(writeFileBytes(path, patternBytes(kFileSize, 1)));
        // The parent of this path is a regular file, not a folder.
        path += "/q.ovp";
    }
    if (kind == "unreadable") {
        QVERIFY(writeFileBytes(path, patternBytes(kFileSize, 1)));
        setMode(path, 0000);
    }
    // Existence is checked under the test's own identity, before the switch below.
    QCOMPARE(pictureFileExists(localPath(path)), exists);

    // The read runs under another user's identity so that mode 0000 actually blocks it. The test
    // is skipped when no switch is possible.
    Unprivileged user;
    if (!user.ok())
        QSKIP("running as root without the right to take another user's identity");
    FileContent content{};
    const IoResult r = readPictureFile(localPath(path), content);
    QCOMPARE(QString::fromStdString(ioErrorMessage(r)), message);
}

void TestPictureFile::writerReplacesFileWhole()
{
    QTemporaryDir dir;
    // A longer file with its own permissions is replaced by exactly 2048 bytes.
    const QString old = dir.filePath("old.ovp");
    QVERIFY(writeFileBytes(old, patternBytes(3000, 1)));
    // The 0640 mode is checked afterwards, so the replacement must carry the old file's
    // permissions over.
    setMode(old, 0640);
    const QByteArray bytes = patternBytes(kFileSize, 2);
    QVERIFY(writePictureFile(localPath(old), imageOf(bytes)).ok());
    QCOMPARE(readAll(old), bytes);
    QCOMPARE(modeOf(old), mode_t(0640));

    // A new file gets the usual permissions of a created file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QString fresh = dir.filePath("new.ovp");
    QVERIFY(writePictureFile(localPath(fresh), imageOf(bytes)).ok());
    QCOMPARE(modeOf(fresh), mode_t(0666 & ~mask));
    // Exactly these two names remain, so the writer leaves no temporary file in the folder.
    QCOMPARE(entriesOf(dir.path()), QStringList({"new.ovp", "old.ovp"}));
}

void TestPictureFile::writerKeepsLinks()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.ovp");
    const QString link = dir.filePath("link.ovp");
    QVERIFY(writeFileBytes(target, patternBytes(kFileSize, 1)));
    QVERIFY(QFile::link(target, link));
    const QByteArray bytes = patternBytes(kFileSize, 2);
    QVERIFY(writePictureFile(localPath(link), imageOf(bytes)).ok());
    // The link itself survives, and the new bytes land in its target.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), bytes);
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
    // A relative target resolves inside the link's own folder. "pic.ovp" points at itself, and the
    // "other.ovp" row adds a second link so that pic and other point at each other.
    QVERIFY(QFile::link(linkTo, link));
    if (linkTo == "other.ovp")
        QVERIFY(QFile::link("pic.ovp", dir.filePath("other.ovp")));
    const IoResult r = writePictureFile(localPath(link), imageOf(patternBytes(kFileSize, 3)));
    QCOMPARE(r.code, code);
    // A zero systemCode means the refusal comes from the writer's own check, not from an
    // operating-system error.
    QVERIFY(!r.systemCode);
    QVERIFY(!QString::fromStdString(ioErrorText(r)).isEmpty());
    // The link still points where it did before the write.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(dir.filePath(linkTo)).absoluteFilePath());
    // Writing through the dangling link must not create its target.
    QVERIFY(!QFileInfo::exists(dir.filePath("missing.ovp")));
    // No temporary file, recognised by ".orved-" in its name, is left behind after the refusal.
    QVERIFY(!entriesOf(dir.path()).join(' ').contains(".orved-"));
}

QTEST_APPLESS_MAIN(TestPictureFile)
#include "test_picture_file.moc"
