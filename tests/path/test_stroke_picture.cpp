// Drawings made of strokes into pictures: the fit into the square (aspect, centre,
// margin), corners kept, jumps between strokes left without points, nothing to draw.
#include <QTest>

#include "common/polyline_distance.h"
#include "path/stroke_picture.h"

using namespace orved;
using namespace orved::testing;

namespace {

// The corners joined by straight sides, each side cut into `steps` pieces.
Stroke polygon(const std::vector<StrokePoint>& corners, int steps, bool closed = true)
{
    Stroke s;
    s.closed = closed;
    const size_t sides = closed ? corners.size() : corners.size() - 1;
    for (size_t i = 0; i < sides; ++i) {
        const StrokePoint a = corners[i], b = corners[(i + 1) % corners.size()];
        for (int k = 0; k < steps; ++k)
            s.points.push_back({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps});
    }
    if (!closed)
        s.points.push_back(corners.back());
    return s;
}

struct Box {
    double left, top, right, bottom;
};

Box bounds(const Strokes& strokes)
{
    Box b{1e9, 1e9, -1e9, -1e9};
    for (const Stroke& s : strokes)
        for (const StrokePoint& p : s.points)
            b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return b;
}

bool hasPoint(const Points& x, const Points& y, StrokePoint p)
{
    for (int i = 0; i < kPointCount; ++i)
        if (x[i] == std::lround(p.x) && y[i] == std::lround(p.y))
            return true;
    return false;
}

double worstDistance(const Points& x, const Points& y, const Strokes& strokes)
{
    double worst = 0;
    for (int i = 0; i < kPointCount; ++i)
        worst = std::max(worst, distanceToStrokes({double(x[i]), double(y[i])}, strokes));
    return worst;
}

}  // namespace

class TestStrokePicture : public QObject {
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
    void fitOfOnePlace();
    void cornersKept_data();
    void cornersKept();
    void jumpsHaveNoPoints();
    void openStrokeDoesNotReturn();
    void nothingToDraw();
};

void TestStrokePicture::fit_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("usedMargin");
    QTest::newRow("wide") << 0.0 << 0.0 << 100.0 << 50.0 << 8 << 8;
    QTest::newRow("tall, far from the origin") << -5000.0 << 300.0 << 3.0 << 12.0 << 0 << 0;
    QTest::newRow("tiny") << 0.25 << 0.25 << 0.001 << 0.002 << 20 << 20;
    QTest::newRow("line") << 10.0 << 10.0 << 80.0 << 0.0 << 30 << 30;
    QTest::newRow("margin above the largest") << 0.0 << 0.0 << 10.0 << 10.0 << 500 << kMaxMargin;
    QTest::newRow("margin below zero") << 0.0 << 0.0 << 10.0 << 10.0 << -4 << 0;
}

// The larger side spans margin..255-margin, the other keeps the aspect ratio, and the
// drawing is centred on both axes.
void TestStrokePicture::fit()
{
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, margin);
    QFETCH(int, usedMargin);
    Strokes strokes{polygon({{left, top}, {left + width, top}, {left + width, top + height}}, 1)};
    const StrokeFit fit = fitStrokes(strokes, margin);
    const Box b = bounds(strokes);
    const double side = std::max(b.right - b.left, b.bottom - b.top);
    QVERIFY(std::abs(side - (255 - 2 * usedMargin)) < 1e-6);
    QVERIFY(std::abs((b.right - b.left) * height - (b.bottom - b.top) * width) < 1e-6 * side * side);
    QVERIFY(std::abs((b.left + b.right) / 2 - 127.5) < 1e-6);
    QVERIFY(std::abs((b.top + b.bottom) / 2 - 127.5) < 1e-6);
    QVERIFY(std::abs(left * fit.scale + fit.dx - b.left) < 1e-6);
    QVERIFY(std::abs(top * fit.scale + fit.dy - b.top) < 1e-6);
}

void TestStrokePicture::fitOfOnePlace()
{
    Strokes strokes{Stroke{{{7, 9}, {7, 9}}, false}};
    fitStrokes(strokes, kDefaultMargin);
    QCOMPARE(strokes[0].points[0], (StrokePoint{127.5, 127.5}));
    Points x{}, y{};
    QVERIFY(!strokesToPicture(strokes, x, y));  // nothing with any length is drawn
}

void TestStrokePicture::cornersKept_data()
{
    QTest::addColumn<int>("steps");  // pieces per side: few (every vertex kept) or many
    QTest::newRow("a vertex per corner") << 1;
    QTest::newRow("densely sampled") << 200;
}

// A square and a triangle beside it: every corner is a point of the picture, every point
// lies on one of the two outlines.
void TestStrokePicture::cornersKept()
{
    QFETCH(int, steps);
    const std::vector<StrokePoint> square{{10, 10}, {120, 10}, {120, 120}, {10, 120}};
    const std::vector<StrokePoint> triangle{{150, 30}, {240, 200}, {140, 230}};
    Strokes strokes{polygon(square, steps), polygon(triangle, steps)};
    Points x{}, y{};
    QVERIFY(strokesToPicture(strokes, x, y));
    for (const auto& corners : {square, triangle})
        for (const StrokePoint& c : corners)
            QVERIFY2(hasPoint(x, y, c), qPrintable(QStringLiteral("corner %1, %2").arg(c.x).arg(c.y)));
    QVERIFY(worstDistance(x, y, strokes) <= 0.71);
}

// Between two shapes far apart the beam jumps: no point is spent on the way.
void TestStrokePicture::jumpsHaveNoPoints()
{
    Strokes strokes{polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 50),
                    polygon({{200, 200}, {250, 200}, {250, 250}}, 50)};
    Points x{}, y{};
    QVERIFY(strokesToPicture(strokes, x, y));
    QVERIFY(worstDistance(x, y, strokes) <= 0.71);
    int onFirst = 0;
    for (int i = 0; i < kPointCount; ++i)
        onFirst += x[i] <= 40 ? 1 : 0;
    // Shared by length: the square is 160 long, the triangle about 171.
    QVERIFY2(onFirst > 110 && onFirst < 140, qPrintable(QString::number(onFirst)));
}

// An open L: its points stay on the L, none on the diagonal back to its start.
void TestStrokePicture::openStrokeDoesNotReturn()
{
    Strokes strokes{polygon({{20, 20}, {230, 20}, {230, 230}}, 300, false)};
    Points x{}, y{};
    QVERIFY(strokesToPicture(strokes, x, y));
    QVERIFY(worstDistance(x, y, strokes) <= 0.71);
    QVERIFY(hasPoint(x, y, {20, 20}));
    QVERIFY(hasPoint(x, y, {230, 20}));
    QVERIFY(hasPoint(x, y, {230, 230}));
}

void TestStrokePicture::nothingToDraw()
{
    Points x{}, y{};
    x.fill(3);
    const Points before = x;
    QVERIFY(!strokesToPicture({}, x, y));
    QVERIFY(!strokesToPicture({Stroke{{{5, 5}}, true}, Stroke{}}, x, y));
    QCOMPARE(x, before);
}

QTEST_APPLESS_MAIN(TestStrokePicture)
#include "test_stroke_picture.moc"
