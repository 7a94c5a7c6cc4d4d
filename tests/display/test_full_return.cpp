// Pixel tests of the drawing surface and the preview, drawn into off-screen images.
#include <QTest>

#include "display/full_return.h"

using namespace orved;

namespace {

constexpr QRgb kWindow = 0xD4D0C8;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kLime = 0x00FF00;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kCream = 0xFFFBF0;
constexpr QRgb kBlack = 0x000000;

EditorState startPicture()
{
    EditorState s;
    s.PointX.fill(127);
    s.PointY.fill(127);
    return s;
}

// Four corners, each held by 64 consecutive points.
EditorState squarePicture()
{
    EditorState s;
    const uint8_t cx[] = {127, 227, 127, 28};
    const uint8_t cy[] = {227, 127, 28, 128};
    for (int i = 0; i < 256; ++i) {
        s.PointX[i] = cx[i / 64];
        s.PointY[i] = cy[i / 64];
    }
    return s;
}

QRgb px(const Surfaces& out, int x, int y)
{
    return out.draw.pixel(x, y) & 0xFFFFFF;
}

Surfaces draw(const EditorState& s, QRgb fill = kBlack, Redraw mode = Redraw::Restore)
{
    Surfaces out;
    FullReturn(mode, s, {kWindow, fill}, nullptr, out);
    return out;
}

}  // namespace

class TestFullReturn : public QObject {
    Q_OBJECT
private slots:
    void startPictureMarkersAndGrid();
    void gridLinesAndFrame_data();
    void gridLinesAndFrame();
    void gridOff();
    void squarePath();
    void button128DrawsOpenFirstHalf();
    void areaModeColoursAndRectangle();
    void markersClippedAtEdges();
    void previewBackgroundAndPath();
    void modeZeroDrawsOverWithoutErasing();
    void tracingPictureHidesGrid();
};

void TestFullReturn::startPictureMarkersAndGrid()
{
    const Surfaces out = draw(startPicture());
    // The yellow end marker (250..257) covers the start and point markers at (254, 254).
    for (int d : {250, 254, 257}) {
        QCOMPARE(px(out, d, 250), kYellow);
        QCOMPARE(px(out, 250, d), kYellow);
        QCOMPARE(px(out, 257, d), kYellow);
    }
    QCOMPARE(px(out, 249, 256), kGrey);    // column 249 is outside the marker: row 256 grid
    QCOMPARE(px(out, 258, 241), kWindow);  // right of the marker, between grid lines
}

void TestFullReturn::gridLinesAndFrame_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("colour");
    QTest::newRow("row 16") << 100 << 16 << uint(kGrey);
    QTest::newRow("between rows") << 100 << 17 << uint(kWindow);
    QTest::newRow("column 496") << 496 << 100 << uint(kGrey);
    QTest::newRow("centre row 255") << 100 << 255 << uint(kGrey);
    QTest::newRow("grid row 256") << 100 << 256 << uint(kGrey);
    QTest::newRow("not row 254") << 100 << 254 << uint(kWindow);
    QTest::newRow("centre column 255") << 255 << 100 << uint(kGrey);
    QTest::newRow("grid row ends before the frame") << 508 << 16 << uint(kGrey);
    QTest::newRow("frame left") << 0 << 100 << uint(kWhite);
    QTest::newRow("frame left inner") << 1 << 100 << uint(kWhite);
    QTest::newRow("frame right") << 511 << 100 << uint(kWhite);
    QTest::newRow("frame right inner") << 510 << 100 << uint(kWhite);
    QTest::newRow("frame top") << 100 << 0 << uint(kWhite);
    QTest::newRow("frame bottom") << 100 << 511 << uint(kWhite);
    QTest::newRow("inside the frame") << 2 << 100 << uint(kWindow);
}

void TestFullReturn::gridLinesAndFrame()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, colour);
    const Surfaces out = draw(startPicture());
    QCOMPARE(px(out, x, y), QRgb(colour));
}

void TestFullReturn::gridOff()
{
    EditorState s = startPicture();
    s.SpeedButtonWebDown = false;
    const Surfaces out = draw(s);
    QCOMPARE(px(out, 100, 16), kWindow);
    QCOMPARE(px(out, 100, 255), kWindow);
    QCOMPARE(px(out, 0, 100), kWhite);  // the frame stays
}

void TestFullReturn::squarePath()
{
    EditorState s = squarePicture();
    s.SpeedButtonWebDown = false;
    const Surfaces out = draw(s);
    // Start marker at (254, 454) lime, 8 x 8 from 250 to 257; the red markers of points 1..63
    // lie over its middle, and the closing line crosses it.
    QCOMPARE(px(out, 257, 450), kLime);
    QCOMPARE(px(out, 250, 457), kLime);
    QCOMPARE(px(out, 255, 455), kRed);
    QCOMPARE(px(out, 250, 450), kBlue);
    // Point marker of corner 1 at (454, 254): red, 4 x 4, from 452 to 455.
    QCOMPARE(px(out, 455, 252), kRed);
    QCOMPARE(px(out, 452, 255), kRed);
    QCOMPARE(px(out, 456, 256), kWindow);
    // The end marker sits on point 255, corner 3 at (56, 256).
    QCOMPARE(px(out, 52, 252), kYellow);
    QCOMPARE(px(out, 59, 252), kYellow);
    QCOMPARE(px(out, 59, 259), kBlue);  // the closing line runs over the end marker
    // Blue edges: corner 0 to corner 1 passes (354, 354); the closing line from corner 3 back
    // to corner 0 passes (155, 355).
    QCOMPARE(px(out, 354, 354), kBlue);
    QCOMPARE(px(out, 155, 355), kBlue);
}

void TestFullReturn::button128DrawsOpenFirstHalf()
{
    EditorState s = squarePicture();
    s.SpeedButtonWebDown = false;
    s.SpeedButton128Down = true;
    const Surfaces out = draw(s);
    // Point 127 (corner 1) carries the end marker; nothing of corners 2 and 3 is drawn.
    QCOMPARE(px(out, 450, 250), kYellow);
    QCOMPARE(px(out, 457, 257), kYellow);
    QCOMPARE(px(out, 254, 56), kWindow);
    QCOMPARE(px(out, 56, 256), kWindow);
    QCOMPARE(px(out, 155, 355), kWindow);  // no closing line
    // The preview still shows all 256 points closed.
    QCOMPARE(previewPixel(out, 28, 128), kLime);
    QCOMPARE(previewPixel(out, 127, 28), kLime);
}

void TestFullReturn::areaModeColoursAndRectangle()
{
    EditorState s = squarePicture();
    s.SpeedButtonWebDown = false;
    s.AreaMode = true;
    s.AreaLeft = 10;
    s.AreaTop = 20;
    s.AreaRight = 60;
    s.AreaBottom = 40;
    const Surfaces out = draw(s);
    QCOMPARE(px(out, 354, 354), kYellow);  // the path
    QCOMPARE(px(out, 455, 252), kWhite);   // point markers
    QCOMPARE(px(out, 257, 450), kLime);    // start marker
    QCOMPARE(px(out, 52, 252), kYellow);   // end marker
    // The dotted rectangle: cream dots and black gaps along its top edge (y 40, x 20..120).
    int cream = 0;
    int black = 0;
    for (int x = 20; x < 120; ++x) {
        const QRgb c = px(out, x, 40);
        cream += c == kCream;
        black += c == kBlack;
    }
    QVERIFY(cream > 30);
    QVERIFY(black > 30);
    QCOMPARE(cream + black, 100);
    QCOMPARE(px(out, 70, 60) == kCream || px(out, 70, 60) == kBlack, false);  // inside: empty
}

void TestFullReturn::markersClippedAtEdges()
{
    EditorState s = startPicture();
    s.SpeedButtonWebDown = false;
    s.PointX[0] = 0;  // start marker at the top-left corner
    s.PointY[0] = 0;
    s.PointX[255] = 255;  // end marker at the bottom-right corner
    s.PointY[255] = 255;
    const Surfaces out = draw(s);
    QCOMPARE(px(out, 3, 0), kLime);
    QCOMPARE(px(out, 0, 3), kLime);
    QCOMPARE(px(out, 4, 0) == kLime, false);
    QCOMPARE(px(out, 508, 511), kYellow);
    QCOMPARE(px(out, 508, 508), kBlue);  // the closing line back to point 0
    QCOMPARE(px(out, 511, 511), kYellow);
    QCOMPARE(px(out, 505, 505) == kYellow, false);
}

void TestFullReturn::previewBackgroundAndPath()
{
    EditorState s = squarePicture();
    const Surfaces out = draw(s, 0x000080);
    QCOMPARE(out.view.pixel(0, 100) & 0xFFFFFF, kWhite);  // outline in preview column -1
    QCOMPARE(previewPixel(out, 254, 100), kWhite);        // outline in column 254
    QCOMPARE(previewPixel(out, 100, 0), kWhite);
    QCOMPARE(previewPixel(out, 100, 255), kWhite);
    QCOMPARE(previewPixel(out, 255, 100), kWindow);  // column 255 is not covered
    QCOMPARE(previewPixel(out, 10, 10), QRgb(0x000080));
    QCOMPARE(previewPixel(out, 177, 177), kLime);  // on the edge from corner 0 to corner 1
    QCOMPARE(previewPixel(out, 127, 227), kLime);
}

void TestFullReturn::modeZeroDrawsOverWithoutErasing()
{
    EditorState s = squarePicture();
    Surfaces out = draw(s);
    s.PointX.fill(10);
    s.PointY.fill(10);
    FullReturn(Redraw::Over, s, {kWindow, kBlack}, nullptr, out);
    // The old path stays on both surfaces; the new one is drawn over it.
    QCOMPARE(px(out, 354, 354), kBlue);
    QCOMPARE(previewPixel(out, 177, 177), kLime);
    QCOMPARE(px(out, 20, 20), kYellow);
    QCOMPARE(previewPixel(out, 10, 10), kLime);
}

void TestFullReturn::tracingPictureHidesGrid()
{
    EditorState s = startPicture();
    QImage tracing(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    tracing.fill(QColor(0x20, 0x40, 0x60));
    Surfaces out;
    FullReturn(Redraw::Restore, s, {kWindow, kBlack}, &tracing, out);
    QCOMPARE(px(out, 100, 16), QRgb(0x204060));  // the grid is under the opaque picture
    QCOMPARE(px(out, 0, 100), kWhite);           // the frame is drawn over it
    // A repaint draws the grid over what is shown.
    FullReturn(Redraw::Over, s, {kWindow, kBlack}, &tracing, out);
    QCOMPARE(px(out, 100, 16), kGrey);
}

QTEST_MAIN(TestFullReturn)
#include "test_full_return.moc"
