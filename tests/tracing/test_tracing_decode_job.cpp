// Decoding in the child process: real pictures through orved-decode, and every way the
// child can fail (a crash, an abort, no memory, a hang, a flood or garbage on its output, a
// missing program, a cancel), each ending in a message while this process goes on. Also
// the confinement the real child puts itself under.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "common/leak_check.h"
#include "common/test_files.h"
#include "decode/address_sanitizer.h"
#include "files/tracing/decode_reply.h"
#include "files/tracing/tracing_decode_job.h"
#include "tracing/picture_files.h"

using namespace orved;
using namespace orved::testing;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestTracingDecodeJob : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void decodesInTheChild_data();
    void decodesInTheChild();
    void childFailuresBecomeMessages_data();
    void childFailuresBecomeMessages();
    void cancelEndsTheChild();
    void fifoIsRefusedWithoutWaiting();
    void hugeMetafileEndsInMessage();
    void childIsConfined();
    void svgOpensNothingButItself();
    void sandboxRefusesChanges();

private:
    QString write(const QString& name, const QByteArray& data);
    // A stand-in for the decoding program: a shell script with the given body.
    QString fakeDecoder(const QString& name, const QByteArray& body);
    TracingPicture decode(TracingDecodeJob& job, const QString& path, QSize size, TracingFit fit);

    QTemporaryDir m_dir;
    QByteArray m_realDecoder;
};

void TestTracingDecodeJob::initTestCase()
{
    m_realDecoder = qgetenv("ORVED_DECODE_HELPER");
    QVERIFY2(QFileInfo(QString::fromLocal8Bit(m_realDecoder)).isExecutable(), "ORVED_DECODE_HELPER must be set");
}

void TestTracingDecodeJob::cleanup()
{
    qputenv("ORVED_DECODE_HELPER", m_realDecoder);
}

QString TestTracingDecodeJob::write(const QString& name, const QByteArray& data)
{
    return writeTestFile(m_dir, name, data);
}

QString TestTracingDecodeJob::fakeDecoder(const QString& name, const QByteArray& body)
{
    const QString path = write(name, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TracingPicture TestTracingDecodeJob::decode(TracingDecodeJob& job, const QString& path, QSize size, TracingFit fit)
{
    QSignalSpy finished(&job, &TracingDecodeJob::finished);
    job.start(path, size, fit);
    if (!finished.wait(60000))
        return TracingPicture::failure(QStringLiteral("<no answer>"));
    return job.result();
}

void TestTracingDecodeJob::decodesInTheChild_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("pixelSize");  // not checked when invalid
    const QSize tall(100, 400);
    const int stretch = int(TracingFit::Stretch);
    const int keep = int(TracingFit::KeepAspect);
    QTest::newRow("jpeg stretched") << "tall.jpg" << jpegBytes(threeColourImage(tall)) << stretch << QSize(512, 512)
                                    << tall;
    QTest::newRow("bmp for the preview") << "tall.bmp" << qtImageBytes(threeColourImage(tall), "bmp") << keep
                                         << QSize(40, 160) << tall;
    QTest::newRow("emf") << "drawing.emf" << emfBytes() << stretch << QSize(512, 512) << QSize(99, 99);
    QTest::newRow("wmf") << "drawing.wmf" << wmfBytes(true) << stretch << QSize(512, 512) << QSize(100, 100);
    // The metafile that crashed the drawing calls through a reused slot of the player.
    QTest::newRow("wmf with a stale brush")
        << "stale.wmf" << wmfStaleObjectBytes(StaleObject::Brush) << stretch << QSize(512, 512) << QSize();
}

void TestTracingDecodeJob::decodesInTheChild()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(int, fit);
    QFETCH(QSize, imageSize);
    QFETCH(QSize, pixelSize);
    TracingDecodeJob job;
    const QSize box = TracingFit(fit) == TracingFit::Stretch ? QSize(512, 512) : QSize(160, 160);
    const TracingPicture picture = decode(job, write(name, data), box, TracingFit(fit));
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.size(), imageSize);
    if (pixelSize.isValid())
        QCOMPARE(picture.pixelSize, pixelSize);
    if (name != "stale.wmf") {
        const QImage image = picture.image;
        QVERIFY(near(image.pixel(image.width() / 2, image.height() / 8), kTopColour, 40));
        QVERIFY(near(image.pixel(image.width() / 4, image.height() * 3 / 4), kLeftColour, 40));
    }
}

void TestTracingDecodeJob::childFailuresBecomeMessages_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<QString>("message");
    QTest::newRow("crash") << QByteArray("cat >/dev/null; kill -SEGV $$") << 30000 << "к чужой памяти";
    QTest::newRow("abort") << QByteArray("cat >/dev/null; kill -ABRT $$") << 30000 << "прервала работу";
    QTest::newRow("processor limit") << QByteArray("cat >/dev/null; kill -XCPU $$") << 30000 << "слишком много времени";
    QTest::newRow("no memory") << QByteArray("cat >/dev/null; exit 3") << 30000 << "не хватило памяти";
    QTest::newRow("other status") << QByteArray("exit 7") << 30000 << "с кодом 7";
    QTest::newRow("hang") << QByteArray("exec sleep 60") << 300 << "не уложился в 0.3 с";
    QTest::newRow("garbage") << QByteArray("cat >/dev/null; echo hello") << 30000 << "неверный ответ";
    QTest::newRow("endless output") << QByteArray("exec cat /dev/zero") << 30000 << "слишком длинный ответ";
    QTest::newRow("missing program") << QByteArray() << 30000 << "не удалось запустить";
}

void TestTracingDecodeJob::childFailuresBecomeMessages()
{
    QFETCH(QByteArray, script);
    QFETCH(int, timeLimitMs);
    QFETCH(QString, message);
    const QString program =
        script.isEmpty() ? m_dir.filePath("no-such-decoder") : fakeDecoder(QTest::currentDataTag(), script);
    qputenv("ORVED_DECODE_HELPER", QFile::encodeName(program));
    TracingDecodeJob job;
    job.setTimeLimit(timeLimitMs);
    const TracingPicture picture =
        decode(job, write("p.jpg", jpegBytes(threeColourImage(QSize(64, 64)))), QSize(512, 512), TracingFit::Stretch);
    QVERIFY(!picture.ok());
    QVERIFY2(picture.error.startsWith(QStringLiteral("Не удалось прочитать картинку: ")), qPrintable(picture.error));
    QVERIFY2(picture.error.contains(message), qPrintable(picture.error));
    QVERIFY(!job.wasCancelled());
    QVERIFY(!job.isRunning());
}

void TestTracingDecodeJob::cancelEndsTheChild()
{
    const QString pidFile = m_dir.filePath("child.pid");
    qputenv("ORVED_DECODE_HELPER",
            QFile::encodeName(fakeDecoder("slow", "echo $$ > '" + pidFile.toUtf8() + "'; exec sleep 60")));
    TracingDecodeJob job;
    QSignalSpy finished(&job, &TracingDecodeJob::finished);
    job.start(write("p.bmp", qtImageBytes(threeColourImage(QSize(8, 8)), "bmp")), QSize(512, 512), TracingFit::Stretch);
    QTRY_VERIFY(QFile(pidFile).size() > 0);
    const QString pid = QString::fromLatin1(readFile(pidFile)).trimmed();
    job.cancel();
    QCOMPARE(finished.count(), 1);
    QVERIFY(job.wasCancelled());
    QVERIFY(!job.isRunning());
    // The child is gone, not left running on its own.
    QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
}

// A pipe named like a picture: refused at once, the decoder never started.
void TestTracingDecodeJob::fifoIsRefusedWithoutWaiting()
{
    const QString fifo = m_dir.filePath("pipe.jpg");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    qputenv("ORVED_DECODE_HELPER", QFile::encodeName(fakeDecoder("never", "touch started; exit 1")));
    TracingDecodeJob job;
    const TracingPicture picture = decode(job, fifo, QSize(512, 512), TracingFit::Stretch);
    QVERIFY(!picture.ok());
    QVERIFY2(picture.error.contains(QStringLiteral("не обычный файл")), qPrintable(picture.error));
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("started")));
}

// 200 000 line records take the metafile library close to a gigabyte, near the child's
// address-space limit: whether it fits or not, the answer is a picture or a message, and
// this process, which never held the metafile's drawing, goes on.
void TestTracingDecodeJob::hugeMetafileEndsInMessage()
{
    if (kAddressSanitizer)
        QSKIP("the sanitizers' shadow memory leaves the child without an address-space limit");
    TracingDecodeJob job;
    const TracingPicture picture =
        decode(job, write("lines.emf", emfWithLines(200000)), QSize(512, 512), TracingFit::Stretch);
    if (picture.ok())
        QCOMPARE(picture.image.size(), QSize(512, 512));
    else
        QVERIFY2(picture.error.startsWith(QStringLiteral("Не удалось прочитать картинку: ")),
                 qPrintable(picture.error));
}

// The real decoder, caught while it waits for its input: no descriptor of ours that it
// inherited is open, it cannot write files, and its processor time is bounded.
void TestTracingDecodeJob::childIsConfined()
{
    const QString marker = write("inherited.txt", "x");
    const int inherited = ::open(QFile::encodeName(marker).constData(), O_RDONLY);  // no O_CLOEXEC
    QVERIFY(inherited >= 0);
    QProcess child;
    child.start(QString::fromLocal8Bit(m_realDecoder), {"jpg", "16", "16", "stretch"});
    QVERIFY(child.waitForStarted());
    ::close(inherited);
    const QString proc = QStringLiteral("/proc/%1").arg(child.processId());
    QString limits;
    QStringList openFiles;
    // Waits until it has confined itself; it then sits in its read of the input.
    const QRegularExpression noFiles("Max file size\\s+0\\s");
    QTRY_VERIFY_WITH_TIMEOUT((limits = QString::fromLatin1(readFile(proc + "/limits"))).contains(noFiles), 10000);
    for (const QFileInfo& fd : QDir(proc + "/fd").entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        openFiles << fd.symLinkTarget();
    child.kill();
    child.waitForFinished();
    QVERIFY2(limits.contains(QRegularExpression("Max cpu time\\s+15\\s")), qPrintable(limits));
    QVERIFY2(limits.contains(QRegularExpression("Max core file size\\s+0\\s")), qPrintable(limits));
    QVERIFY2(!openFiles.contains(QFileInfo(marker).canonicalFilePath()), qPrintable(openFiles.join(' ')));
}

// Watched by strace, the real decoder draws an SVG tracing picture whose images name a
// file, and pipes in its working folder: it opens none of them and waits for none.
void TestTracingDecodeJob::svgOpensNothingButItself()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is not installed (it is in the set-up's package list)");
    QTemporaryDir folder;
    for (const char* fifo : {"probe", "DATA:probe"})
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QString::fromLatin1(fifo))).constData(), 0600), 0);
    const QByteArray inner =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
        "<image width='9' height='9' xlink:href='secret.txt'/></svg>";
    const QString svg = writeTestFile(
        folder, "tracing.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 10 10'>"
        "<rect width='5' height='5'/><image width='9' height='9' xlink:href='DATA:probe'/>"
        "<image width='9' height='9' xlink:href='data:image/svg+xml;base64," +
            inner.toBase64() + "'/></svg>");
    writeTestFile(folder, "secret.txt", "not for the picture");
    QProcess strace;
    strace.setProcessEnvironment(withoutLeakCheck());
    strace.setWorkingDirectory(folder.path());
    strace.setStandardInputFile(svg);
    strace.start(QStringLiteral("strace"), {"-f", "-qq", "-e", "trace=open,openat,openat2", "-o", "trace.log",
                                            QString::fromLocal8Bit(m_realDecoder), "svg", "64", "64", "stretch"});
    QVERIFY2(strace.waitForFinished(30000), "the decoder waited for something");
    QCOMPARE(strace.exitCode(), 0);
    const QByteArray reply = strace.readAllStandardOutput();
    QVERIFY(parseDecodeReply(reply, QSize(64, 64)).ok());
    for (const QByteArray& l : readFile(folder.filePath("trace.log")).split('\n'))
        QVERIFY2(!l.contains("probe") && !l.contains("secret"), l.constData());
}

// The decoder's own sandbox, applied by a small program that then tries to create, truncate
// and delete files of ours and to start a process: each is refused, threads still run.
void TestTracingDecodeJob::sandboxRefusesChanges()
{
    QTemporaryDir folder;
    const QString kept = writeTestFile(folder, "kept.txt", "kept");
    const QString doomed = writeTestFile(folder, "doomed.txt", "doomed");
    QProcess probe;
    probe.setProcessEnvironment(withoutLeakCheck());
    probe.start(QStringLiteral(SANDBOX_PROBE), {folder.filePath("new.txt"), kept, doomed});
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitCode(), 0);
    const QString out = QString::fromLatin1(probe.readAllStandardOutput());
    QVERIFY2(out.contains("fork: refused\n"), qPrintable(out));
    QVERIFY2(out.contains("thread: done\n"), qPrintable(out));
    const int abi = QRegularExpression("landlock: (\\d+)").match(out).captured(1).toInt();
    if (abi == 0)
        QSKIP("this kernel has no Landlock: files cannot grow in the decoder, but could be created or removed");
    for (const char* refused : {"create: refused", "open-truncate: refused", "delete: refused"})
        QVERIFY2(out.contains(QLatin1String(refused)), qPrintable(out));
    if (abi >= 3)  // truncation by name is Landlock's own right from its third version on
        QVERIFY2(out.contains("truncate: refused\n"), qPrintable(out));
    QVERIFY(!QFileInfo::exists(folder.filePath("new.txt")));
    QCOMPARE(readFile(kept), QByteArray("kept"));
    QCOMPARE(readFile(doomed), QByteArray("doomed"));
}

QTEST_MAIN(TestTracingDecodeJob)
#include "test_tracing_decode_job.moc"
