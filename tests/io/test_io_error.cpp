// The errors of file operations: the text each code is shown with, and the full stop the
// error handler adds.
#include <QTest>
#include <cerrno>

#include "io/io_error.h"

using namespace orved;

class TestIoError : public QObject {
    Q_OBJECT
private slots:
    void errorMessages_data();
    void errorMessages();
    void fullStop_data();
    void fullStop();
};

// Each row gives an errno, whether the file was being created, and the text shown for it; the same
// ENOENT reads "File not found." when opening but "Invalid filename." when creating, since then a
// folder on the path is missing.
void TestIoError::errorMessages_data()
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

void TestIoError::errorMessages()
{
    QFETCH(int, err);
    QFETCH(bool, creating);
    QFETCH(QString, message);
    // The errno is first turned into an IoResult and only then into text, so the rows check both
    // steps together, including the full stop at the end of each message.
    QCOMPARE(QString::fromStdString(ioErrorMessage(ioResultFromErrno(err, creating))), message);
}

// These rows show that a stop follows a letter, a digit or a slash, but not a closing parenthesis,
// an exclamation mark, a hyphen or a stop already there.
void TestIoError::fullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Disk full"
                            << "Disk full.";
    QTest::newRow("digit") << "I/O error 7"
                           << "I/O error 7.";
    // In ASCII '/' comes right after '.', yet unlike the punctuation rows below it still gets a
    // stop.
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
    // Empty text stays empty rather than becoming a lone stop.
    QTest::newRow("empty") << ""
                           << "";
}

void TestIoError::fullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The round trip through std::string is lossless here because every row is ASCII.
    QCOMPARE(QString::fromStdString(withFullStop(text.toStdString())), shown);
}

QTEST_APPLESS_MAIN(TestIoError)
#include "test_io_error.moc"
