// The beam drawn: light where the beam goes and black elsewhere, brighter where it is
// slow, the old frame fading rather than vanishing, the lag rings, and the zoom.
#include <QTest>
#include <cmath>
#include <numbers>

#include "display/beam_image.h"
#include "scan_pictures.h"

using namespace orved;
using namespace orved::testing;

class TestBeamImage : public QObject {
    Q_OBJECT
private slots:
    void beamWhereItGoes_data();
    void beamWhereItGoes();
    void brighterWhereSlow();
    void persistence();
    void lagRings();
};

namespace {

int greenAt(const QImage& image, double x, double y, int zoom)
{
    // The brightest green within a pixel of the position: the beam is about two wide.
    int best = 0;
    const int cx = int(BeamImage::pixelOf(x, zoom));
    const int cy = int(BeamImage::pixelOf(y, zoom));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::max(best, qGreen(image.pixel(cx + dx, cy + dy)));
    return best;
}

ScanTrace exact(const ScanFrame& f)
{
    return simulateScan(f, 30000, scannerFromRating(1e9));
}

}  // namespace

void TestBeamImage::beamWhereItGoes_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("x1") << 1;
    QTest::newRow("x2") << 2;
    QTest::newRow("x3") << 3;
}

void TestBeamImage::beamWhereItGoes()
{
    QFETCH(int, zoom);
    BeamImage beam(zoom);
    beam.expose(simulateScan(squareFrame(), 30000, scannerFromRating(30000)));
    const QImage& img = beam.image();
    QCOMPARE(img.size(), QSize(256 * zoom, 256 * zoom));
    // Every side lit (points and the lines between them), inside and outside black.
    for (const auto& [x, y] : {std::pair{128.0, 32.0}, {224.0, 128.5}, {100.5, 224.0}, {32.0, 100.0}})
        QVERIFY2(greenAt(img, x, y, zoom) > 100, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    for (const auto& [x, y] : {std::pair{128.0, 128.0}, {10.0, 10.0}, {240.0, 128.0}})
        QCOMPARE(img.pixel(int(BeamImage::pixelOf(x, zoom)), int(BeamImage::pixelOf(y, zoom))) & 0xFFFFFF, 0u);
}

void TestBeamImage::brighterWhereSlow()
{
    // Half the points on one quarter of a circle: that quarter shows brighter.
    ScanFrame f;
    for (int i = 0; i < 256; ++i) {
        const double a = i < 128 ? (std::numbers::pi / 2) * i / 128
                                 : std::numbers::pi / 2 + 1.5 * std::numbers::pi * (i - 128) / 128;
        f.push_back({127.5 + 100 * std::cos(a), 127.5 + 100 * std::sin(a)});
    }
    BeamImage beam(2);
    beam.expose(simulateScan(f, 30000, scannerFromRating(30000)));
    auto at = [&](double angle) {
        // The trace runs a little inside the points; look along the radius.
        int best = 0;
        for (double r = 96; r <= 101; r += 0.5)
            best = std::max(best, greenAt(beam.image(), 127.5 + r * std::cos(angle), 127.5 + r * std::sin(angle), 2));
        return best;
    };
    const int slow = at(std::numbers::pi / 4);
    const int fast = at(std::numbers::pi);
    QVERIFY2(fast > 40 && slow > fast + 40, qPrintable(QStringLiteral("%1 vs %2").arg(slow).arg(fast)));
}

void TestBeamImage::persistence()
{
    BeamImage beam(1);
    beam.expose(exact(squareFrame()));
    const int before = greenAt(beam.image(), 128, 32, 1);
    // A different picture with the old one kept in part: the old fades, the new appears.
    beam.expose(exact(circleFrame(256, 50)), 0.45f);
    const int faded = greenAt(beam.image(), 128, 32, 1);
    QVERIFY2(faded > 0 && faded < before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(faded)));
    QVERIFY(greenAt(beam.image(), 177.5, 127.5, 1) > 0);
    // Nothing kept: the old picture is gone.
    beam.expose(exact(circleFrame(256, 50)), 0);
    QCOMPARE(greenAt(beam.image(), 128, 32, 1), 0);
}

void TestBeamImage::lagRings()
{
    const ScanFrame square = squareFrame();
    BeamImage beam(2);
    beam.expose(exact(square));
    beam.markPoints(square, {0});
    // A ring of radius 3 steps around the corner point (32, 32): red on its left.
    const QRgb ring = beam.image().pixel(int(BeamImage::pixelOf(32 - 3, 2)), int(BeamImage::pixelOf(32, 2)));
    QVERIFY2(qRed(ring) > 150 && qGreen(ring) < 120, qPrintable(QString::number(ring, 16)));
    // The next frame without markers clears the ring.
    beam.expose(exact(square));
    QCOMPARE(beam.image().pixel(int(BeamImage::pixelOf(32 - 3, 2)), int(BeamImage::pixelOf(32, 2))) & 0xFFFFFF, 0u);
}

QTEST_APPLESS_MAIN(TestBeamImage)
#include "test_beam_image.moc"
