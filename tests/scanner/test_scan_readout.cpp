// The read-out on a square and a circle: frame rate, flicker, path length, the longest
// jump and where it is, to the tenth that the program shows; and the lag markers, which
// fall on the corners of a square drawn too fast and nowhere on a slow circle.
#include <QTest>
#include <cmath>
#include <numbers>

#include "model/picture_stats.h"
#include "scan_pictures.h"
#include "scanner/scan_readout.h"

using namespace orved;
using namespace orved::testing;

Q_DECLARE_METATYPE(orved::ScanFrame)

class TestScanReadout : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void pictureAgreesWithItsMeasure();
    void lagMarkers_data();
    void lagMarkers();
};

void TestScanReadout::figures_data()
{
    QTest::addColumn<ScanFrame>("frame");
    QTest::addColumn<int>("pps");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<bool>("flickers");
    QTest::addColumn<double>("pathLength");
    QTest::addColumn<double>("longestJump");
    QTest::addColumn<int>("jumpFrom");
    // The square's sides: 64 steps of 3; its longest jump is the first it meets.
    QTest::newRow("square at 30k") << squareFrame() << 30000 << 117.1875 << false << 768.0 << 3.0 << 0;
    QTest::newRow("square at 12k") << squareFrame() << 12000 << 46.875 << false << 768.0 << 3.0 << 0;
    QTest::newRow("square at 7k flickers") << squareFrame() << 7000 << 27.34375 << true << 768.0 << 3.0 << 0;
    // A regular 256-gon of radius 100: chord 200 sin(π/256).
    const double chord = 200 * std::sin(std::numbers::pi / 256);
    QTest::newRow("circle at 30k") << circleFrame() << 30000 << 117.1875 << false << 256 * chord << chord << -1;
    QTest::newRow("circle at 1k flickers") << circleFrame() << 1000 << 3.90625 << true << 256 * chord << chord << -1;
    // A circle of 32 points at the flicker limit: 960 points per second is exactly 30 Hz.
    const double chord32 = 200 * std::sin(std::numbers::pi / 32);
    QTest::newRow("small circle at 30 Hz") << circleFrame(32) << 960 << 30.0 << false << 32 * chord32 << chord32 << -1;
}

void TestScanReadout::figures()
{
    QFETCH(ScanFrame, frame);
    QFETCH(int, pps);
    QFETCH(double, frameRate);
    QFETCH(bool, flickers);
    QFETCH(double, pathLength);
    QFETCH(double, longestJump);
    QFETCH(int, jumpFrom);
    const ScannerModel scanner = scannerFromRating(30000);
    const ScanReadout r = readScan(frame, simulateScan(frame, pps, scanner), scanner);
    QCOMPARE(r.points, int(frame.size()));
    QVERIFY(std::abs(r.frameRate - frameRate) < 0.05);
    QCOMPARE(r.flickers, flickers);
    QVERIFY2(std::abs(r.pathLength - pathLength) < 0.05, qPrintable(QString::number(r.pathLength)));
    QVERIFY(std::abs(r.longestJump - longestJump) < 0.05);
    if (jumpFrom >= 0)  // the circle's chords are equal but for rounding: any may be longest
        QCOMPARE(r.longestJumpFrom, jumpFrom);
    QCOMPARE(r.miss.size(), frame.size());
}

void TestScanReadout::pictureAgreesWithItsMeasure()
{
    // A picture with one long jump, fed as the editor's picture: the same figures as the
    // picture measure that ovptool info has always printed.
    Points x{}, y{};
    for (int i = 0; i < kPointCount; ++i) {
        x[size_t(i)] = static_cast<uint8_t>(20 + (i % 128));
        y[size_t(i)] = static_cast<uint8_t>(i < 128 ? 40 : 200);
    }
    const ScanFrame f = frameFromPicture(x, y);
    const ScannerModel scanner = scannerFromRating(30000);
    const ScanReadout r = readScan(f, simulateScan(f, 30000, scanner), scanner);
    const PictureStats st = measurePicture(x, y);
    QVERIFY(std::abs(r.pathLength - st.pathLength) < 1e-9);
    QCOMPARE(r.longestJump, st.longestJump);
    QCOMPARE(r.longestJumpFrom, st.longestJumpFrom);
}

void TestScanReadout::lagMarkers_data()
{
    QTest::addColumn<ScanFrame>("frame");
    QTest::addColumn<int>("pps");
    QTest::addColumn<int>("rating");
    QTest::addColumn<QList<int>>("mustLag");  // empty: nothing lags
    QTest::newRow("square on fast scanners") << squareFrame() << 30000 << 60000 << QList<int>{};
    QTest::newRow("square three times too fast") << squareFrame() << 90000 << 30000 << QList<int>{0, 64, 128, 192};
    QTest::newRow("circle at its speed") << circleFrame() << 30000 << 30000 << QList<int>{};
}

void TestScanReadout::lagMarkers()
{
    QFETCH(ScanFrame, frame);
    QFETCH(int, pps);
    QFETCH(int, rating);
    QFETCH(QList<int>, mustLag);
    const ScannerModel scanner = scannerFromRating(rating);
    const ScanReadout r = readScan(frame, simulateScan(frame, pps, scanner), scanner);
    if (mustLag.isEmpty()) {
        QVERIFY2(r.lagging.empty(),
                 qPrintable(QStringLiteral("%1 lagging, worst %2").arg(r.lagging.size()).arg(r.worstLag)));
        return;
    }
    for (const int p : mustLag)
        QVERIFY2(std::find(r.lagging.begin(), r.lagging.end(), p) != r.lagging.end(), qPrintable(QString::number(p)));
    // Only around the corners: mid-side points are drawn.
    for (const int p : r.lagging) {
        const int fromCorner = std::min(p % 64, 64 - p % 64);
        QVERIFY2(fromCorner <= 4, qPrintable(QString::number(p)));
    }
    QVERIFY(r.worstLag > kLagLimit);
    QVERIFY(std::find(r.lagging.begin(), r.lagging.end(), r.worstLagPoint) != r.lagging.end());
}

QTEST_APPLESS_MAIN(TestScanReadout)
#include "test_scan_readout.moc"
