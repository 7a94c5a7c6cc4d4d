// Frames from pictures: the exact default mapping, the settings, the dark moves in and out,
// and the refusal of a picture that would hold the beam still.
#include <QTest>

#include "laser/laser_frame.h"

using namespace orved;

namespace {

// Point k sits at (k, 255 - k), so the points walk from picture (0, 255) to (255, 0) and the two
// ends land on opposite corners of the field.
Picture ramp()
{
    Picture p;
    for (size_t k = 0; k < kPointCount; ++k) {
        p.x[k] = uint8_t(k);
        p.y[k] = uint8_t(255 - k);
    }
    return p;
}

Picture allAt(uint8_t x, uint8_t y)
{
    Picture p;
    p.x.fill(x);
    p.y.fill(y);
    return p;
}

}  // namespace

class TestLaserFrame : public QObject {
    Q_OBJECT
private slots:
    void defaultMappingIsExact();
    void settingsMoveTheBeam_data();
    void settingsMoveTheBeam();
    void colourAndBrightness();
    void darkFrameHasNoLight();
    void beamStill_data();
    void beamStill();
    void leadInStartsAtCentreAndEndsOnPointOne();
    void leadOutEndsAtCentre();
    void ildaKeepsItsBlankingAndColours();
};

void TestLaserFrame::defaultMappingIsExact()
{
    const Picture p = ramp();
    const LaserFrame f = pictureFrame(p, LaserSettings{});
    QCOMPARE(f.size(), kPointCount);
    for (size_t k = 0; k < kPointCount; ++k) {
        // Each picture step is 257 DAC counts: x 0 gives -32768 and x 255 gives 255 * 257 - 32768
        // = 32767, while y runs the other way, so y 0 gives 32767 and y 255 gives -32768.
        QCOMPARE(int(f[k].x), int(p.x[k]) * 257 - 32768);
        QCOMPARE(int(f[k].y), 32767 - int(p.y[k]) * 257);
        QCOMPARE(f[k].r, uint16_t(0));
        // With default settings every point is full green at full intensity.
        QCOMPARE(f[k].g, uint16_t(65535));
        QCOMPARE(f[k].b, uint16_t(0));
        QCOMPARE(f[k].i, uint16_t(65535));
    }
    // The corners of the field: the picture's top left is the projection's top left.
    QCOMPARE(int(f[0].x), -32768);
    QCOMPARE(int(f[0].y), -32768);
    QCOMPARE(int(f[255].x), 32767);
    QCOMPARE(int(f[255].y), 32767);
}

void TestLaserFrame::settingsMoveTheBeam_data()
{
    QTest::addColumn<LaserSettings>("settings");
    // Each row places point 5 at picture (255, 0); with default settings that is (32767, 32767) in
    // the field.
    QTest::addColumn<int>("x");  // of the picture point (255, 0): right top
    QTest::addColumn<int>("y");
    LaserSettings s;
    QTest::newRow("default") << s << 32767 << 32767;
    s = {};
    s.flipX = true;
    QTest::newRow("flip x") << s << -32768 << 32767;
    s = {};
    s.flipY = true;
    QTest::newRow("flip y") << s << 32767 << -32768;
    s = {};
    s.swapXY = true;
    // Swapping sends the picture's x through the y mapping and y through the x mapping: y 0
    // becomes x -32768 and x 255 becomes y 32767 - 65535 = -32768.
    QTest::newRow("swap") << s << -32768 << -32768;
    s = {};
    s.sizePercent = 50;
    // Half size gives half of 32767, rounded down.
    QTest::newRow("half size") << s << 16383 << 16383;
    s = {};
    s.sizePercent = 50;
    s.offsetX = 10;
    s.offsetY = -10;
    // Each offset unit is 257 counts here, so 10 adds 2570 to x and -10 takes 2570 from y.
    QTest::newRow("offset") << s << 16383 + 2570 << 16383 - 2570;
    s = {};
    s.offsetX = 100;
    // An offset of 100 would push x far past the field, and the result stays at 32767 instead of
    // wrapping.
    QTest::newRow("clamped at the edge") << s << 32767 << 32767;
}

void TestLaserFrame::settingsMoveTheBeam()
{
    QFETCH(LaserSettings, settings);
    QFETCH(int, x);
    QFETCH(int, y);
    Picture p = allAt(127, 127);
    p.x[5] = 255;
    p.y[5] = 0;
    const LaserFrame f = pictureFrame(p, settings);
    QCOMPARE(int(f[5].x), x);
    QCOMPARE(int(f[5].y), y);
}

void TestLaserFrame::colourAndBrightness()
{
    LaserSettings s;
    s.colour = Rgb{255, 128, 0};
    s.brightnessPercent = 50;
    const LaserFrame f = pictureFrame(ramp(), s);
    // Colour 255 becomes 65535 (255 * 257), and 50 % brightness halves it to 32767; 128 becomes
    // 32896 and then 16448, and intensity falls to 32767 as well.
    QCOMPARE(int(f[0].r), 255 * 257 / 2);
    QCOMPARE(int(f[0].g), 128 * 257 / 2);
    QCOMPARE(int(f[0].b), 0);
    QCOMPARE(int(f[0].i), 65535 / 2);
}

void TestLaserFrame::darkFrameHasNoLight()
{
    // The third argument asks for a dark frame: every point unlit and with intensity 0.
    const LaserFrame f = pictureFrame(ramp(), LaserSettings{}, false);
    for (const LaserPoint& p : f)
        QVERIFY(!p.lit() && p.i == 0);
}

void TestLaserFrame::beamStill_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<bool>("still");
    QTest::newRow("all points in the centre") << allAt(127, 127) << true;
    // Moves of 3 steps (103 and 97 around 100) still count as a still beam, while the 4-step move
    // in the next row does not.
    Picture near = allAt(100, 100);
    near.x[7] = 103;
    near.y[200] = 97;
    QTest::newRow("within a few steps") << near << true;
    Picture line = allAt(100, 100);
    line.x[7] = 104;
    QTest::newRow("a short line") << line << false;
    QTest::newRow("a real picture") << ramp() << false;
}

void TestLaserFrame::beamStill()
{
    QFETCH(Picture, picture);
    QFETCH(bool, still);
    QCOMPARE(holdsBeamStill(picture), still);
}

void TestLaserFrame::leadInStartsAtCentreAndEndsOnPointOne()
{
    // Fields are x, y, r, g, b, i, as the ILDA comparisons below show.
    const LaserPoint first{-20000, 12000, 0, 65535, 0, 65535};
    const LaserFrame in = leadIn(first);
    QCOMPARE(int(in.size()), kLeadPoints);
    QCOMPARE(in.front().x, int16_t(0));
    QCOMPARE(in.front().y, int16_t(0));
    QCOMPARE(in.back().x, first.x);
    QCOMPARE(in.back().y, first.y);
    for (const LaserPoint& p : in)
        QVERIFY(!p.lit() && p.i == 0);
}

void TestLaserFrame::leadOutEndsAtCentre()
{
    // The lead-out starts on the lit point it is given, yet none of its own points are lit.
    const LaserFrame out = leadOut(LaserPoint{30000, -30000, 1, 1, 1, 1});
    QCOMPARE(out.front().x, int16_t(30000));
    QCOMPARE(out.back().x, int16_t(0));
    QCOMPARE(out.back().y, int16_t(0));
    for (const LaserPoint& p : out)
        QVERIFY(!p.lit());
}

void TestLaserFrame::ildaKeepsItsBlankingAndColours()
{
    std::vector<IldaPoint> points(3);
    // Fields are x, y, z, blanked and colour; a blanked point loses its light but keeps its
    // position.
    points[0] = IldaPoint{-100, 200, 0, false, Rgb{255, 0, 0}};
    points[1] = IldaPoint{300, -400, 0, true, Rgb{255, 255, 255}};
    points[2] = IldaPoint{5, 6, 0, false, Rgb{0, 0, 255}};
    const LaserFrame f = ildaFrame(points);
    QCOMPARE(f[0], (LaserPoint{-100, 200, 65535, 0, 0, 65535}));
    QVERIFY(!f[1].lit());
    QCOMPARE(f[1].x, int16_t(300));
    QCOMPARE(f[2], (LaserPoint{5, 6, 0, 0, 65535, 65535}));
}

QTEST_APPLESS_MAIN(TestLaserFrame)
#include "test_laser_frame.moc"
