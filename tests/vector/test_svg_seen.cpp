// SVG drawings made into pictures of what a renderer shows: clipped and masked parts,
// faint and blurred layers leave no line, a fill keeps its rule, and a drawing with more
// corners than 256 points can carry keeps every shape.
#include <QPainterPath>
#include <QTest>

#include "drawing_checks.h"
#include "vector/drawing_picture.h"
#include "vector/drawing_reply.h"
#include "vector/segment_geometry.h"

using namespace orved;
using namespace orved::testing;

namespace {

// The points of one picture that lie farther than a unit from the other's closed path.
QList<int> pointsOffLoop(const Made& a, const Made& b)
{
    // For each point of a, the distance to the nearest segment of b's closed outline; the 1-based
    // numbers of points farther than one unit are returned.
    QList<int> off;
    for (int i = 0; i < kPointCount; ++i) {
        double best = 1e9;
        for (int j = 0; j < kPointCount; ++j) {
            // The modulo joins b's last point back to its first, closing the outline.
            const int n = (j + 1) % kPointCount;
            best = std::min(best,
                            segmentDistance(QPointF(a.x[i], a.y[i]), QPointF(b.x[j], b.y[j]), QPointF(b.x[n], b.y[n])));
        }
        if (best > 1.0)
            off << i + 1;
    }
    return off;
}

// Joins 1-based point numbers with spaces for failure messages.
QString pointList(const QList<int>& points)
{
    QStringList names;
    for (const int p : points)
        names << QString::number(p);
    return names.join(QLatin1Char(' '));
}

// Why a picture is not the expected one: another scale of the fit, points farther than a
// unit from the expected path, or a part of that path no point comes near; empty when it
// is the expected one.
QString unlike(const Made& got, const Made& expected)
{
    // Scales are compared exactly first, since points of pictures fitted at different scales
    // cannot be compared.
    if (got.fit.scale != expected.fit.scale)
        return QStringLiteral("scale %1, expected %2").arg(got.fit.scale).arg(expected.fit.scale);
    // got against expected finds lines that should not be there.
    if (const QList<int> off = pointsOffLoop(got, expected); !off.isEmpty())
        return QStringLiteral("points off the expected path: ") + pointList(off);
    // expected against got finds parts of the expected outline that got left out.
    if (const QList<int> off = pointsOffLoop(expected, got); !off.isEmpty())
        return QStringLiteral("expected points with no line near them: ") + pointList(off);
    return {};
}

// The picture's points with no edge of the shape (a pixel whose neighbour differs in
// coverage by at least a quarter) within 1.5 units.
QList<int> pointsOffEdges(const Made& m, const QImage& image)
{
    // Pixels outside the image count as fully transparent, so a shape touching the image border
    // still has an edge there.
    auto alpha = [&](int x, int y) { return image.rect().contains(x, y) ? qAlpha(image.pixel(x, y)) : 0; };
    // A pixel is an edge when any of its four neighbours differs from it in alpha by 64 or more.
    auto edge = [&](int x, int y) {
        const int a = alpha(x, y);
        return std::abs(a - alpha(x + 1, y)) >= 64 || std::abs(a - alpha(x - 1, y)) >= 64 ||
               std::abs(a - alpha(x, y + 1)) >= 64 || std::abs(a - alpha(x, y - 1)) >= 64;
    };
    QList<int> off;
    for (int i = 0; i < kPointCount; ++i) {
        bool near = false;
        // The 3 by 3 block around each point is searched, so an edge one pixel away, diagonals
        // included, is enough.
        for (int dy = -1; dy <= 1 && !near; ++dy)
            for (int dx = -1; dx <= 1 && !near; ++dx)
                near = edge(m.x[i] + dx, m.y[i] + dy);
        if (!near)
            off << i + 1;
    }
    return off;
}

// Five points on a circle of radius 45 about (50, 50), starting straight up; order 1 gives a
// convex pentagon, order 2 visits every second corner and makes a star whose arms cross.
QByteArray starPoints(int order)
{
    QByteArray points;
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * order * 2 * M_PI / 5;
        points += QByteArray::number(50 + 45 * std::cos(a), 'f', 4) + ',' +
                  QByteArray::number(50 + 45 * std::sin(a), 'f', 4) + ' ';
    }
    return points;
}

// The opaque square from 20 to 80 that most rows draw on top of, or compare against.
const QByteArray kSquare = "<rect x='20' y='20' width='60' height='60' fill='#08f'/>";

}  // namespace

class TestSvgSeen : public QObject {
    Q_OBJECT
private slots:
    void unseenAddsNothing_data();
    void unseenAddsNothing();
    void clipsCut_data();
    void clipsCut();
    void fillRuleKept_data();
    void fillRuleKept();
    void everyShapeKept_data();
    void everyShapeKept();
    void unfollowedClipNamed();
    void hiddenUnderneath_data();
    void hiddenUnderneath();
    void seenThrough_data();
    void seenThrough();
    void wideStrokeAsBand_data();
    void wideStrokeAsBand();
    void pageOfOtherProportions_data();
    void pageOfOtherProportions();
};

// Each row is a fragment placed before kSquare that no renderer would show as a line.
void TestSvgSeen::unseenAddsNothing_data()
{
    QTest::addColumn<QByteArray>("extra");
    // The clip covers the canvas and the path lies wholly outside it.
    QTest::newRow("a path outside a canvas-sized clip") << QByteArray(
        "<defs><clipPath id='c'><rect width='100' height='100'/></clipPath></defs>"
        "<g clip-path='url(#c)'><path d='M110 70 L160 150 L150 160 Z' fill='red'/></g>");
    QTest::newRow("a gear beside the canvas") << QByteArray("<path d='M110 70 L160 150 L150 160 Z'/>");
    QTest::newRow("a line outside the canvas")
        << QByteArray("<path d='M-50 -50 L-10 -40' fill='none' stroke='black'/>");
    QTest::newRow("shape at 5 % opacity") << QByteArray("<circle cx='50' cy='50' r='49' opacity='0.05'/>");
    QTest::newRow("fill at 5 % opacity") << QByteArray("<circle cx='50' cy='50' r='49' fill-opacity='0.05'/>");
    QTest::newRow("stroke at 5 % opacity")
        << QByteArray("<circle cx='50' cy='50' r='49' fill='none' stroke='#000' stroke-opacity='0.05'/>");
    QTest::newRow("group at 5 % opacity")
        << QByteArray("<g opacity='0.05'><circle cx='50' cy='50' r='49'/><rect width='10' height='10'/></g>");
    // A radial gradient whose opacity starts at 0.4 and falls to 0 at the rim.
    QTest::newRow("gradient fading to transparent") << QByteArray(
        "<defs><radialGradient id='g' cx='0.5' cy='0.5' r='0.5'><stop offset='0' stop-opacity='0.4'/>"
        "<stop offset='1' stop-opacity='0'/></radialGradient></defs>"
        "<ellipse cx='50' cy='90' rx='48' ry='9' fill='url(#g)'/>");
    // A blurred rectangle, the usual drop shadow.
    QTest::newRow("blurred shadow") << QByteArray(
        "<defs><filter id='b'><feGaussianBlur stdDeviation='3'/></filter></defs>"
        "<rect x='4' y='4' width='94' height='94' filter='url(#b)'/>");
}

// The square alone and the square with something nobody sees give the same picture.
void TestSvgSeen::unseenAddsNothing()
{
    // The extra fragment goes before the square, so the square is drawn after it.
    QFETCH(QByteArray, extra);
    const Made alone = make(svgDocument(kSquare));
    const Made with = make(svgDocument(extra + kSquare));
    QCOMPARE(with.problem, DrawingProblem::None);
    // unlike also compares the scale, so the unseen part must not widen the fit either.
    const QString why = unlike(with, alone);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestSvgSeen::clipsCut_data()
{
    // Each row pairs a clipped document with one that draws only the visible part directly.
    QTest::addColumn<QByteArray>("clipped");
    QTest::addColumn<QByteArray>("drawn");
    QTest::newRow("rectangle cut in half by a clip path")
        << QByteArray(
               "<defs><clipPath id='c'><rect width='50' height='100' fill='red'/></clipPath></defs>"
               "<rect x='10' y='10' width='80' height='80' clip-path='url(#c)'/>")
        << QByteArray("<rect x='10' y='10' width='40' height='80'/>");
    // The clip rectangle is read in the translated space, so its width of 40 covers x 10..50 on
    // the page.
    QTest::newRow("clip in the moved shape's own space")
        << QByteArray(
               "<defs><clipPath id='c'><rect width='40' height='100'/></clipPath></defs>"
               "<rect transform='translate(10 10)' width='80' height='80' clip-path='url(#c)'/>")
        << QByteArray("<rect x='10' y='10' width='40' height='80'/>");
    // The line from x 0 to 100 through the centre of a circle of radius 30 shows from 20 to 80.
    QTest::newRow("stroked line cut by a clip on its group")
        << QByteArray(
               "<defs><clipPath id='c'><circle cx='50' cy='50' r='30'/></clipPath></defs>"
               "<g clip-path='url(#c)'><path d='M0 50 H100' stroke='#000' fill='none'/></g>"
               "<circle cx='50' cy='50' r='30' fill='none' stroke='#000'/>")
        << QByteArray(
               "<path d='M20 50 H80' stroke='#000' fill='none'/>"
               "<circle cx='50' cy='50' r='30' fill='none' stroke='#000'/>");
    // The clip at 100 cuts the rectangle 60..140 down to 60..100, a width of 40.
    QTest::newRow("a path sticking out of a canvas-sized clip")
        << QByteArray(
               "<defs><clipPath id='c'><rect width='100' height='100'/></clipPath></defs>"
               "<g clip-path='url(#c)'><rect x='10' y='10' width='20' height='20'/>"
               "<rect x='60' y='60' width='80' height='80'/></g>")
        << QByteArray("<rect x='10' y='10' width='20' height='20'/><rect x='60' y='60' width='40' height='40'/>");
    QTest::newRow("a path sticking out of the canvas")
        << QByteArray("<rect x='10' y='10' width='20' height='20'/><rect x='60' y='60' width='80' height='80'/>")
        << QByteArray("<rect x='10' y='10' width='20' height='20'/><rect x='60' y='60' width='40' height='40'/>");
    // Each use shows the rectangle clipped to x below 50; the second is moved down by 40 to y
    // 50..90.
    QTest::newRow("clipped shape repeated by use")
        << QByteArray(
               "<defs><clipPath id='c'><rect width='50' height='100'/></clipPath>"
               "<rect id='r' x='10' y='10' width='80' height='40' clip-path='url(#c)'/></defs>"
               "<use xlink:href='#r'/><use xlink:href='#r' y='40'/>")
        << QByteArray("<rect x='10' y='10' width='40' height='40'/><rect x='10' y='50' width='40' height='40'/>");
    // Strokes of width 20 make bands 40..60 across and down; the clip at x 70 cuts the right arm,
    // leaving the cross outline in the expected path.
    QTest::newRow("wide strokes crossing in a clip")
        << QByteArray(
               "<defs><clipPath id='c'><rect width='70' height='100'/></clipPath></defs>"
               "<path d='M10 50 H90 M50 10 V90' stroke='#000' stroke-width='20' clip-path='url(#c)'/>")
        << QByteArray("<path d='M10 40 H40 V10 H60 V40 H70 V60 H60 V90 H40 V60 H10 Z'/>");
    // The mask is white over x 50..100, so only that part of the rectangle remains, 50..90.
    QTest::newRow("mask acts as a clip")
        << QByteArray(
               "<defs><mask id='m'><rect x='50' width='50' height='100' fill='#fff'/></mask></defs>"
               "<rect x='10' y='10' width='80' height='80' mask='url(#m)'/>")
        << QByteArray("<rect x='50' y='10' width='40' height='80'/>");
}

// A clipped shape comes out as the part of it that shows.
void TestSvgSeen::clipsCut()
{
    // The clipped document is compared with the one drawing its visible part.
    QFETCH(QByteArray, clipped);
    QFETCH(QByteArray, drawn);
    const Made cut = make(svgDocument(clipped));
    const Made expected = make(svgDocument(drawn));
    QCOMPARE(cut.problem, DrawingProblem::None);
    // Equal horizontal offsets show the cut shape is placed where the directly drawn one is.
    QCOMPARE(cut.fit.dx, expected.fit.dx);
    const QString why = unlike(cut, expected);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Rows whose fill rule decides which crossings are edges of the rendered fill.
void TestSvgSeen::fillRuleKept_data()
{
    QTest::addColumn<QByteArray>("svg");
    // Under nonzero, the centre of the crossing star has winding 2 and is filled, so the inner
    // crossings are no edges.
    QTest::newRow("nonzero star with overlapping arms")
        << svgDocument("<polygon fill='#000' points='" + starPoints(2) + "'/>");
    QTest::newRow("nonzero path of a star") << svgDocument("<path fill-rule='nonzero' d='M" + starPoints(2) + "Z'/>");
    // Under evenodd the centre is a hole, so its pentagon is a real edge.
    QTest::newRow("even-odd star keeps its hole")
        << svgDocument("<path fill-rule='evenodd' d='M" + starPoints(2) + "Z'/>");
    // Both squares run right, down, left, up; the inner one has winding 2 and is filled, so only
    // the outer square is an edge.
    QTest::newRow("nonzero ring drawn twice the same way")
        << svgDocument("<path d='M10 10 H90 V90 H10 Z M30 30 H70 V70 H30 Z'/>");
}

// Every point lies on an edge of the fill as it is rendered: no line inside the shape.
void TestSvgSeen::fillRuleKept()
{
    // Every point must lie on an edge of the fill as it renders; a point inside the fill is a line
    // that does not exist.
    QFETCH(QByteArray, svg);
    const Made m = make(svg);
    QCOMPARE(m.problem, DrawingProblem::None);
    const QList<int> off = pointsOffEdges(m, renderedAsPlaced(svg, m.fit));
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("%1 points inside the fill").arg(off.size())));
}

void TestSvgSeen::everyShapeKept_data()
{
    // A small zig-zag of 300 corners below a large circle and beside a rectangle.
    QByteArray zigzag = "M60 84";
    // Odd k lies at y 86 and even k at 84, stepping x by 0.1 from 60.1 to 90: 300 corners in a
    // strip only 2 units high.
    for (int k = 1; k <= 300; ++k)
        zigzag += " L" + QByteArray::number(60 + k * 0.1, 'f', 1) + (k % 2 ? " 86" : " 84");
    const QByteArray shapes =
        "<circle cx='30' cy='35' r='25' fill='none' stroke='#000'/>"
        "<rect x='62' y='10' width='30' height='50' fill='none' stroke='#000'/>";
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QList<QPointF>>("outline");  // where the large shapes' lines pass
    // The circle is sampled every 10 degrees, 36 points, and each side of the rectangle at 11
    // evenly spaced points.
    QList<QPointF> outline;
    for (int a = 0; a < 360; a += 10)
        outline << QPointF(30 + 25 * std::cos(a * M_PI / 180), 35 + 25 * std::sin(a * M_PI / 180));
    for (int t = 0; t <= 10; ++t)
        outline << QPointF(62 + 3 * t, 10) << QPointF(62 + 3 * t, 60) << QPointF(62, 10 + 5 * t)
                << QPointF(92, 10 + 5 * t);
    // The zig-zag stroked as an open line.
    QTest::newRow("zig-zag as a line") << svgDocument(shapes + "<path fill='none' stroke='#000' d='" + zigzag + "'/>")
                                       << outline;
    // The zig-zag closed with Z and filled.
    QTest::newRow("zig-zag as a fill") << svgDocument(shapes + "<path d='" + zigzag + " Z'/>") << outline;
}

// However many corners the small part has, the large shapes keep their whole outline.
void TestSvgSeen::everyShapeKept()
{
    // The drawing has more corners than the picture can hold, so the zig-zag must be simplified
    // rather than any shape dropped.
    QFETCH(QByteArray, svg);
    QFETCH(QList<QPointF>, outline);
    const Made m = make(svg);
    QCOMPARE(m.problem, DrawingProblem::None);
    // No corner may be left out, more than 100 must be simplified, and the English report must say
    // so.
    QCOMPARE(m.report.cornersLeftOut, 0);
    QVERIFY(m.report.cornersSimplified > 100);
    QVERIFY(drawingReportTextEn(m.report).find("simplified") != std::string::npos);
    // The decoding process's answer carries the same count to the editor.
    const DrawingStrokes decoded = parseDrawingReply(encodeDrawingReply(svgDrawingStrokes(svg)));
    QCOMPARE(decoded.cornersSimplified, m.report.cornersSimplified);
    for (const QPointF& o : outline) {
        // Each outline sample is mapped into picture units with the picture's fit.
        const QPointF p(o.x() * m.fit.scale + m.fit.dx, o.y() * m.fit.scale + m.fit.dy);
        double best = 1e9;
        // The sample passes when some segment of the closed picture outline lies within 2 units of
        // it.
        for (int j = 0; j < kPointCount; ++j) {
            const int n = (j + 1) % kPointCount;
            best = std::min(best, segmentDistance(p, QPointF(m.x[j], m.y[j]), QPointF(m.x[n], m.y[n])));
        }
        QVERIFY2(best <= 2.0, qPrintable(QStringLiteral("no line near (%1, %2)").arg(o.x()).arg(o.y())));
    }
    // and the zig-zag is still there, drawn where it lies
    int inZigzag = 0;
    // Points are mapped back to document units; the zig-zag covers x 75 plus or minus 15.5 and y
    // 85 plus or minus 1.5, and at least 10 points must fall there.
    for (int j = 0; j < kPointCount; ++j)
        inZigzag += std::abs((m.x[j] - m.fit.dx) / m.fit.scale - 75) <= 15.5 &&
                    std::abs((m.y[j] - m.fit.dy) / m.fit.scale - 85) <= 1.5;
    QVERIFY(inZigzag >= 10);
}

// A clip in the units of its shape's box is not followed: the shape is drawn whole, and
// the report says so.
void TestSvgSeen::unfollowedClipNamed()
{
    // The clip is in objectBoundingBox units; it would keep the left half of the rectangle if it
    // were followed.
    const QByteArray svg = svgDocument(
        "<defs><clipPath id='c' clipPathUnits='objectBoundingBox'><rect width='0.5' height='1'/></clipPath></defs>"
        "<rect x='10' y='10' width='80' height='80' clip-path='url(#c)'/>");
    // The strokes go through the same reply encoding as the editor receives.
    const DrawingStrokes decoded = parseDrawingReply(encodeDrawingReply(svgDrawingStrokes(svg)));
    QCOMPARE(decoded.problem, DrawingProblem::None);
    // The ignored clip is counted in the reply.
    QCOMPARE(decoded.clipsIgnored, 1);
    DrawingPicture picture;
    QCOMPARE(strokesToDrawingPicture(decoded.strokes, kDefaultMargin, picture), DrawingProblem::None);
    // addDrawingChanges adds the reply's counts to the picture's report, which is what lets the
    // report text name the clip.
    addDrawingChanges(decoded, picture.report);
    QVERIFY(drawingReportTextRu(picture.report).find("clip-path, mask") != std::string::npos);
    // The picture must equal that of the unclipped rectangle point for point.
    const Made whole = make(svgDocument("<rect x='10' y='10' width='80' height='80'/>"));
    QCOMPARE(picture.x, whole.x);
    QCOMPARE(picture.y, whole.y);
}

// Each row pairs a layered document with one drawing only what shows.
void TestSvgSeen::hiddenUnderneath_data()
{
    QTest::addColumn<QByteArray>("layered");
    QTest::addColumn<QByteArray>("drawn");
    // The circle of radius 20 at the centre lies wholly inside the square.
    QTest::newRow("circle wholly under the square")
        << QByteArray("<circle cx='50' cy='50' r='20' fill='red'/>" + kSquare) << kSquare;
    QTest::newRow("stroked line wholly under the square")
        << QByteArray("<path d='M30 40 L70 60' stroke='#000' fill='none'/>" + kSquare) << kSquare;
    QTest::newRow("square of the same size under it")
        << QByteArray("<rect x='20' y='20' width='60' height='60' fill='#f00'/>" + kSquare) << kSquare;
    // At 80 % opacity the square still hides the circle under it.
    QTest::newRow("under a square at 80 % opacity")
        << QByteArray(
               "<circle cx='50' cy='50' r='20'/><rect x='20' y='20' width='60' height='60' fill='#08f' "
               "opacity='0.8'/>")
        << kSquare;
    // The black band covers y 40..60 of the grey square, leaving the grey parts above and below it
    // and the band itself.
    QTest::newRow("under a band of a wide stroke") << QByteArray(
                                                          "<rect x='10' y='10' width='80' height='80' fill='#ccc'/>"
                                                          "<path d='M10 50 H90' stroke='#000' stroke-width='20'/>")
                                                   << QByteArray(
                                                          "<rect x='10' y='10' width='80' height='30' fill='#ccc'/>"
                                                          "<rect x='10' y='60' width='80' height='30' fill='#ccc'/>"
                                                          "<rect x='10' y='40' width='80' height='20' fill='#000'/>");
    // A thin white line on a light grey square adds nothing to the picture.
    QTest::newRow("white highlight on a light grey square")
        << QByteArray(
               "<rect x='20' y='20' width='60' height='60' fill='#ddd'/>"
               "<path d='M25 25 H75 V75' fill='none' stroke='#fff' stroke-width='0.3'/>")
        << QByteArray("<rect x='20' y='20' width='60' height='60' fill='#ddd'/>");
    // A lighter shade of the square's own blue adds nothing.
    QTest::newRow("a lighter shade of the same blue on the square")
        << QByteArray(kSquare + "<rect x='30' y='30' width='40' height='40' fill='#1a8cff'/>") << kSquare;
    // Opacity falls from 1 at x 20 to 0 at x 80; at x 62 it is 1 - 42/60 = 0.3, where the expected
    // line ends.
    QTest::newRow("the end of a line fading out")
        << QByteArray(kSquare +
                      "<defs><linearGradient id='f' gradientUnits='userSpaceOnUse' x1='20' x2='80'>"
                      "<stop offset='0' stop-color='#000'/><stop offset='1' stop-color='#000' stop-opacity='0'/>"
                      "</linearGradient></defs><path d='M20 50 H80' stroke='url(#f)' stroke-width='0.3'/>")
        << QByteArray(kSquare + "<path d='M20 50 H62' stroke='#000' stroke-width='0.3'/>");
    // Transparent at the centre x 80 and opaque at radius 60 (x 20); at x 62, 18 units from the
    // centre, the opacity is again 0.3, so the line ends at the same place.
    QTest::newRow("a line fading towards a radial gradient's centre")
        << QByteArray(kSquare +
                      "<defs><radialGradient id='f' gradientUnits='userSpaceOnUse' cx='80' cy='50' r='60'>"
                      "<stop offset='0' stop-color='#000' stop-opacity='0'/><stop offset='1' stop-color='#000'/>"
                      "</radialGradient></defs><path d='M20 50 H80' stroke='url(#f)' stroke-width='0.3'/>")
        << QByteArray(kSquare + "<path d='M20 50 H62' stroke='#000' stroke-width='0.3'/>");
    // The gradient spans the bar's own box, 20..80, so the bar fades out at x 62 as in the rows
    // above, leaving three sides with no right edge.
    QTest::newRow("a bar fading along its own box")
        << QByteArray(kSquare +
                      "<defs><linearGradient id='f'><stop offset='0' stop-color='#000'/>"
                      "<stop offset='1' stop-color='#000' stop-opacity='0'/></linearGradient></defs>"
                      "<rect x='20' y='40' width='60' height='20' fill='url(#f)'/>")
        << QByteArray(kSquare + "<path d='M62 40 H20 V60 H62' fill='none' stroke='#000' stroke-width='0.3'/>");
    // The red rectangle spans x 5..45 and the square starts at 20, so only its part left of 20
    // shows, three sides open towards the square.
    QTest::newRow("rectangle half under the square")
        << QByteArray("<rect x='5' y='40' width='40' height='20' fill='red'/>" + kSquare)
        << QByteArray("<path d='M20 40 H5 V60 H20' fill='none' stroke='#000' stroke-width='0.2'/>" + kSquare);
}

// Lines under an opaque shape drawn over them are not seen: the picture is the one of what
// shows.
void TestSvgSeen::hiddenUnderneath()
{
    // The layered document's picture must match the one drawing only what shows.
    QFETCH(QByteArray, layered);
    QFETCH(QByteArray, drawn);
    const Made m = make(svgDocument(layered));
    const Made expected = make(svgDocument(drawn));
    QCOMPARE(m.problem, DrawingProblem::None);
    const QString why = unlike(m, expected);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Each row is a shape over the circle that lets the circle show through.
void TestSvgSeen::seenThrough_data()
{
    QTest::addColumn<QByteArray>("over");
    QTest::newRow("square at half opacity") << QByteArray(
        "<rect x='20' y='20' width='60' height='60' fill='#08f' "
        "fill-opacity='0.5'/>");
    QTest::newRow("square with a gradient fading to half") << QByteArray(
        "<defs><linearGradient id='g'><stop offset='0' stop-color='#08f'/><stop offset='1' "
        "stop-color='#08f' stop-opacity='0.4'/></linearGradient></defs>"
        "<rect x='20' y='20' width='60' height='60' fill='url(#g)'/>");
    QTest::newRow("square outline only") << QByteArray(
        "<rect x='20' y='20' width='60' height='60' fill='none' "
        "stroke='#000' stroke-width='0.3'/>");
}

// What lies under a shape that lets it through stays drawn.
void TestSvgSeen::seenThrough()
{
    // The red circle of radius 20 lies under each row's shape.
    QFETCH(QByteArray, over);
    const QByteArray circle = "<circle cx='50' cy='50' r='20' fill='red'/>";
    const Made m = make(svgDocument(circle + over));
    const Made square = make(svgDocument(kSquare));
    QCOMPARE(m.problem, DrawingProblem::None);
    int onCircle = 0;
    for (int i = 0; i < kPointCount; ++i) {
        // Each point is mapped back to document units relative to the circle's centre; it counts
        // when its distance from the centre is within 1 of 20.
        const double x = (m.x[i] - m.fit.dx) / m.fit.scale - 50, y = (m.y[i] - m.fit.dy) / m.fit.scale - 50;
        onCircle += std::abs(std::hypot(x, y) - 20) <= 1;
    }
    QVERIFY2(onCircle >= 20, qPrintable(QStringLiteral("%1 points on the circle").arg(onCircle)));
    // The square's outline must still be drawn beside the circle seen through it.
    QVERIFY2(pointsOffLoop(square, m).isEmpty(), "the square's outline not drawn");
}

// Rows where a stroke is wide enough to render as a band.
void TestSvgSeen::wideStrokeAsBand_data()
{
    QTest::addColumn<QByteArray>("svg");
    // The second argument of svgDocument sets a 24 by 24 view box.
    QTest::newRow("line icon with round ends") << svgDocument(
        "<path d='M12 5 V19 M18 13 L12 19 L6 13' fill='none' stroke='#000' stroke-width='2' "
        "stroke-linecap='round' stroke-linejoin='round'/>",
        "0 0 24 24");
    QTest::newRow("circle drawn with a wide pen")
        << svgDocument("<circle cx='12' cy='12' r='9' fill='none' stroke='#000' stroke-width='2'/>", "0 0 24 24");
    QTest::newRow("border of a filled shape")
        << svgDocument("<rect x='10' y='10' width='80' height='80' fill='#fc0' stroke='#000' stroke-width='3'/>");
    // Dashes of width 6 on a filled square: each dash is a small band with edges of its own.
    QTest::newRow("dashed wide line") << svgDocument(
        "<rect x='10' y='10' width='80' height='80' fill='#fc0'/>"
        "<path d='M20 50 H80' stroke='#000' stroke-width='6' stroke-dasharray='10 10'/>");
}

// A pen wide enough to be seen as a band is drawn by the band's edges: every point lies on
// an edge of the drawing as it is rendered, none on the middle of a band.
void TestSvgSeen::wideStrokeAsBand()
{
    QFETCH(QByteArray, svg);
    const Made m = make(svg);
    QCOMPARE(m.problem, DrawingProblem::None);
    // A dark border on a light fill has edges of colour, not of coverage: the dark parts
    // alone, made opaque, show them.
    const QImage image = renderedAsPlaced(svg, m.fit);
    // An image with only the dark, mostly opaque pixels made fully opaque, so a dark border on a
    // light fill shows edges of coverage.
    QImage dark(image.size(), QImage::Format_ARGB32_Premultiplied);
    dark.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 64)
                dark.setPixel(x, y, qRgba(0, 0, 0, 255));
    const QList<int> offDark = pointsOffEdges(m, dark);
    QList<int> off;
    // A point fails only when it is off the edges both of the render and of the dark image.
    for (int i : pointsOffEdges(m, image))
        if (offDark.contains(i))
            off << i;
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("%1 points off the band's edges").arg(off.size())));
}

// Each row pairs a page whose proportions differ from its view box with a document whose view box
// is the area the page shows.
void TestSvgSeen::pageOfOtherProportions_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray band =
        "<rect x='-40' y='20' width='180' height='60'/><circle cx='-20' cy='50' r='10' fill='#fff'/>";
    // A 200 by 100 page showing a 100 by 100 view box centred shows x -50..150, hence the expected
    // view box.
    QTest::newRow("page wider than its view box")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 100 100'>" + band +
                      "</svg>")
        << svgDocument(band, "-50 0 200 100");
    const QByteArray column =
        "<rect x='20' y='-40' width='60' height='180'/><circle cx='50' cy='-20' r='10' fill='#fff'/>";
    // A 50 by 100 page shows the view box at half scale, 200 units high: y -50..150.
    QTest::newRow("page taller than its view box")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='50' height='100' viewBox='0 0 100 100'>" +
                      column + "</svg>")
        << svgDocument(column, "0 -50 100 200");
    const QByteArray beyond = "<rect x='-80' y='20' width='260' height='60'/>";
    // The rectangle from -80 to 180 is cut to what the page shows, x -50..150.
    QTest::newRow("what lies beyond the page is cut")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 100 100'>" +
                      beyond + "</svg>")
        << svgDocument("<rect x='-50' y='20' width='200' height='60'/>", "-50 0 200 100");
}

// A page of other proportions than its view box shows the view box centred at its own
// proportions, and what lies beside it on the page as well.
void TestSvgSeen::pageOfOtherProportions()
{
    // Both documents must give the same picture.
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, expected);
    const Made m = make(document);
    const Made e = make(expected);
    QCOMPARE(m.problem, DrawingProblem::None);
    const QString why = unlike(m, e);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TestSvgSeen)
#include "test_svg_seen.moc"
