// The figure generators through the figure dispatch: circle and Lissajous curve, polygon,
// lines, star and centre.
#include <QTest>

#include "figure_fixture.h"
#include "figures/figure_greate.h"
#include "figures/greate_corner.h"
#include "figures/greate_cucle.h"

using namespace orved;
using namespace orved::testing;

namespace {

// A plain point, so that QCOMPARE can compare positions through the operator== below and print
// them through toString.
struct Pt {
    int x;
    int y;
};

Pt point(const EditorState& s, int i)
{
    return {s.PointX[i], s.PointY[i]};
}

bool operator==(Pt a, Pt b)
{
    return a.x == b.x && a.y == b.y;
}

// QCOMPARE uses this overload to print a Pt that fails a comparison.
char* toString(Pt p)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y));
}

// Selects a figure with the given parameters and runs the dispatch, as a scroll-bar change
// would.
void generate(Editor& ed, int figureType, int option, int mode, bool half = false, int size = 200)
{
    // Both size bars get the same value, as they do when the sizes are locked; the figure numbers
    // the slots use are 1 circle, 2 polygon, 3 horizontal line, 4 star, 5 vertical line and 6
    // centre.
    ed.ScrollBarOption.Position = option;
    ed.ScrollBarMode.Position = mode;
    ed.ScrollBarGorzFigura.Position = size;
    ed.ScrollBarVertFigura.Position = size;
    ed.SpeedButton128Down = half;
    ed.FigureType = static_cast<FigureKind>(figureType);
    FigureGreate(ed);
}

}  // namespace

// Registering Pt and vector<Pt> as metatypes lets the data tables store them and QFETCH read them
// back.
Q_DECLARE_METATYPE(Pt)
Q_DECLARE_METATYPE(std::vector<Pt>)

class TestGenerators : public QObject {
    Q_OBJECT
private slots:
    void init();

    void circleFullForm_data();
    void circleFullForm();
    void circleFullFormTailAndWidth();
    void circleArc_data();
    void circleArc();

    void polygonCorners_data();
    void polygonCorners();
    void polygonSquareExample();
    void polygonFillsShortEdgeCount_data();
    void polygonFillsShortEdgeCount();
    void polygonSingleCorner();
    void polygonIgnoresSecondHalfButtons();
    void polygonTurnsWithOption();
    void brezenLineRefusesBackwardRange();
    void arrayLinesStaysInsideCorners();

    void horizontalLine();
    void horizontalLineFirstHalf();
    void verticalLine();
    void star_data();
    void star();
    void centreMirrored();

private:
    Editor m_ed;
};

void TestGenerators::init()
{
    // A fresh Editor, cleared by the fixture, so that no points or button states leak from one
    // slot into the next.
    m_ed = Editor{};
    clearEditor(m_ed);
}

void TestGenerators::circleFullForm_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<Pt>("expected");
    // Option 1, both sizes 200: the vertical angle runs one degree ahead with mode 1.
    QTest::newRow("point 0") << 1 << 0 << Pt{133, 227};
    QTest::newRow("point 1") << 1 << 1 << Pt{134, 227};
    QTest::newRow("point 2") << 1 << 2 << Pt{138, 227};
    // Size 200 gives a radius of 100 about (127, 127): points 58, 118, 178 and 238 are sixty apart
    // and fall near the right, top, left and bottom of the circle.
    QTest::newRow("point 58") << 1 << 58 << Pt{227, 127};
    QTest::newRow("point 118") << 1 << 118 << Pt{127, 29};
    QTest::newRow("point 178") << 1 << 178 << Pt{28, 129};
    QTest::newRow("point 238") << 1 << 238 << Pt{128, 227};
    QTest::newRow("point 239") << 1 << 239 << Pt{129, 227};
    QTest::newRow("point 255") << 1 << 255 << Pt{129, 227};
    // Mode 2: factor 3, vertical angles 12 and 15 degrees.
    QTest::newRow("mode 2 point 0") << 2 << 0 << Pt{133, 225};
    QTest::newRow("mode 2 point 1") << 2 << 1 << Pt{134, 224};
}

void TestGenerators::circleFullForm()
{
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(Pt, expected);
    generate(m_ed, 1, 1, mode);
    QCOMPARE(point(m_ed, index), expected);
}

void TestGenerators::circleFullFormTailAndWidth()
{
    generate(m_ed, 1, 1, 1);
    // Only X is kept as the reference, because the loop below varies option and mode, which the
    // checks show move only Y.
    const Points reference = m_ed.PointX;
    for (auto [option, mode] : {std::pair{254, 12}, {77, 5}, {1, 2}}) {
        generate(m_ed, 1, option, mode);
        // The option and the mode move only the vertical motion.
        QCOMPARE(m_ed.PointX, reference);
        // The horizontal angle stops at 361: points 239..255 share one spot, one degree past
        // point 238.
        for (int i = 240; i <= 255; ++i)
            QCOMPARE(point(m_ed, i), point(m_ed, 239));
        QCOMPARE(int(m_ed.PointX[238]), 128);
        QCOMPARE(int(m_ed.PointX[239]), 129);
    }
    // A different size must change X, so the equality above is not trivially true.
    generate(m_ed, 1, 1, 1, false, 100);
    QVERIFY(m_ed.PointX != reference);
}

void TestGenerators::circleArc_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<Pt>("expected");
    // With the 128 button down only points 0..127 are generated as an arc; the completed half
    // mirrors them back, so 128 repeats 127 and 255 repeats 0.
    QTest::newRow("point 0 at 2 degrees") << 1 << 1 << 0 << Pt{131, 227};
    QTest::newRow("point 1 at 3 degrees") << 1 << 1 << 1 << Pt{133, 227};
    QTest::newRow("point 127 at 129 degrees") << 1 << 1 << 127 << Pt{205, 66};
    QTest::newRow("completed point 128") << 1 << 1 << 128 << Pt{205, 66};
    QTest::newRow("completed point 255") << 1 << 1 << 255 << Pt{131, 227};
    // Mode 12 from option 254: 266 up to 1790 (= 350) degrees.
    QTest::newRow("point 0 at 266 degrees") << 254 << 12 << 0 << Pt{29, 122};
    QTest::newRow("point 127 at 1790 degrees") << 254 << 12 << 127 << Pt{111, 226};
}

void TestGenerators::circleArc()
{
    QFETCH(int, option);
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(Pt, expected);
    // The fourth argument presses the 128 button, so the dispatch also completes the second half.
    generate(m_ed, 1, option, mode, true);
    QCOMPARE(point(m_ed, index), expected);
}

void TestGenerators::polygonCorners_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<Pt>>("corners");
    // The first corner always lies at (127, 227), 100 below the centre; the others follow in turn,
    // for example the square visits right (227, 127), top (127, 28) and left (28, 128).
    QTest::newRow("1") << 1 << std::vector<Pt>{{127, 227}};
    QTest::newRow("2") << 2 << std::vector<Pt>{{127, 227}, {127, 28}};
    QTest::newRow("3") << 3 << std::vector<Pt>{{127, 227}, {214, 79}, {42, 78}};
    QTest::newRow("4") << 4 << std::vector<Pt>{{127, 227}, {227, 127}, {127, 28}, {28, 128}};
    QTest::newRow("5") << 5 << std::vector<Pt>{{127, 227}, {223, 158}, {186, 48}, {70, 48}, {33, 158}};
    QTest::newRow("6") << 6 << std::vector<Pt>{{127, 227}, {214, 177}, {214, 79}, {127, 28}, {42, 78}, {42, 177}};
    // 51-degree steps: 0, 51, ..., 306 degrees.
    QTest::newRow("7") << 7 << std::vector<Pt>{{127, 227}, {205, 190}, {225, 108}, {173, 39},
                                               {88, 37},   {32, 103},  {48, 186}};
    QTest::newRow("8") << 8 << std::vector<Pt>{{127, 227}, {198, 198}, {227, 127}, {198, 58},
                                               {127, 28},  {58, 58},   {28, 128},  {58, 198}};
}

void TestGenerators::polygonCorners()
{
    QFETCH(int, n);
    QFETCH(std::vector<Pt>, corners);
    // With figure 2 the mode is the corner count, and corner n is the closing copy of corner 0.
    generate(m_ed, 2, 1, n);
    for (int k = 0; k < n; ++k)
        QCOMPARE((Pt{m_ed.CornerX[k], m_ed.CornerY[k]}), corners[k]);
    // The closing corner repeats the first.
    QCOMPARE((Pt{m_ed.CornerX[n], m_ed.CornerY[n]}), corners[0]);
}

void TestGenerators::polygonSquareExample()
{
    generate(m_ed, 2, 1, 4);
    QVERIFY(!m_ed.Expand64);
    // Sixteen points per edge: point 16 is the square's second corner (227, 127), reached from 0
    // in steps of about 6 in each axis.
    QCOMPARE(point(m_ed, 1), (Pt{133, 221}));
    QCOMPARE(point(m_ed, 15), (Pt{217, 137}));
    QCOMPARE(point(m_ed, 16), (Pt{227, 127}));
    // Edge 3 stops short of the first corner; its last step was overwritten by the expansion.
    QCOMPARE(point(m_ed, 63), (Pt{118, 218}));
    QCOMPARE(point(m_ed, 64), (Pt{118, 218}));
    // The first corner appears only at 0 and at the three places the mirrored copies put it,
    // because the fourth edge never reaches it at point 63 or 64.
    for (int i = 0; i < 256; ++i) {
        const bool corner = point(m_ed, i) == Pt{127, 227};
        QCOMPARE(corner, i == 0 || i == 127 || i == 128 || i == 255);
    }
    // Forwards, back, forwards, back.
    for (int k = 0; k <= 63; ++k) {
        QCOMPARE(point(m_ed, 127 - k), point(m_ed, k));
        QCOMPARE(point(m_ed, 128 + k), point(m_ed, k));
        QCOMPARE(point(m_ed, 255 - k), point(m_ed, k));
    }
}

void TestGenerators::polygonFillsShortEdgeCount_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lastEdgePoint");
    // Each value is n times the whole number of points in 64 / n: 5 × 12 = 60 and 11 × 5 = 55.
    QTest::newRow("5 corners") << 5 << 60;
    QTest::newRow("11 corners") << 11 << 55;
}

void TestGenerators::polygonFillsShortEdgeCount()
{
    QFETCH(int, n);
    QFETCH(int, lastEdgePoint);
    generate(m_ed, 2, 1, n);
    // The last edge stopped short of the first corner; the rest of 0..63 repeats its end.
    QVERIFY(!(point(m_ed, lastEdgePoint) == Pt{127, 227}));
    QVERIFY(!(point(m_ed, lastEdgePoint - 1) == point(m_ed, lastEdgePoint)));
    // Points after the last edge up to 64 all hold that edge's end point.
    for (int i = lastEdgePoint + 1; i <= 64; ++i)
        QCOMPARE(point(m_ed, i), point(m_ed, lastEdgePoint));
}

void TestGenerators::polygonSingleCorner()
{
    // A single corner gives no edge to travel, so all 256 points stay on it.
    generate(m_ed, 2, 1, 1);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(point(m_ed, i), (Pt{127, 227}));
}

void TestGenerators::polygonIgnoresSecondHalfButtons()
{
    generate(m_ed, 2, 30, 5);
    const Picture plain = pictureOf(m_ed);
    m_ed.SpeedButtonMirrGorDown = true;
    m_ed.SpeedButtonmirrVertDown = true;
    // The polygon run with the 128 button and both mirror buttons down must give the same picture
    // as the plain run, so those buttons have no effect on this figure.
    generate(m_ed, 2, 30, 5, true);
    QVERIFY(pictureOf(m_ed) == plain);
}

void TestGenerators::polygonTurnsWithOption()
{
    // Option 46 moves the first corner to (198, 198), the octagon's second corner, 45 degrees
    // round from (127, 227).
    generate(m_ed, 2, 46, 4);
    QCOMPARE(point(m_ed, 0), (Pt{198, 198}));
}

void TestGenerators::brezenLineRefusesBackwardRange()
{
    const Picture before = pictureOf(m_ed);
    // Start and finish indices are both 30, so the line is refused: only point 30 receives the
    // first end (10, 20), and the status shows the message.
    BrezenLine(m_ed, 10, 20, 90, 80, 30, 30);
    QCOMPARE(m_ed.LabelStatus, std::string(" Start >= Finish "));
    QCOMPARE(point(m_ed, 30), (Pt{10, 20}));
    Picture expected = before;
    expected.x[30] = 10;
    expected.y[30] = 20;
    QVERIFY(pictureOf(m_ed) == expected);
    // The next figure run clears the message.
    FigureGreate(m_ed);
    QCOMPARE(m_ed.LabelStatus, std::string(" "));
}

void TestGenerators::arrayLinesStaysInsideCorners()
{
    // No corner count outside the arrays may write anything or divide by zero.
    const Picture before = pictureOf(m_ed);
    // 0, 24 and 255 are corner counts outside the corner arrays; none of them may change any
    // point.
    ArrayLines(m_ed, 0);
    ArrayLines(m_ed, 24);
    ArrayLines(m_ed, 255);
    QVERIFY(pictureOf(m_ed) == before);
}

void TestGenerators::horizontalLine()
{
    // For figure 3 the option sets Y and each point's X is its own index.
    generate(m_ed, 3, 243, 5);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(point(m_ed, i), (Pt{i, 243}));
}

void TestGenerators::horizontalLineFirstHalf()
{
    generate(m_ed, 3, 100, 5, true);
    for (int i = 0; i <= 127; ++i) {
        // With the 128 button down the first half steps X by 2 to cover the width in 128 points,
        // and the completion walks back over the same points.
        QCOMPARE(point(m_ed, i), (Pt{2 * i, 100}));
        QCOMPARE(point(m_ed, 255 - i), (Pt{2 * i, 100}));
    }
}

void TestGenerators::verticalLine()
{
    // For figure 5 the option sets X and each point's Y is its own index.
    generate(m_ed, 5, 12, 5);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(point(m_ed, i), (Pt{12, i}));
    generate(m_ed, 5, 12, 5, true);
    // In half mode the last first-half point is 2 × 127 = 254, and point 128 repeats it.
    QCOMPARE(point(m_ed, 127), (Pt{12, 254}));
    QCOMPARE(point(m_ed, 128), (Pt{12, 254}));
}

void TestGenerators::star_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Pt>("expected");
    QTest::newRow("0") << 0 << Pt{32, 127};
    QTest::newRow("1") << 1 << Pt{34, 126};
    QTest::newRow("31") << 31 << Pt{94, 96};
    QTest::newRow("32") << 32 << Pt{95, 94};
    QTest::newRow("63") << 63 << Pt{126, 32};
    QTest::newRow("64") << 64 << Pt{127, 34};
    QTest::newRow("127") << 127 << Pt{222, 128};
    QTest::newRow("128") << 128 << Pt{220, 129};
    QTest::newRow("192") << 192 << Pt{125, 222};
    QTest::newRow("223 computed again") << 223 << Pt{93, 161};
    QTest::newRow("224") << 224 << Pt{91, 160};
    QTest::newRow("254") << 254 << Pt{31, 130};
    QTest::newRow("255") << 255 << Pt{32, 127};
}

void TestGenerators::star()
{
    QFETCH(int, index);
    QFETCH(Pt, expected);
    // Option 77, mode 9 and size 60 are the parameters that every row of the star table expects.
    generate(m_ed, 4, 77, 9, false, 60);
    QCOMPARE(point(m_ed, index), expected);
}

void TestGenerators::centreMirrored()
{
    m_ed.SpeedButtonMirrGorDown = true;
    // The centre figure puts every generated point at (127, 127); the mirror X completion turns
    // the second half into 255 − 127 = 128.
    generate(m_ed, 6, 1, 1, true);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(point(m_ed, i), (Pt{i < 128 ? 127 : 128, 127}));
}

// No widgets are created, so no QApplication is needed.
QTEST_APPLESS_MAIN(TestGenerators)
#include "test_generators.moc"
