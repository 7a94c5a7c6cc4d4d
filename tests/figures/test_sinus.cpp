// The polar point mapping: the stated results of the extended-precision evaluation,
// including the angles where the last bits of the sine and cosine decide the byte.
#include <QTest>

#include "figures/sinus.h"

using namespace orved;

class TestSinus : public QObject {
    Q_OBJECT
private slots:
    void mapsAnglesAndSizes_data();
    void mapsAnglesAndSizes();
};

void TestSinus::mapsAnglesAndSizes_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("sizeX");
    QTest::addColumn<int>("sizeY");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    // Both sizes 200.
    const int table[][3] = {
        {0, 127, 227},  {30, 177, 214}, {45, 198, 198}, {60, 214, 177},  {90, 227, 127},
        {120, 214, 79}, {150, 177, 42}, {180, 127, 28}, {210, 79, 42},   {240, 42, 78},
        {270, 28, 128}, {300, 42, 177}, {330, 78, 214}, {360, 128, 227}, {361, 129, 227},
    };
    for (const auto& row : table)
        QTest::addRow("table %d", row[0]) << row[0] << 200 << 200 << row[1] << row[2];

    // The cosine at 420 degrees evaluates above one half: vy 51, not 50.
    QTest::newRow("420 cosine above one half") << 420 << 200 << 200 << 214 << 178;

    // Odd and largest sizes: exact +-1 gives the exact ceiling of +-half the size.
    QTest::newRow("201 at 90") << 90 << 201 << 201 << 228 << 127;
    QTest::newRow("201 at 270") << 270 << 201 << 201 << 28 << 128;
    QTest::newRow("201 at 180") << 180 << 201 << 201 << 127 << 28;
    QTest::newRow("250 at 90") << 90 << 250 << 250 << 252 << 127;
    QTest::newRow("250 at 270") << 270 << 250 << 250 << 3 << 128;
    QTest::newRow("255 at 90") << 90 << 255 << 255 << 255 << 127;
    QTest::newRow("255 at 270") << 270 << 255 << 255 << 1 << 128;
    QTest::newRow("255 at 0") << 0 << 255 << 255 << 127 << 255;
    QTest::newRow("255 at 180") << 180 << 255 << 255 << 127 << 1;

    // The largest angle the figures reach, and angles beyond it on both sides.
    QTest::newRow("14145") << 14145 << 200 << 200 << 224 << 103;
    QTest::newRow("14146") << 14146 << 200 << 200 << 224 << 101;
    QTest::newRow("-100") << -100 << 200 << 200 << 30 << 111;

    // Angle 0: the sine is exactly zero for every size.
    for (int size : {0, 20, 77, 201, 250, 255})
        QTest::addRow("0 degrees size %d", size) << 0 << size << 200 << 127 << 227;

    // Zero crossings: the sign of the tiny residue decides between 127 and 128, whatever
    // the size.
    for (int size : {20, 200, 250}) {
        QTest::addRow("sine 180 size %d", size) << 180 << size << 0 << 127 << 127;
        QTest::addRow("sine 360 size %d", size) << 360 << size << 0 << 128 << 127;
        QTest::addRow("sine 540 size %d", size) << 540 << size << 0 << 127 << 127;
        QTest::addRow("sine 720 size %d", size) << 720 << size << 0 << 128 << 127;
        QTest::addRow("cosine 90 size %d", size) << 90 << 0 << size << 127 << 127;
        QTest::addRow("cosine 270 size %d", size) << 270 << 0 << size << 127 << 128;
        QTest::addRow("cosine 450 size %d", size) << 450 << 0 << size << 127 << 127;
        QTest::addRow("cosine 630 size %d", size) << 630 << 0 << size << 127 << 127;
    }
}

void TestSinus::mapsAnglesAndSizes()
{
    QFETCH(int, angle);
    QFETCH(int, sizeX);
    QFETCH(int, sizeY);
    QFETCH(int, x);
    QFETCH(int, y);
    uint8_t gotX = 0;
    uint8_t gotY = 0;
    Sinus(angle, static_cast<uint8_t>(sizeX), static_cast<uint8_t>(sizeY), gotX, gotY);
    QCOMPARE(int(gotX), x);
    QCOMPARE(int(gotY), y);
}

QTEST_APPLESS_MAIN(TestSinus)
#include "test_sinus.moc"
