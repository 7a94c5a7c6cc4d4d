// The one reader of outside files: what each kind of open lets through, and reads that
// stop at the end of the file rather than hang or run past it.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "common/test_files.h"
#include "io/safe_file.h"

using namespace orved;
using namespace orved::testing;

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void regularFileReadWhole();
    void kinds_data();
    void kinds();
    void missingFileSaysWhy();

private:
    std::string path(const char* name) const { return m_dir->filePath(name).toStdString(); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSafeFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (const char* name : {"file", "other"})
        QVERIFY(writeFileBytes(m_dir->filePath(name), "0123456789"));
    QVERIFY(::mkfifo(path("fifo").c_str(), 0600) == 0);
    QVERIFY(::mkdir(path("folder").c_str(), 0700) == 0);
    QVERIFY(::symlink(path("file").c_str(), path("link").c_str()) == 0);
    QVERIFY(::link(path("other").c_str(), path("twice").c_str()) == 0);
}

// Reads stop at the end: a positioned read past it fails, a plain read returns what is there.
void TestSafeFile::regularFileReadWhole()
{
    SafeFile f(path("file"), SafeFile::Kind::Regular);
    QVERIFY(f.ok());
    QCOMPARE(f.size(), uint64_t{10});
    char buffer[16] = {};
    QVERIFY(f.readAt(6, buffer, 4));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("6789"));
    QVERIFY(!f.readAt(7, buffer, 4));
    int err = -1;
    QCOMPARE(f.read(buffer, sizeof buffer, &err), ssize_t{10});
    QCOMPARE(err, 0);
    QCOMPARE(QByteArray(buffer, 10), QByteArray("0123456789"));
    QCOMPARE(f.read(buffer, sizeof buffer, &err), ssize_t{0});
}

void TestSafeFile::kinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("folder");
    const int any = int(SafeFile::Kind::Any), regular = int(SafeFile::Kind::Regular), own = int(SafeFile::Kind::Own);
    QTest::newRow("file, own") << "file" << own << true << false;
    QTest::newRow("pipe, any: opened, never waited on") << "fifo" << any << true << false;
    QTest::newRow("pipe, regular") << "fifo" << regular << false << false;
    QTest::newRow("folder, regular") << "folder" << regular << false << true;
    QTest::newRow("link, regular: followed") << "link" << regular << true << false;
    QTest::newRow("link, own: not followed") << "link" << own << false << false;
    QTest::newRow("second name, own") << "twice" << own << false << false;
}

// Each kind lets through what it names and refuses the rest without reading it; a pipe
// never blocks the open.
void TestSafeFile::kinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, ok);
    QFETCH(bool, folder);
    SafeFile f(m_dir->filePath(name).toStdString(), SafeFile::Kind(kind));
    QCOMPARE(f.ok(), ok);
    QCOMPARE(f.refused(), !ok);
    QCOMPARE(f.folder(), folder);
    if (ok && name == "fifo") {
        char c = 0;
        int err = 0;
        const ssize_t n = f.read(&c, 1, &err);
        QVERIFY(n == 0 || (n < 0 && err == EAGAIN));  // no writer: empty, at once
    }
}

void TestSafeFile::missingFileSaysWhy()
{
    SafeFile f(path("none"), SafeFile::Kind::Regular);
    QVERIFY(!f.ok());
    QVERIFY(!f.refused());
    QCOMPARE(f.error(), ENOENT);
}

QTEST_APPLESS_MAIN(TestSafeFile)
#include "test_safe_file.moc"
