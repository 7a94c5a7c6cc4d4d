// The tracing-picture decoders on real files: stretching, the picture's own size, damaged
// and oversized files, JPEGs cut short, and random damage that must never crash.
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "common/test_files.h"
#include "decode/picture_decoders.h"
#include "files/tracing/jpeg_decoder.h"
#include "tracing/picture_files.h"

using namespace orved;
using namespace orved::testing;

// Each private slot whose name ends in _data fills the rows for the slot of the same name, and
// QtTest runs that slot once per row with the row's columns fetched through QFETCH.
class TestTracingDecoders : public QObject {
    Q_OBJECT

private slots:
    void stretchesWithoutKeepingAspect_data();
    void stretchesWithoutKeepingAspect();
    void metafilesLeaveUndrawnPartsTransparent_data();
    void metafilesLeaveUndrawnPartsTransparent();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void svgIsDrawnAtSurfaceSize();
    void jpegCutShortShowsDecodedPart();
    void largeJpegIsDecodedReduced();
    void randomDamageNeverCrashes_data();
    void randomDamageNeverCrashes();
    void staleMetafileObjectsAreNotTrusted_data();
    void staleMetafileObjectsAreNotTrusted();

private:
    // Test files are written into m_dir, which lives as long as the test object, so every path
    // handed to the decoders stays readable until the whole class has run.
    QString write(const QString& name, const QByteArray& data) { return writeTestFile(m_dir, name, data); }
    QTemporaryDir m_dir;
};

void TestTracingDecoders::stretchesWithoutKeepingAspect_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("pixelSize");
    QTest::addColumn<int>("tolerance");
    // One tall 100 x 400 picture serves most rows, so a decoder that kept the aspect ratio would
    // leave a wide margin on each side of the 512-wide surface.
    const QSize tall(100, 400);
    // JPEG is lossy, so its colours are compared with a tolerance of 40; the lossless formats must
    // match exactly.
    QTest::newRow("jpeg colour") << "tall.jpg" << jpegBytes(threeColourImage(tall)) << tall << 40;
    QTest::newRow("bmp") << "tall.bmp" << qtImageBytes(threeColourImage(tall), "bmp") << tall << 0;
    QTest::newRow("ico") << "small.ico" << qtImageBytes(threeColourImage(QSize(64, 48)), "ico") << QSize(64, 48) << 0;
    QTest::newRow("emf") << "drawing.emf" << emfBytes() << QSize(99, 99) << 0;
    QTest::newRow("png") << "tall.png" << qtImageBytes(threeColourImage(tall), "png") << tall << 0;
    // The extension is matched whatever its case: TALL.PNG must decode like tall.png.
    QTest::newRow("PNG in capitals") << "TALL.PNG" << qtImageBytes(threeColourImage(tall), "png") << tall << 0;
    QTest::newRow("gif") << "tall.gif" << gifBytes(threeColourImage(tall)) << tall << 0;
    // The GIF has three frames, and only the first is expected on the surface.
    QTest::newRow("animated gif: first frame") << "anim.gif" << gifBytes(threeColourImage(tall), 3) << tall << 0;
    QTest::newRow("svg") << "tall.svg" << svgBytes(tall) << tall << 0;
}

// A 100 x 400 picture fills the whole surface, distorted: the aspect ratio is not kept.
void TestTracingDecoders::stretchesWithoutKeepingAspect()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QSize, pixelSize);
    QFETCH(int, tolerance);
    // loadTracingPicture takes a path, so the bytes go through a real file, extension included,
    // before they are decoded.
    const TracingPicture picture = loadTracingPicture(write(name, data));
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    // The surface is always 512 x 512, whatever pixelSize the source has; pixelSize keeps the
    // picture's own dimensions so they can be reported.
    QCOMPARE(picture.image.size(), QSize(512, 512));
    QCOMPARE(picture.pixelSize, pixelSize);
    QVERIFY(near(picture.image.pixel(kTopPoint), kTopColour, tolerance));
    QVERIFY(near(picture.image.pixel(kLeftPoint), kLeftColour, tolerance));
    QVERIFY(near(picture.image.pixel(kRightPoint), kRightColour, tolerance));
    // The corners belong to the picture too, not to a margin left by keeping the aspect.
    QVERIFY(near(picture.image.pixel(2, 2), kTopColour, tolerance));
    // The far corner gets ten more units of tolerance than the other points, e.g. 50 for the JPEG
    // row and 10 for the exact ones.
    QVERIFY(near(picture.image.pixel(509, 509), kRightColour, tolerance + 10));
}

void TestTracingDecoders::metafilesLeaveUndrawnPartsTransparent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("emf") << "drawing.emf" << emfBytes();
    // The argument chooses a WMF with or without the placeable header that precedes the standard
    // one.
    QTest::newRow("wmf") << "drawing.wmf" << wmfBytes(false);
    QTest::newRow("placeable wmf") << "placeable.wmf" << wmfBytes(true);
}

// The ellipse is filled, and what lies outside it stays transparent over the surface.
void TestTracingDecoders::metafilesLeaveUndrawnPartsTransparent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    const TracingPicture picture = loadTracingPicture(write(name, data));
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.size(), QSize(512, 512));
    QVERIFY(near(picture.image.pixel(kTopPoint), kTopColour, 0));
    QVERIFY(near(picture.image.pixel(kLeftPoint), kLeftColour, 0));
    QVERIFY(near(picture.image.pixel(kRightPoint), kRightColour, 0));
    QCOMPARE(qAlpha(picture.image.pixel(kLeftPoint)), 255);
    // Alpha 0 outside the ellipse shows the surface was cleared to transparent before the metafile
    // was played, not filled with a background.
    QCOMPARE(qAlpha(picture.image.pixel(kOutsideEllipse)), 0);
}

void TestTracingDecoders::refusesBadFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    const QByteArray jpeg = jpegBytes(threeColourImage(QSize(64, 64)));
    // The extension is refused before the content is examined, and the message quotes it exactly
    // as written, upper case included.
    QTest::newRow("tiff") << "picture.TIFF" << QByteArray("II*\0") << "Unknown picture file extension (.TIFF)";
    QTest::newRow("gif header only") << "picture.GIF" << QByteArray("GIF89a") << "картинкой GIF";
    // The header claims 65535 x 65535 pixels; the decoder must refuse it from the header alone
    // instead of trying to allocate such an image.
    QTest::newRow("huge gif") << "huge.gif" << gifClaiming(65535, 65535) << "слишком велик";
    QTest::newRow("png as gif") << "wrong.gif" << qtImageBytes(threeColourImage(QSize(8, 8)), "png") << "картинкой GIF";
    QTest::newRow("text as png") << "text.png" << QByteArray("not a picture") << "картинкой PNG";
    // Only the first 40 bytes of a real PNG are kept, so the signature and header survive but no
    // pixel data does.
    QTest::newRow("png without pixels") << "cut.png" << qtImageBytes(threeColourImage(QSize(64, 64)), "png").left(40)
                                        << "картинкой PNG";
    QTest::newRow("text as svg") << "text.svg" << QByteArray("not a drawing") << "рисунком SVG";
    QTest::newRow("svg cut short") << "cut.svg" << svgBytes(QSize(10, 10)).left(60) << "рисунком SVG";
    // A name without a dot yields an empty extension, which appears in the message as "(.)".
    QTest::newRow("no extension") << "picture" << jpeg << "Unknown picture file extension (.)";
    QTest::newRow("text as jpeg") << "text.jpg" << QByteArray("this is not a picture") << "Ошибка JPEG";
    // An empty file must end in the JPEG error message, not in a read of bytes that are not there.
    QTest::newRow("empty jpeg") << "empty.jpeg" << QByteArray() << "Ошибка JPEG";
    // The first 100 bytes hold markers but no complete scan, so nothing can be decoded.
    QTest::newRow("jpeg without image") << "head.jpg" << jpeg.left(100) << "Ошибка JPEG";
    QTest::newRow("huge jpeg") << "huge.jpg" << jpegClaiming(65000, 65000) << "слишком велик";
    QTest::newRow("corrupt bmp") << "corrupt.bmp" << QByteArray("BM\x10\x00garbage", 11) << "картинкой BMP";
    QTest::newRow("huge bmp") << "huge.bmp" << bmpClaiming(100000, 100000) << "слишком велик";
    QTest::newRow("corrupt ico") << "corrupt.ico" << QByteArray(40, '\x01') << "картинкой ICO";
    QTest::newRow("corrupt emf") << "corrupt.emf" << emfBytes().left(150) << "не является расширенным метафайлом";
    QTest::newRow("wmf as emf") << "wrong.emf" << wmfBytes(false) << "не является расширенным метафайлом";
    QByteArray strayDescription = emfBytes();
    strayDescription[64] = '\x80';  // the description's offset: past the header record
    QTest::newRow("emf description outside its header")
        << "description.emf" << strayDescription << "не является расширенным метафайлом";
    QTest::newRow("corrupt wmf") << "corrupt.wmf" << wmfBytes(false).left(60) << "не является метафайлом";
    QByteArray oversizedRecord = wmfBytes(false);
    oversizedRecord[12] = '\xFF';  // largest record: far more than the file holds
    oversizedRecord[13] = '\xFF';
    oversizedRecord[14] = '\xFF';
    QTest::newRow("wmf claiming huge records") << "records.wmf" << oversizedRecord << "не является метафайлом";
}

void TestTracingDecoders::refusesBadFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    const TracingPicture picture = loadTracingPicture(write(name, data));
    QVERIFY(!picture.ok());
    // The message is checked with contains, not equality, so a decoder may add details around the
    // expected phrase.
    QVERIFY2(picture.error.contains(message), qPrintable(picture.error));
}

// An SVG is drawn at the surface's size, not enlarged from a small raster: the edge between
// its halves stays sharp. Its own size is reported.
void TestTracingDecoders::svgIsDrawnAtSurfaceSize()
{
    // The SVG declares only 10 x 8, yet the result must still fill the 512 x 512 surface.
    const TracingPicture picture = loadTracingPicture(write("small.svg", svgBytes(QSize(10, 8))));
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.pixelSize, QSize(10, 8));
    QCOMPARE(picture.image.size(), QSize(512, 512));
    // The mask 0xFFFFFF drops alpha. Rows 255 and 256 and columns 255 and 256 sit on either side
    // of the halves' edge; enlarging a 10 x 8 raster with smoothing would blend colours there, so
    // exact colours on both sides prove the drawing was rendered at 512.
    QCOMPARE(picture.image.pixel(300, 255) & 0xFFFFFF, kTopColour);
    QCOMPARE(picture.image.pixel(300, 256) & 0xFFFFFF, kRightColour);
    QCOMPARE(picture.image.pixel(255, 400) & 0xFFFFFF, kLeftColour);
    QCOMPARE(picture.image.pixel(256, 400) & 0xFFFFFF, kRightColour);
}

// A file cut short inside its scan data shows the rows decoded up to there; the rest is grey.
void TestTracingDecoders::jpegCutShortShowsDecodedPart()
{
    // A single colour over 512 rows makes any row after the cut differ clearly from the decoded
    // ones.
    QImage red(64, 512, QImage::Format_RGB32);
    red.fill(QColor(kTopColour));
    const QByteArray whole = jpegBytes(red);
    // The two bytes mark the start of the scan; everything before them is headers and tables.
    const qsizetype scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(scan > 0);
    // The cut keeps the headers plus a third of the scan: for a 3000-byte file whose scan starts
    // at 600, 600 + 2400 / 3 = 1400 bytes are passed.
    const TracingPicture picture = decodeJpeg(whole.left(scan + (whole.size() - scan) / 3));
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.size(), QSize(64, 512));
    // Row 8 lies in the decoded top part, row 500 in the part filled grey, so it must be far from
    // the red even with a tolerance of 60.
    QVERIFY(near(picture.image.pixel(32, 8), kTopColour, 40));
    QVERIFY(!near(picture.image.pixel(32, 500), kTopColour, 60));

    // Cut before any image data: nothing can be shown.
    QVERIFY(!decodeJpeg(whole.left(scan)).ok());
}

// Large pictures are decoded at a reduced scale that still covers the surface; the
// picture's own size is reported.
void TestTracingDecoders::largeJpegIsDecodedReduced()
{
    // Quality 80 is passed explicitly; the expected image is half the source in each direction.
    const TracingPicture picture = decodeJpeg(jpegBytes(threeColourImage(QSize(2400, 1100)), 80));
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.pixelSize, QSize(2400, 1100));
    // Half of 2400 x 1100 is 1200 x 550, still at least 512 both ways; a quarter, 600 x 275, would
    // have fewer rows than the surface.
    QCOMPARE(picture.image.size(), QSize(1200, 550));
}

void TestTracingDecoders::randomDamageNeverCrashes_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("jpeg") << "jpg" << jpegBytes(threeColourImage(QSize(48, 40)), 60);
    // A grey JPEG has a single component, so its decoding path differs from the colour one and
    // gets its own damage.
    QTest::newRow("grey jpeg") << "jpg" << jpegBytes(threeGreyImage(QSize(40, 48)), 60);
    QTest::newRow("bmp") << "bmp" << qtImageBytes(threeColourImage(QSize(20, 12)), "bmp");
    QTest::newRow("emf") << "emf" << emfBytes();
    QTest::newRow("wmf") << "wmf" << wmfBytes(false);
    QTest::newRow("placeable wmf") << "wmf" << wmfBytes(true);
    QTest::newRow("png") << "png" << qtImageBytes(threeColourImage(QSize(20, 12)), "png");
    QTest::newRow("gif") << "gif" << gifBytes(threeColourImage(QSize(20, 12)), 2);
    QTest::newRow("svg") << "svg" << svgBytes(QSize(20, 12));
}

// Bytes overwritten, bits flipped, words replaced and files cut short: each case ends in a
// picture or in a message, never in a crash.
void TestTracingDecoders::randomDamageNeverCrashes()
{
    QFETCH(QString, extension);
    QFETCH(QByteArray, data);
    // The seed depends only on the data size, so each row gets its own reproducible sequence and a
    // failing round can be replayed.
    QRandomGenerator random(0x5EED0 + static_cast<quint32>(data.size()));
    for (int round = 0; round < 120; ++round) {
        QByteArray damaged = data;
        // Each round makes between 1 and 6 changes.
        const int changes = 1 + random.bounded(6);
        for (int i = 0; i < changes; ++i) {
            // The position is drawn over the current size; the data is never empty, so the bound
            // is at least 1.
            const qsizetype at = random.bounded(static_cast<int>(damaged.size()));
            switch (random.bounded(3)) {
                case 0:
                    damaged[at] = static_cast<char>(random.bounded(256));
                    break;
                case 1:
                    // The second kind flips exactly one of the eight bits in the chosen byte.
                    damaged[at] = static_cast<char>(damaged[at] ^ (1 << random.bounded(8)));
                    break;
                default:
                    // The word starts at the position rounded down to a multiple of 4, e.g. 13
                    // becomes 12 and bytes 12 to 15 change, stopping at the end of the data; each
                    // byte becomes 0xFF half the time, which produces large sizes and counts.
                    for (qsizetype k = at & ~qsizetype(3); k < qMin(damaged.size(), (at & ~qsizetype(3)) + 4); ++k)
                        damaged[k] = static_cast<char>(random.bounded(2) ? 0xFF : random.bounded(256));
                    break;
            }
        }
        // One round in four also truncates the data, to between 1 byte and its whole length.
        if (random.bounded(4) == 0)
            damaged.truncate(1 + random.bounded(static_cast<int>(damaged.size())));
        const TracingPicture picture = decodePicture(damaged, extension, QSize(64, 64));
        // ok() must differ from "no error": either a picture with no message or a failure with
        // one, never both and never neither.
        QVERIFY2(picture.ok() != !picture.error.isEmpty(), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestTracingDecoders::staleMetafileObjectsAreNotTrusted_data()
{
    QTest::addColumn<QByteArray>("data");
    // wmfStaleObjectBytes builds a metafile in which the freed slot that is still selected gets a
    // pen; the argument chooses whether a brush or a font was freed.
    QTest::newRow("brush slot reused by a pen") << wmfStaleObjectBytes(StaleObject::Brush);
    QTest::newRow("font slot reused by a pen") << wmfStaleObjectBytes(StaleObject::Font);
}

// The player leaves the selection pointing at a freed slot that a pen then fills: the pen's
// bytes must not be taken for a bitmap or a face name. The picture is drawn all the same.
void TestTracingDecoders::staleMetafileObjectsAreNotTrusted()
{
    QFETCH(QByteArray, data);
    const TracingPicture picture = decodePicture(data, QStringLiteral("wmf"), QSize(64, 64));
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    // decodePicture renders at the size asked for, here 64 x 64, not at the fixed 512.
    QCOMPARE(picture.image.size(), QSize(64, 64));
}

QTEST_MAIN(TestTracingDecoders)
#include "test_tracing_decoders.moc"
