// Even spacing: points bunched along a path are spread evenly along the same path, its
// corners, its first point and its joins kept; a second run changes nothing; the button's
// edit is an ordinary undoable one.
#include <QTest>
#include <cmath>

#include "common/polyline_distance.h"
#include "figures/figure_greate.h"
#include "model/picture.h"
#include "model/undo.h"
#include "path/equalize.h"
#include "path/stroke_picture.h"

using namespace orved;
using namespace orved::testing;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Redraws : EditorHost {
    void FullReturn(Redraw mode) override { modes.push_back(static_cast<int>(mode)); }
    std::vector<int> modes;
};

// The picture's own closed path as a stroke.
Stroke pathOf(const Points& x, const Points& y)
{
    Stroke s;
    s.closed = true;
    for (int i = 0; i < kPointCount; ++i)
        s.points.push_back({double(x[i]), double(y[i])});
    return s;
}

std::vector<double> gaps(const Points& x, const Points& y)
{
    std::vector<double> g;
    for (int i = 0; i < kPointCount; ++i)
        g.push_back(std::hypot(x[(i + 1) % kPointCount] - x[i], y[(i + 1) % kPointCount] - y[i]));
    return g;
}

// A square 20..220 with 200 points on its top side and 56 on the other three, each side
// starting at its corner.
void bunchedSquare(Points& x, Points& y)
{
    const int corners[5][2] = {{20, 20}, {220, 20}, {220, 220}, {20, 220}, {20, 20}};
    const int counts[4] = {200, 18, 18, 20};
    int i = 0;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < counts[side]; ++k, ++i) {
            const double t = double(k) / counts[side];
            const auto* a = corners[side];
            const auto* b = corners[side + 1];
            x[i] = static_cast<uint8_t>(std::lround(a[0] + (b[0] - a[0]) * t));
            y[i] = static_cast<uint8_t>(std::lround(a[1] + (b[1] - a[1]) * t));
        }
}

bool hasPoint(const Points& x, const Points& y, int px, int py)
{
    for (int i = 0; i < kPointCount; ++i)
        if (x[i] == px && y[i] == py)
            return true;
    return false;
}

// The corners joined by straight sides, each side cut into `steps` pieces.
Stroke polygon(const std::vector<StrokePoint>& corners, int steps)
{
    Stroke s;
    s.closed = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        const StrokePoint a = corners[i], b = corners[(i + 1) % corners.size()];
        for (int k = 0; k < steps; ++k)
            s.points.push_back({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps});
    }
    return s;
}

Stroke circle(double cx, double cy, double r, int steps)
{
    Stroke s;
    s.closed = true;
    for (int k = 0; k < steps; ++k)
        s.points.push_back({cx + r * std::cos(2 * kPi * k / steps), cy + r * std::sin(2 * kPi * k / steps)});
    return s;
}

// Drawings already in picture units, imported as the logo import makes them.
Strokes twoShapes()
{
    return {polygon({{20, 20}, {100, 20}, {100, 100}, {20, 100}}, 40), circle(180, 180, 50, 200)};
}

Strokes threeShapes()
{
    return {polygon({{30, 200}, {110, 240}, {30, 240}}, 30), circle(190, 60, 40, 150),
            polygon({{150, 150}, {240, 150}, {240, 240}, {150, 240}}, 25)};
}

Picture imported(const Strokes& strokes)
{
    Picture p;
    if (!strokesToPicture(strokes, p.x, p.y))
        qFatal("the drawing drew nothing");
    return p;
}

// Every point lies on the drawn lines: none was put on a join between them.
double worstDistance(const Picture& p, const Strokes& strokes)
{
    double worst = 0;
    for (int i = 0; i < kPointCount; ++i)
        worst = std::max(worst, distanceToStrokes({double(p.x[i]), double(p.y[i])}, strokes));
    return worst;
}

// Which shape of the drawing point i lies on.
int shapeOf(const Picture& p, int i, const Strokes& strokes)
{
    for (size_t k = 0; k < strokes.size(); ++k)
        if (distanceToStrokes({double(p.x[i]), double(p.y[i])}, {strokes[k]}) <= 0.71)
            return static_cast<int>(k);
    return -1;
}

// A start figure as its button and scroll bars make it in a freshly started editor.
Picture figure(FigureKind kind, int option, int mode, int size, int sizeY = -1)
{
    Editor ed;
    ClearPicture(ed);
    ed.ScrollBarOption.Position = option;
    ed.ScrollBarMode.Position = mode;
    ed.ScrollBarGorzFigura.Position = size;
    ed.ScrollBarVertFigura.Position = sizeY < 0 ? size : sizeY;
    ed.FigureType = kind;
    FigureGreate(ed);
    return {ed.PointX, ed.PointY};
}

}  // namespace

Q_DECLARE_METATYPE(orved::Picture)
Q_DECLARE_METATYPE(orved::Strokes)

class TestEqualize : public QObject {
    Q_OBJECT
private slots:
    void squareKeepsCorners();
    void circleSpreadEvenly();
    void onePlaceStays();
    void isAnOrdinaryEdit();
    void joinsStayEmpty_data();
    void joinsStayEmpty();
    void draggedPointIsNoJoin();
    void secondRunChangesNothing_data();
    void secondRunChangesNothing();
};

void TestEqualize::squareKeepsCorners()
{
    Points x{}, y{};
    bunchedSquare(x, y);
    const Strokes before{pathOf(x, y)};
    equalizePoints(x, y);
    QCOMPARE(int(x[0]), 20);
    QCOMPARE(int(y[0]), 20);
    for (const auto& c : {std::pair{220, 20}, std::pair{220, 220}, std::pair{20, 220}})
        QVERIFY(hasPoint(x, y, c.first, c.second));
    for (int i = 0; i < kPointCount; ++i)
        QVERIFY(distanceToStrokes({double(x[i]), double(y[i])}, before) <= 0.71);
    int top = 0;
    for (int i = 0; i < kPointCount; ++i)
        top += y[i] == 20 && x[i] > 20 && x[i] < 220 ? 1 : 0;
    QVERIFY2(top >= 61 && top <= 64, qPrintable(QString::number(top)));  // a quarter, less the corners
    for (double g : gaps(x, y))
        QVERIFY2(g >= 2 && g <= 4.5, qPrintable(QString::number(g)));  // 800 / 256 = 3.1, rounded to the grid
}

void TestEqualize::circleSpreadEvenly()
{
    Points x{}, y{};
    for (int i = 0; i < kPointCount; ++i) {
        const double t = 2 * kPi * std::pow(i / 256.0, 2);  // crowded near the start
        x[i] = static_cast<uint8_t>(std::lround(127 + 100 * std::cos(t)));
        y[i] = static_cast<uint8_t>(std::lround(127 + 100 * std::sin(t)));
    }
    const std::vector<double> before = gaps(x, y);
    equalizePoints(x, y);
    for (int i = 0; i < kPointCount; ++i)
        QVERIFY(std::abs(std::hypot(x[i] - 127.0, y[i] - 127.0) - 100) <= 1.5);
    const std::vector<double> after = gaps(x, y);
    QVERIFY(*std::max_element(before.begin(), before.end()) > 4);
    QVERIFY2(*std::max_element(after.begin(), after.end()) < 3.8,
             qPrintable(QString::number(*std::max_element(after.begin(), after.end()))));
}

void TestEqualize::onePlaceStays()
{
    Points x{}, y{};
    x.fill(90);
    y.fill(40);
    const Points bx = x, by = y;
    equalizePoints(x, y);
    QCOMPARE(x, bx);
    QCOMPARE(y, by);
}

// Snapshot of the old picture, generation and the second-half completion off, one full
// redraw.
void TestEqualize::isAnOrdinaryEdit()
{
    Editor ed;
    Redraws host;
    ed.host = &host;
    bunchedSquare(ed.PointX, ed.PointY);
    const Points oldX = ed.PointX;
    ed.SpeedButtonUndoEnabled = false;
    ed.SpeedButton128Down = true;
    ed.FigureButtonDown = FigureButton::Stars;
    ed.FigureType = FigureKind::Star;
    equalizePicture(ed);
    QCOMPARE(ed.UndoX, oldX);
    QVERIFY(ed.PointX != oldX);
    QVERIFY(ed.SpeedButtonUndoEnabled);
    QVERIFY(!ed.SpeedButton128Down);
    QCOMPARE(ed.FigureButtonDown, FigureButton::OffMade);
    QCOMPARE(ed.FigureType, FigureKind::None);
    QCOMPARE(host.modes, std::vector<int>{1});
}

void TestEqualize::joinsStayEmpty_data()
{
    QTest::addColumn<Strokes>("strokes");
    QTest::newRow("square and circle") << twoShapes();
    QTest::newRow("triangle, circle and square") << threeShapes();
}

// The import puts points only on the drawn lines and the ends of the joins; even spacing
// finds those joins in the bare 256 points, keeps them empty and their ends in place.
void TestEqualize::joinsStayEmpty()
{
    QFETCH(Strokes, strokes);
    const Picture in = imported(strokes);
    QVERIFY2(worstDistance(in, strokes) <= 0.71, qPrintable(QString::number(worstDistance(in, strokes))));
    // The joins are the segments from one shape to another, and only they are found.
    const std::vector<bool> join = joinSegments(in.x, in.y);
    int joins = 0;
    for (int i = 0; i < kPointCount; ++i) {
        const bool crosses = shapeOf(in, i, strokes) != shapeOf(in, (i + 1) % kPointCount, strokes);
        QCOMPARE(bool(join[size_t(i)]), crosses);
        joins += crosses ? 1 : 0;
    }
    QCOMPARE(joins, int(strokes.size()));

    // Bunch the drawn lines first: a point inside a shape onto its next one.
    int moved = 1;
    while (shapeOf(in, moved - 1, strokes) != shapeOf(in, moved, strokes) ||
           shapeOf(in, moved, strokes) != shapeOf(in, moved + 1, strokes))
        ++moved;
    Picture out = in;
    out.x[moved] = out.x[moved + 1];
    out.y[moved] = out.y[moved + 1];
    const Picture bunched = out;
    equalizePoints(out.x, out.y);
    QVERIFY(out != bunched);
    QVERIFY2(worstDistance(out, strokes) <= 0.71, qPrintable(QString::number(worstDistance(out, strokes))));
    for (int i = 0; i < kPointCount; ++i)
        if (join[size_t(i)]) {
            QVERIFY(hasPoint(out.x, out.y, in.x[i], in.y[i]));
            QVERIFY(hasPoint(out.x, out.y, in.x[(i + 1) % kPointCount], in.y[(i + 1) % kPointCount]));
        }
    // On the drawn lines the points are even again: no step much longer than the others.
    const std::vector<bool> joinAfter = joinSegments(out.x, out.y);
    for (int i = 0; i < kPointCount; ++i)
        if (!joinAfter[size_t(i)])
            QVERIFY2(std::hypot(out.x[(i + 1) % kPointCount] - out.x[i], out.y[(i + 1) % kPointCount] - out.y[i]) < 5,
                     qPrintable(QString::number(i)));
}

// A point dragged far out makes two long segments side by side: a line to spread points
// along, not a join.
void TestEqualize::draggedPointIsNoJoin()
{
    Points x{}, y{};
    for (int i = 0; i < kPointCount; ++i) {
        x[i] = static_cast<uint8_t>(std::lround(127 + 60 * std::cos(2 * kPi * i / kPointCount)));
        y[i] = static_cast<uint8_t>(std::lround(127 + 60 * std::sin(2 * kPi * i / kPointCount)));
    }
    x[64] = 127;
    y[64] = 250;  // was (127, 187)
    const std::vector<bool> join = joinSegments(x, y);
    QVERIFY(std::none_of(join.begin(), join.end(), [](bool j) { return j; }));
    equalizePoints(x, y);
    int outside = 0;  // points out along the spike, beyond the circle
    for (int i = 0; i < kPointCount; ++i)
        outside += y[i] > 195 ? 1 : 0;
    QVERIFY2(outside >= 8, qPrintable(QString::number(outside)));
}

void TestEqualize::secondRunChangesNothing_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::newRow("circle") << figure(FigureKind::Circle, 1, 1, 200);
    QTest::newRow("circle mode 2") << figure(FigureKind::Circle, 1, 2, 200);
    QTest::newRow("Lissajous") << figure(FigureKind::Circle, 5, 3, 150);
    QTest::newRow("arc mode 12") << figure(FigureKind::Circle, 254, 12, 200);
    // Rounding makes the passes over these go round in cycles of six to eight pictures.
    QTest::newRow("Lissajous 68, mode 3") << figure(FigureKind::Circle, 68, 3, 200, 110);
    QTest::newRow("Lissajous 136, mode 3") << figure(FigureKind::Circle, 136, 3, 255, 137);
    QTest::newRow("polygon 187, mode 6") << figure(FigureKind::Polygon, 187, 6, 90, 55);
    for (int corners : {1, 2, 3, 4, 5, 7, 12})
        QTest::addRow("polygon %d", corners) << figure(FigureKind::Polygon, corners, 0, 200);
    QTest::newRow("small polygon") << figure(FigureKind::Polygon, 5, 0, 30);
    QTest::newRow("horizontal line") << figure(FigureKind::HLine, 0, 0, 200);
    QTest::newRow("vertical line") << figure(FigureKind::VLine, 0, 0, 200);
    QTest::newRow("star") << figure(FigureKind::Star, 0, 0, 200);
    QTest::newRow("centre") << figure(FigureKind::Centre, 0, 0, 200);
    Picture square;
    bunchedSquare(square.x, square.y);
    QTest::newRow("bunched square") << square;
    QTest::newRow("square and circle") << imported(twoShapes());
    QTest::newRow("three shapes") << imported(threeShapes());
    Picture tiny;  // steps of one unit and less, where rounding bends every line
    for (int i = 0; i < kPointCount; ++i) {
        tiny.x[i] = static_cast<uint8_t>(std::lround(127 + 30 * std::cos(2 * kPi * i / kPointCount)));
        tiny.y[i] = static_cast<uint8_t>(std::lround(127 + 12 * std::sin(6 * kPi * i / kPointCount)));
    }
    QTest::newRow("small wave") << tiny;
}

// Even spacing is stable on its own result, byte for byte.
void TestEqualize::secondRunChangesNothing()
{
    QFETCH(Picture, picture);
    Picture once = picture;
    equalizePoints(once.x, once.y);
    Picture twice = once;
    equalizePoints(twice.x, twice.y);
    QCOMPARE(twice.x, once.x);
    QCOMPARE(twice.y, once.y);
}

QTEST_APPLESS_MAIN(TestEqualize)
#include "test_equalize.moc"
