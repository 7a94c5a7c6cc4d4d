// Completion of the second half from the first, and the normalisation command with its
// offset.
#include <QTest>

#include "figure_fixture.h"
#include "figures/figure_controls.h"
#include "figures/made_half.h"
#include "figures/normalizacia.h"

using namespace orved;
using namespace orved::testing;

// Runs MadeHalf and the normalisation command directly on an Editor whose points were filled by
// hand, with no window.
class TestSecondHalf : public QObject {
    Q_OBJECT
private slots:
    void init();
    void completion_data();
    void completion();
    void completionOffWhile128Up();
    void normalisation_data();
    void normalisation();
    void normalisationWith128DownIgnoresOffset();

private:
    Editor m_ed;
};

void TestSecondHalf::init()
{
    m_ed = Editor{};
    clearEditor(m_ed);
    // i × 7 and i × 3 + 1, wrapped to bytes, give the points varied values that no generator
    // produced.
    for (int i = 0; i < 256; ++i) {
        m_ed.PointX[i] = static_cast<uint8_t>(i * 7);
        m_ed.PointY[i] = static_cast<uint8_t>(i * 3 + 1);
    }
    // Points 0 and 127 get fixed values, because the completion copies them to 255 and 128, where
    // the data rows check them.
    m_ed.PointX[0] = 10;
    m_ed.PointY[0] = 20;
    m_ed.PointX[127] = 200;
    m_ed.PointY[127] = 30;
}

void TestSecondHalf::completion_data()
{
    QTest::addColumn<bool>("mirrGor");
    QTest::addColumn<bool>("mirrVert");
    QTest::addColumn<QPoint>("point128");
    QTest::addColumn<QPoint>("point255");
    // The mirrored values are 255 minus the coordinate: 255 − 200 = 55 and 255 − 10 = 245 for X,
    // 255 − 30 = 225 and 255 − 20 = 235 for Y.
    QTest::newRow("straight") << false << false << QPoint(200, 30) << QPoint(10, 20);
    QTest::newRow("mirror X") << true << false << QPoint(55, 30) << QPoint(245, 20);
    QTest::newRow("mirror Y") << false << true << QPoint(200, 225) << QPoint(10, 235);
    QTest::newRow("both") << true << true << QPoint(55, 225) << QPoint(245, 235);
}

void TestSecondHalf::completion()
{
    QFETCH(bool, mirrGor);
    QFETCH(bool, mirrVert);
    QFETCH(QPoint, point128);
    QFETCH(QPoint, point255);
    m_ed.SpeedButton128Down = true;
    m_ed.SpeedButtonMirrGorDown = mirrGor;
    m_ed.SpeedButtonmirrVertDown = mirrVert;
    const Points firstX = m_ed.PointX;
    const Points firstY = m_ed.PointY;
    MadeHalf(m_ed);
    QCOMPARE(QPoint(m_ed.PointX[128], m_ed.PointY[128]), point128);
    QCOMPARE(QPoint(m_ed.PointX[255], m_ed.PointY[255]), point255);
    // Point k is copied to 255 − k, with each axis mirrored only when its button is down, and the
    // first half is left unchanged.
    for (int k = 0; k <= 127; ++k) {
        QCOMPARE(m_ed.PointX[k], firstX[k]);
        QCOMPARE(m_ed.PointY[k], firstY[k]);
        QCOMPARE(int(m_ed.PointX[255 - k]), mirrGor ? 255 - firstX[k] : firstX[k]);
        QCOMPARE(int(m_ed.PointY[255 - k]), mirrVert ? 255 - firstY[k] : firstY[k]);
    }
}

void TestSecondHalf::completionOffWhile128Up()
{
    m_ed.SpeedButtonMirrGorDown = true;
    const Picture before = pictureOf(m_ed);
    // With the 128 button up the completion changes nothing, even with a mirror button down.
    MadeHalf(m_ed);
    QVERIFY(pictureOf(m_ed) == before);
}

void TestSecondHalf::normalisation_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("mirrGor");
    QTest::addColumn<bool>("mirrVert");
    QTest::addColumn<int>("k");
    QTest::addColumn<QPoint>("pointK");
    QTest::addColumn<QPoint>("expected");
    // The X wraps past 255.
    QTest::newRow("offset 10") << 10 << false << false << 0 << QPoint(250, 5) << QPoint(4, 15);
    // -10 enters as the byte 246.
    QTest::newRow("offset -10") << -10 << false << false << 40 << QPoint(3, 100) << QPoint(249, 90);
    QTest::newRow("offset 0") << 0 << false << false << 127 << QPoint(200, 30) << QPoint(200, 30);
    // X 250 mirrors to 5, and the offset 10 makes it 15; Y is 5 + 10 = 15.
    QTest::newRow("mirror X, offset 10") << 10 << true << false << 5 << QPoint(250, 5) << QPoint(15, 15);
    // The mirror comes before the offset: Y 2 mirrors to 253, and adding 253 (the byte for −3)
    // wraps to 250; X is 1 + 253 = 254.
    QTest::newRow("mirror Y, offset -3") << -3 << false << true << 90 << QPoint(1, 2) << QPoint(254, 250);
}

void TestSecondHalf::normalisation()
{
    QFETCH(int, offset);
    QFETCH(bool, mirrGor);
    QFETCH(bool, mirrVert);
    QFETCH(int, k);
    QFETCH(QPoint, pointK);
    QFETCH(QPoint, expected);
    m_ed.ScrollBarHalf128.Position = offset;
    m_ed.SpeedButtonMirrGorDown = mirrGor;
    m_ed.SpeedButtonmirrVertDown = mirrVert;
    m_ed.PointX[k] = static_cast<uint8_t>(pointK.x());
    m_ed.PointY[k] = static_cast<uint8_t>(pointK.y());
    // A figure and its button are selected first, so that the checks below can see the command
    // switch generation off.
    m_ed.FigureType = FigureKind::HLine;
    m_ed.FigureButtonDown = FigureButton::Lines;
    // Undo is disabled so that its re-enabling shows that the command took a snapshot.
    m_ed.SpeedButtonUndoEnabled = false;
    const Picture before = pictureOf(m_ed);
    // The recorder is local to the slot and must outlive the click; init replaces the Editor
    // before the next slot.
    DrawRecorder recorder(m_ed);
    m_ed.host = &recorder;

    SpeedButtonNormalizaciaClick(m_ed);

    // Only the point at 255 − k is checked against the row; the first half must be untouched.
    QCOMPARE(QPoint(m_ed.PointX[255 - k], m_ed.PointY[255 - k]), expected);
    for (int i = 0; i <= 127; ++i) {
        QCOMPARE(m_ed.PointX[i], before.x[i]);
        QCOMPARE(m_ed.PointY[i], before.y[i]);
    }
    QCOMPARE(m_ed.FigureType, FigureKind::None);
    QVERIFY(m_ed.FigureButtonDown == FigureButton::OffMade);
    QVERIFY(!recorder.drawn.empty());
    QVERIFY(recorder.drawn.back() == pictureOf(m_ed));
    // Undo brings back the picture from before.
    QVERIFY(m_ed.SpeedButtonUndoEnabled);
    SpeedButtonUndoClick(m_ed);
    QVERIFY(pictureOf(m_ed) == before);
}

void TestSecondHalf::normalisationWith128DownIgnoresOffset()
{
    m_ed.ScrollBarHalf128.Position = 7;
    m_ed.SpeedButton128Down = true;
    m_ed.SpeedButtonmirrVertDown = true;
    m_ed.FigureType = FigureKind::Circle;
    m_ed.FigureButtonDown = FigureButton::Cucle;
    // A copy taken before the click, so MadeHalf on it gives the result expected without any
    // offset.
    EditorState plain = m_ed;
    MadeHalf(plain);

    // The 128 button is down, so the offset 7 must have no effect and the result matches the plain
    // completion.
    SpeedButtonNormalizaciaClick(m_ed);

    QCOMPARE(m_ed.PointX, plain.PointX);
    QCOMPARE(m_ed.PointY, plain.PointY);
    QVERIFY(!m_ed.SpeedButton128Down);
    QVERIFY(m_ed.FigureButtonDown == FigureButton::OffMade);
    QCOMPARE(m_ed.FigureType, FigureKind::None);
    // Generation is off: a parameter change no longer touches the picture.
    QVERIFY(setScrollBarPosition(m_ed, ScrollBarId::Option, 30));
    QCOMPARE(m_ed.PointX, plain.PointX);
    QCOMPARE(m_ed.PointY, plain.PointY);
}

QTEST_APPLESS_MAIN(TestSecondHalf)
#include "test_second_half.moc"
