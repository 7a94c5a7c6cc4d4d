// The requests the editor sends its decoding process: the arguments written for a picture
// or a drawing read back as the same request, and anything else refused, here and by the
// real orved-decode with its usage status.
#include <QProcess>
#include <QtTest>

#include "files/tracing/decode_protocol.h"
#include "files/tracing/tracing_decode_job.h"

using namespace orved;

class TestDecodeProtocol : public QObject {
    Q_OBJECT
private slots:
    void pictureRequestReadsBack_data();
    void pictureRequestReadsBack();
    void drawingRequestReadsBack();
    void otherArgumentsAreRefused_data();
    void otherArgumentsAreRefused();
    void decoderRefusesThemWithItsUsageStatus();
};

void TestDecodeProtocol::pictureRequestReadsBack_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fit");
    // The fit goes in as an int column and is turned back into TracingFit. The rows keep the
    // extension's case, an extension the decoder may not know, and the smallest size, 1 x 1.
    QTest::newRow("surface") << "JPG" << QSize(512, 512) << int(TracingFit::Stretch);
    QTest::newRow("preview") << "svg" << QSize(160, 160) << int(TracingFit::KeepAspect);
    QTest::newRow("smallest") << "wmf" << QSize(1, 1) << int(TracingFit::KeepAspect);
    QTest::newRow("unknown extension") << "tiff" << QSize(20, 30) << int(TracingFit::Stretch);
}

void TestDecodeProtocol::pictureRequestReadsBack()
{
    QFETCH(QString, extension);
    QFETCH(QSize, size);
    QFETCH(int, fit);
    const PictureRequest sent{extension, size, TracingFit(fit)};
    // 512 is the largest side the parser allows; the same limit is what makes the 513 row below
    // fail.
    const std::optional<DecodeRequest> got = parseDecodeRequest(pictureRequestArguments(sent), 512);
    QVERIFY(got);
    QVERIFY(!got->drawing);
    QCOMPARE(got->picture.extension, extension);
    QCOMPARE(got->picture.size, size);
    QCOMPARE(int(got->picture.fit), fit);
}

void TestDecodeProtocol::drawingRequestReadsBack()
{
    const std::optional<DecodeRequest> got = parseDecodeRequest(drawingRequestArguments(), 512);
    QVERIFY(got);
    QVERIFY(got->drawing);
}

void TestDecodeProtocol::otherArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row differs from a valid request in one way: argument count, a size that is zero,
    // negative, above 512 or not purely numeric, or an unknown fit word.
    QTest::newRow("none") << QStringList{};
    QTest::newRow("drawing with more") << QStringList{"drawing", "x"};
    QTest::newRow("three") << QStringList{"png", "10", "10"};
    QTest::newRow("five") << QStringList{"png", "10", "10", "fit", "x"};
    QTest::newRow("zero width") << QStringList{"png", "0", "10", "fit"};
    QTest::newRow("negative height") << QStringList{"png", "10", "-1", "fit"};
    QTest::newRow("beyond the surface") << QStringList{"png", "513", "10", "stretch"};
    QTest::newRow("not a number") << QStringList{"png", "12abc", "10", "fit"};
    QTest::newRow("unknown fit") << QStringList{"png", "10", "10", "fill"};
}

void TestDecodeProtocol::otherArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QVERIFY(!parseDecodeRequest(arguments, 512));
}

// Runs the real decoder program with requests it must refuse.
void TestDecodeProtocol::decoderRefusesThemWithItsUsageStatus()
{
    for (const QStringList& arguments : {QStringList{"png", "0", "10", "fit"}, QStringList{"drawing", "x"}}) {
        QProcess child;
        child.start(tracingDecoderProgram(), arguments);
        QVERIFY(child.waitForStarted());
        // Closing the child's input means it cannot block waiting for picture bytes.
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // A refused request must end normally with the usage status and print nothing on standard
        // output.
        QCOMPARE(child.exitCode(), kDecodeExitUsage);
        QVERIFY(child.readAllStandardOutput().isEmpty());
    }
}

// No GUI application is needed: the requests are only parsed, and the decoder is run as a separate
// process.
QTEST_GUILESS_MAIN(TestDecodeProtocol)
#include "test_decode_protocol.moc"
