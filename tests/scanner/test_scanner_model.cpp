// The mirrors' model: its exact step against the analytic second-order response, the
// rating's meaning (the rating circle comes out at its stated size), a fast scanner
// following the points exactly, corners rounding more as the rate rises, and the beam
// brighter where it is slow.
#include <QTest>
#include <cmath>
#include <numbers>

#include "scan_pictures.h"
#include "scanner/scan_readout.h"
#include "scanner/scan_simulation.h"
#include "scanner/scanner_model.h"

using namespace orved;
using namespace orved::testing;

class TestScannerModel : public QObject {
    Q_OBJECT
private slots:
    void stepResponse_data();
    void stepResponse();
    void ratingCircleSize_data();
    void ratingCircleSize();
    void fastScannerFollowsExactly();
    void cornersRoundMoreAsRateRises();
    void brighterWhereSlow();
    void ildaFrameAsItIs();
};

void TestScannerModel::stepResponse_data()
{
    QTest::addColumn<double>("damping");
    QTest::addColumn<double>("frequency");  // ωn, rad/s
    QTest::addColumn<double>("dt");
    QTest::newRow("tuned, fine steps") << 0.7 << 8000.0 << 1e-6;
    QTest::newRow("tuned, one step per point at 30k") << 0.7 << 8000.0 << 1.0 / 30000;
    QTest::newRow("lightly damped") << 0.2 << 3000.0 << 5e-5;
    QTest::newRow("nearly critical") << 0.95 << 20000.0 << 2e-5;
}

void TestScannerModel::stepResponse()
{
    QFETCH(double, damping);
    QFETCH(double, frequency);
    QFETCH(double, dt);
    const ScannerModel model{frequency, damping};
    const AxisStep step(model, dt);
    // A unit step from rest: x(t) = 1 - e^{-ζωt} (cos ωd t + ζ/√(1-ζ²) sin ωd t),
    // v(t) = ω/√(1-ζ²) e^{-ζωt} sin ωd t.
    const double root = std::sqrt(1 - damping * damping);
    const double wd = frequency * root;
    double x = 0, v = 0;
    double overshoot = 0;
    for (int n = 1; n <= 400; ++n) {
        step.advance(x, v, 1.0);
        const double t = n * dt;
        const double decay = std::exp(-damping * frequency * t);
        const double wantX = 1 - decay * (std::cos(wd * t) + damping / root * std::sin(wd * t));
        const double wantV = frequency / root * decay * std::sin(wd * t);
        QVERIFY2(std::abs(x - wantX) < 1e-9,
                 qPrintable(QStringLiteral("x at step %1: %2 vs %3").arg(n).arg(x).arg(wantX)));
        QVERIFY2(std::abs(v - wantV) < 1e-9 * frequency, qPrintable(QStringLiteral("v at step %1").arg(n)));
        overshoot = std::max(overshoot, x - 1);
    }
    // The run reached past the first peak, where the overshoot is e^{-πζ/√(1-ζ²)}.
    if (400 * dt > std::numbers::pi / wd)
        QVERIFY(std::abs(overshoot - std::exp(-std::numbers::pi * damping / root)) < 1e-3);
}

void TestScannerModel::ratingCircleSize_data()
{
    QTest::addColumn<int>("rating");
    QTest::newRow("12k") << 12000;
    QTest::newRow("30k") << 30000;
    QTest::newRow("60k") << 60000;
}

void TestScannerModel::ratingCircleSize()
{
    // At its rated speed the rating circle comes out at the stated share of its size;
    // twice as fast it shrinks well below, at half the speed it is nearly full.
    QFETCH(int, rating);
    const ScannerModel scanner = scannerFromRating(rating);
    auto radiusAt = [&](double pps) {
        const ScanTrace t = simulateScan(circleFrame(kRatingCirclePoints, 100), pps, scanner);
        double sum = 0;
        for (const BeamSample& s : t.samples)
            sum += std::hypot(s.x - 127.5, s.y - 127.5);
        return sum / double(t.samples.size()) / 100;
    };
    QVERIFY2(std::abs(radiusAt(rating) - kRatingCircleGain) < 0.01, qPrintable(QString::number(radiusAt(rating))));
    QVERIFY(radiusAt(2.0 * rating) < 0.6);
    QVERIFY(radiusAt(0.5 * rating) > 0.97);
}

void TestScannerModel::fastScannerFollowsExactly()
{
    const ScanFrame square = squareFrame();
    const ScanTrace t = simulateScan(square, 30000, scannerFromRating(1e9));
    QCOMPARE(t.points(), 256);
    for (size_t i = 0; i < t.samples.size(); ++i) {
        const ScanPoint& target = square[i / size_t(t.samplesPerPoint)];
        QVERIFY2(std::abs(t.samples[i].x - target.x) < 1e-3 && std::abs(t.samples[i].y - target.y) < 1e-3,
                 qPrintable(QStringLiteral("sample %1").arg(i)));
    }
    const ScanReadout r = readScan(square, t, scannerFromRating(1e9));
    QVERIFY(r.lagging.empty());
    QVERIFY(r.worstLag < 1e-3);
}

void TestScannerModel::cornersRoundMoreAsRateRises()
{
    // How far the beam stays from the square's corners, at rising rates on 30k scanners.
    const ScanFrame square = squareFrame();
    const ScannerModel scanner = scannerFromRating(30000);
    double previous = 0;
    for (const int pps : {6000, 12000, 30000, 60000, 100000}) {
        const ScanReadout r = readScan(square, simulateScan(square, pps, scanner), scanner);
        double corner = 0;
        for (const int c : {0, 64, 128, 192})
            corner = std::max(corner, r.miss[size_t(c)]);
        QVERIFY2(corner > previous,
                 qPrintable(QStringLiteral("%1 pps: %2 after %3").arg(pps).arg(corner).arg(previous)));
        previous = corner;
        // Points in the middle of a side are drawn up to twice the rated speed; beyond,
        // the mirrors have not settled on a side before its end, and the sides bow in.
        QCOMPARE(r.miss[32] < 1.0, pps <= 60000);
    }
    // Slightly rounded at the rated speed, cut off far at over three times that.
    const ScanReadout rated = readScan(square, simulateScan(square, 30000, scanner), scanner);
    QVERIFY(rated.miss[0] > 0.5 && rated.miss[0] < kLagLimit);
    QVERIFY(previous > 2 * kLagLimit);
}

void TestScannerModel::brighterWhereSlow()
{
    // A circle drawn with half its points on one quarter: the beam is three times slower
    // there, and three times brighter.
    ScanFrame f;
    for (int i = 0; i < 256; ++i) {
        const double a = i < 128 ? (std::numbers::pi / 2) * i / 128
                                 : std::numbers::pi / 2 + 1.5 * std::numbers::pi * (i - 128) / 128;
        f.push_back({127.5 + 100 * std::cos(a), 127.5 + 100 * std::sin(a)});
    }
    const ScanTrace t = simulateScan(f, 30000, scannerFromRating(30000));
    auto meanOver = [&](int from, int to) {
        double sum = 0;
        int n = 0;
        for (int k = from; k < to; ++k)
            for (int j = 0; j < t.samplesPerPoint; ++j, ++n)
                sum += t.samples[size_t(k * t.samplesPerPoint + j)].brightness;
        return sum / n;
    };
    // Away from the changes of speed, where the mirrors have settled.
    const double slow = meanOver(30, 110);
    const double fast = meanOver(160, 240);
    QVERIFY2(std::abs(slow / fast - 3) < 0.1, qPrintable(QStringLiteral("%1 / %2").arg(slow).arg(fast)));
}

void TestScannerModel::ildaFrameAsItIs()
{
    // 100 ILDA points: a lit line there and a blanked jump back.
    std::vector<IldaPoint> points(100);
    for (int i = 0; i < 100; ++i) {
        points[size_t(i)].x = static_cast<int16_t>(-20000 + 400 * i);
        points[size_t(i)].y = 0;
        points[size_t(i)].colour = {0, 255, 0};
        points[size_t(i)].blanked = i == 0;  // the beam is off on the way back to the start
    }
    const ScanFrame f = frameFromIlda(points);
    QCOMPARE(f.size(), size_t(100));
    QVERIFY(!f[0].lit && f[1].lit);
    const ScannerModel scanner = scannerFromRating(30000);
    const ScanTrace t = simulateScan(f, 30000, scanner);
    QCOMPARE(t.points(), 100);
    for (int j = 0; j < t.samplesPerPoint; ++j) {
        QVERIFY(!t.samples[size_t(j)].lit);
        QCOMPARE(t.samples[size_t(j)].brightness, 0.0f);
    }
    QVERIFY(t.samples[size_t(50 * t.samplesPerPoint)].brightness > 0);
    const ScanReadout r = readScan(f, t, scanner);
    QCOMPARE(r.frameRate, 300.0);
    QCOMPARE(r.longestJumpFrom, 99);  // the blanked jump back
    QVERIFY(std::abs(r.longestJump - 99 * 400 / 256.0) < 1e-9);
}

QTEST_APPLESS_MAIN(TestScannerModel)
#include "test_scanner_model.moc"
