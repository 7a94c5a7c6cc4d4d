// Even spacing: points bunched along a path are spread evenly along the same path, its
// corners and its first point kept; the button's edit is an ordinary undoable one.
#include <QTest>
#include <cmath>

#include "common/polyline_distance.h"
#include "editing/equalize.h"

using namespace orved;
using namespace orved::testing;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Records every redraw mode in order, so a test can tell one redraw from several.
struct Redraws : EditorHost {
    void FullReturn(Redraw mode) override { modes.push_back(static_cast<int>(mode)); }
    std::vector<int> modes;
};

// The picture's own closed path as a stroke.
Stroke pathOf(const Points& x, const Points& y)
{
    // Closed, so the segment from the last point back to the first counts as part of the path.
    Stroke s;
    s.closed = true;
    for (int i = 0; i < kPointCount; ++i)
        s.points.push_back({double(x[i]), double(y[i])});
    return s;
}

// Length from each point to the next, the last wrapping to the first; the uint8_t values become
// int before subtracting, so differences may be negative.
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
    // The fifth corner repeats the first so the last side can end at it.
    const int corners[5][2] = {{20, 20}, {220, 20}, {220, 220}, {20, 220}, {20, 20}};
    // 200 + 18 + 18 + 20 = 256 points; the top side gets a step of 1, the others steps of about 11
    // or 10.
    const int counts[4] = {200, 18, 18, 20};
    int i = 0;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < counts[side]; ++k, ++i) {
            // t runs over [0, 1), so each side stops one step short of its far corner, which the
            // next side starts on.
            const double t = double(k) / counts[side];
            const auto* a = corners[side];
            const auto* b = corners[side + 1];
            x[i] = static_cast<uint8_t>(std::lround(a[0] + (b[0] - a[0]) * t));
            y[i] = static_cast<uint8_t>(std::lround(a[1] + (b[1] - a[1]) * t));
        }
}

// Exact match on whole coordinates.
bool hasPoint(const Points& x, const Points& y, int px, int py)
{
    for (int i = 0; i < kPointCount; ++i)
        if (x[i] == px && y[i] == py)
            return true;
    return false;
}

}  // namespace

class TestEqualize : public QObject {
    Q_OBJECT
private slots:
    void squareKeepsCorners();
    void circleSpreadEvenly();
    void onePlaceStays();
    void isAnOrdinaryEdit();
};

void TestEqualize::squareKeepsCorners()
{
    Points x{}, y{};
    bunchedSquare(x, y);
    // The path before, to check that moved points stay on it.
    const Strokes before{pathOf(x, y)};
    equalizePoints(x, y);
    QCOMPARE(int(x[0]), 20);
    QCOMPARE(int(y[0]), 20);
    for (const auto& c : {std::pair{220, 20}, std::pair{220, 220}, std::pair{20, 220}})
        QVERIFY(hasPoint(x, y, c.first, c.second));
    // 0.71 allows about half a cell's diagonal (sqrt(0.5) ≈ 0.707) for rounding to whole
    // coordinates.
    for (int i = 0; i < kPointCount; ++i)
        QVERIFY(distanceToStrokes({double(x[i]), double(y[i])}, before) <= 0.71);
    int top = 0;
    // Counts points strictly between the top corners.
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
        // Squaring i/256 makes t grow slowly at first, so early points are close and late ones far
        // apart: near i = 255 a step is about 4.9 units of arc.
        const double t = 2 * kPi * std::pow(i / 256.0, 2);  // crowded near the start
        x[i] = static_cast<uint8_t>(std::lround(127 + 100 * std::cos(t)));
        y[i] = static_cast<uint8_t>(std::lround(127 + 100 * std::sin(t)));
    }
    const std::vector<double> before = gaps(x, y);
    equalizePoints(x, y);
    // Spreading keeps every point within 1.5 of radius 100.
    for (int i = 0; i < kPointCount; ++i)
        QVERIFY(std::abs(std::hypot(x[i] - 127.0, y[i] - 127.0) - 100) <= 1.5);
    const std::vector<double> after = gaps(x, y);
    // The input really is uneven, so the smaller maximum afterwards is the effect of the
    // spreading.
    QVERIFY(*std::max_element(before.begin(), before.end()) > 4);
    QVERIFY2(*std::max_element(after.begin(), after.end()) < 3.8,
             qPrintable(QString::number(*std::max_element(after.begin(), after.end()))));
}

void TestEqualize::onePlaceStays()
{
    Points x{}, y{};
    // All points on one spot: a path of length zero, with nothing to spread.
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
    // Undo off, second-half completion on and a star figure chosen, so each can be seen to change.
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
    // Exactly one redraw, of mode 1.
    QCOMPARE(host.modes, std::vector<int>{1});
}

QTEST_APPLESS_MAIN(TestEqualize)
#include "test_equalize.moc"
