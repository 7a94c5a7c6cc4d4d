// SVG drawings made into pictures: the scalable icons of an installed icon theme (drawn by
// others) land where Qt renders them, the corners of simple shapes become points, whatever
// the way the shape is written, and bad files are refused with their reason.
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "drawing_checks.h"
#include "vector/drawing_picture.h"
#include "vector/svg_check.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Installed by adwaita-icon-theme (in the set-up's package list).
const QString kIconFolder = QStringLiteral("/usr/share/icons/Adwaita/scalable");

// Joins 1-based point numbers into one space-separated string for failure messages, e.g. {3, 17}
// gives "3 17"; an empty list gives an empty string.
QString pointList(const QList<int>& points)
{
    QStringList s;
    for (int p : points)
        s << QString::number(p);
    return s.join(QLatin1Char(' '));
}

}  // namespace

// Qt Test runs each slot once per row of the table that its _data slot fills, with QFETCH reading
// that row's columns.
class TestSvgDrawing : public QObject {
    Q_OBJECT
private slots:
    void themeIcons_data();
    void themeIcons();
    void corners_data();
    void corners();
    void badDocuments_data();
    void badDocuments();
    void badFiles();
    void imagesTakenOut();
    void pathCutNamesItsLine();
};

// Collects every .svg under kIconFolder, subfolders included, and sorts the paths so the rows come
// out in a stable order whatever order the directory walk returns.
void TestSvgDrawing::themeIcons_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(kIconFolder, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    // Fewer than 101 icons fails the data slot itself, so an absent theme is reported instead of
    // the test passing with no rows.
    QVERIFY2(paths.size() > 100, "the Adwaita icon theme is not installed (apt-get install adwaita-icon-theme)");
    // The row name drops the folder and its slash, e.g. kIconFolder + "/actions/x.svg" becomes
    // "actions/x.svg".
    for (const QString& p : paths)
        QTest::newRow(qPrintable(p.mid(kIconFolder.size() + 1))) << p;
}

// Every point lies within one unit of what Qt renders, and the drawing fills the square
// up to the margin.
void TestSvgDrawing::themeIcons()
{
    // The file is read twice: its raw bytes feed the reference render, while readSvgDrawing opens
    // it by path through the same route the program uses.
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    std::vector<Outline> drawing;
    int64_t detail = 0;
    // encodeName gives the path in the local file-system encoding, which is what a std::string
    // path must carry.
    QCOMPARE(readSvgDrawing(QFile::encodeName(path).toStdString(), drawing, &detail), DrawingProblem::None);
    Made m;
    // m.fit receives the scale and offsets that placed the drawing, and the render below is made
    // with that same fit so both are in picture units.
    QCOMPARE(drawingToPicture(drawing, kDefaultMargin, m.x, m.y, &m.fit), DrawingProblem::None);
    // pointsOffTheDrawing returns the 1-based numbers of points that stray from the rendered
    // image; an empty list is the pass.
    const QList<int> off = pointsOffTheDrawing(m.x, m.y, renderedAsPlaced(svg, m.fit));
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("points off the drawing: ") + pointList(off)));
    // The wider of the two spans must reach 255 less both margins, with two units of slack for
    // rounding, which shows the fit scaled the drawing up to the margin on its long side.
    const auto [left, right] = std::minmax_element(m.x.begin(), m.x.end());
    const auto [top, bottom] = std::minmax_element(m.y.begin(), m.y.end());
    QVERIFY(std::max(*right - *left, *bottom - *top) >= 255 - 2 * kDefaultMargin - 2);
}

// Each row pairs a document with the corners its shape must keep, written in document units so one
// list serves every way of writing the same square.
void TestSvgDrawing::corners_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QList<QPointF>>("corners");  // in the document's units
    const QList<QPointF> square{{10, 10}, {90, 10}, {90, 90}, {10, 90}};
    QTest::newRow("square, rect") << svgDocument("<rect x='10' y='10' width='80' height='80'/>") << square;
    QTest::newRow("square, stroked path")
        << svgDocument("<path d='M10 10 H90 V90 H10 Z' fill='none' stroke='red' stroke-width='6'/>") << square;
    // translate(10 10) scale(2) maps the 40 by 40 rectangle at the origin to 10..90 on both axes,
    // the same square as the plain rect.
    QTest::newRow("square, moved and scaled group")
        << svgDocument("<g transform='translate(10 10) scale(2)'><rect width='40' height='40' fill='blue'/></g>")
        << square;
    // The use element's x and y move the 80 by 80 rectangle from the defs to 10..90.
    QTest::newRow("square, repeated by use")
        << svgDocument("<defs><rect id='r' width='80' height='80'/></defs><use xlink:href='#r' x='10' y='10'/>")
        << square;
    QTest::newRow("triangle, polygon") << svgDocument("<polygon points='50,5 95,90 5,90' fill='green'/>")
                                       << QList<QPointF>{{50, 5}, {95, 90}, {5, 90}};
    // A quarter turn about (50, 50) maps (x, y) to (100 - y, x): (0,0) goes to (100,0), (60,0) to
    // (100,60) and (0,40) to (60,0).
    QTest::newRow("triangle, rotated")
        << svgDocument("<polygon points='0,0 60,0 0,40' transform='rotate(90 50 50)' fill='black'/>")
        << QList<QPointF>{{100, 0}, {100, 60}, {60, 0}};
    // A five-pointed star: outer corners at radius 45 and inner at 18, drawn as an open
    // polyline that returns to its start.
    QList<QPointF> star;
    QString points;
    // Ten points a fifth of a half-turn apart, starting straight up; even k lies on the outer
    // radius, so k = 0 gives (50, 5).
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 18 : 45;
        star << QPointF(50 + r * std::cos(a), 50 + r * std::sin(a));
        // Six decimals keep the written coordinates close enough to the computed ones that
        // rounding into the picture lands on the same integer point.
        points += QStringLiteral("%1,%2 ").arg(star.back().x(), 0, 'f', 6).arg(star.back().y(), 0, 'f', 6);
    }
    // The polyline ends with 50,5, the same point as k = 0, so the open shape returns to its
    // start.
    QTest::newRow("star, polyline") << svgDocument("<polyline fill='none' stroke='#fc0' points='" + points.toUtf8() +
                                                   QByteArray::number(50) + "," + QByteArray::number(5) + "'/>")
                                    << star;
    // The same ten points filled as a polygon with a stroked circle of radius 49 around them; the
    // star's corners must still be picture points beside the ring.
    QTest::newRow("star with a round ring") << svgDocument("<polygon fill='red' points='" + points.toUtf8() +
                                                           "'/><circle cx='50' cy='50' r='49' fill='none' "
                                                           "stroke='red'/>")
                                            << star;
}

// The corners of the shape are points of the picture, however the shape was written.
void TestSvgDrawing::corners()
{
    QFETCH(QByteArray, svg);
    QFETCH(QList<QPointF>, corners);
    const Made m = make(svg);
    QCOMPARE(m.problem, DrawingProblem::None);
    for (const QPointF& c : corners) {
        // Each corner is mapped with the picture's own fit and rounded to the nearest unit; a
        // picture point must match both coordinates exactly, not merely lie near.
        const long cx = std::lround(c.x() * m.fit.scale + m.fit.dx);
        const long cy = std::lround(c.y() * m.fit.scale + m.fit.dy);
        bool found = false;
        // A linear search over every picture point; the loop stops at the first match.
        for (int i = 0; i < kPointCount && !found; ++i)
            found = m.x[i] == cx && m.y[i] == cy;
        QVERIFY2(found, qPrintable(QStringLiteral("corner (%1, %2) at %3, %4").arg(c.x()).arg(c.y()).arg(cx).arg(cy)));
    }
    // Beyond the corners, no point may lie off the rendered drawing.
    QVERIFY(pointsOffTheDrawing(m.x, m.y, renderedAsPlaced(svg, m.fit)).isEmpty());
}

// Each row is a document and the problem it must be refused with; None rows check that near misses
// are still accepted.
void TestSvgDrawing::badDocuments_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<DrawingProblem>("problem");
    QTest::newRow("empty") << QByteArray() << DrawingProblem::Empty;
    // The first bytes of a GIF file, not XML at all.
    QTest::newRow("not XML") << QByteArray("GIF89a") << DrawingProblem::Damaged;
    // Dropping the last eight bytes cuts off the document's end, so the XML is unfinished.
    QTest::newRow("cut short") << svgDocument("<rect width='5' height='5'/>").chopped(8) << DrawingProblem::Damaged;
    QTest::newRow("not SVG") << QByteArray("<html><body/></html>") << DrawingProblem::Damaged;
    // The two gzip magic bytes followed by the deflate method byte: a compressed file is named as
    // such instead of as damaged.
    QTest::newRow("gzip") << QByteArray("\x1f\x8b\x08\x00\x00\x00", 6) << DrawingProblem::Compressed;
    // A document with no elements has nothing to draw.
    QTest::newRow("nothing in it") << svgDocument("") << DrawingProblem::NoVisibleShape;
    QTest::newRow("neither fill nor stroke")
        << svgDocument("<rect width='50' height='50' fill='none'/><circle r='9' fill='none' stroke='none'/>")
        << DrawingProblem::NoVisibleShape;
    QTest::newRow("transparent") << svgDocument("<rect width='50' height='50' opacity='0'/>")
                                 << DrawingProblem::NoVisibleShape;
    // A raster image gives no outline, so a document holding only one has no visible shape.
    QTest::newRow("only a raster image")
        << svgDocument(
               "<image width='10' height='10' "
               "xlink:href='data:image/"
               "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
               "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=='/>")
        << DrawingProblem::NoVisibleShape;
    // An image pointing at a local file path is an external reference and is refused.
    QTest::newRow("image from a file") << svgDocument("<image width='10' height='10' xlink:href='/etc/hostname'/>")
                                       << DrawingProblem::ExternalReference;
    // The plain href attribute is checked as well as xlink:href.
    QTest::newRow("image from an address")
        << svgDocument("<image width='10' height='10' href='http://example.org/a.png'/>")
        << DrawingProblem::ExternalReference;
    QTest::newRow("use of another file") << svgDocument("<use xlink:href='other.svg#logo'/>")
                                         << DrawingProblem::ExternalReference;
    // The style sheet is pulled in by a processing instruction before the root element.
    QTest::newRow("style sheet") << "<?xml-stylesheet type=\"text/css\" href=\"style.css\"?>" +
                                        svgDocument("<rect width='5' height='5'/>")
                                 << DrawingProblem::ExternalReference;
    // An external entity declared in the document type is refused even though the body never uses
    // it.
    QTest::newRow("external entity") << "<!DOCTYPE svg [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" +
                                            svgDocument("<rect width='5' height='5'/>")
                                     << DrawingProblem::ExternalReference;
    // Three hundred nested groups around one rectangle.
    QByteArray deep;
    for (int i = 0; i < 300; ++i)
        deep += "<g>";
    deep += "<rect width='5' height='5'/>";
    for (int i = 0; i < 300; ++i)
        deep += "</g>";
    QTest::newRow("nested too deep") << svgDocument(deep) << DrawingProblem::TooComplex;
    // Ten uses of the level below at each of eight levels: 10^8 rectangles from a few
    // dozen elements.
    QByteArray laughs = "<defs><rect id='l0' width='1' height='1'/>";
    // Level L is a group of ten uses of level L-1, so l8 stands for 10^8 copies of l0.
    for (int level = 1; level <= 8; ++level) {
        laughs += "<g id='l" + QByteArray::number(level) + "'>";
        for (int k = 0; k < 10; ++k)
            laughs += "<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>";
        laughs += "</g>";
    }
    laughs += "</defs><use xlink:href='#l8'/>";
    QTest::newRow("uses that multiply") << svgDocument(laughs) << DrawingProblem::TooComplex;
    // A group that uses itself is not an error: the document draws its one rectangle.
    QTest::newRow("use of itself") << svgDocument("<g id='a'><rect width='5' height='5'/><use xlink:href='#a'/></g>")
                                   << DrawingProblem::None;
    QByteArray many;
    // Two thousand paths of 300 line segments each, 600000 segments in all.
    for (int i = 0; i < 2000; ++i)
        many += "<path d='M0 0" + QByteArray(" L1 1 L2 0").repeated(150) + "' stroke='red' fill='none'/>";
    QTest::newRow("too many lines") << svgDocument(many) << DrawingProblem::TooComplex;
    // A later element with the same id hides what an earlier one repeats: each repeated id
    // counts with every element that carries it.
    QByteArray hidden = "<defs><rect id='l0' width='1' height='1'/>";
    // The same ten-fold chain as the row above, built level by level.
    for (int level = 1; level <= 8; ++level)
        hidden += "<g id='l" + QByteArray::number(level) + "'>" +
                  ("<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>").repeated(10) + "</g>";
    hidden += "</defs><use xlink:href='#l8'/><rect width='5' height='5'/><defs>";
    // Each id l0..l8 appears again on an empty group after the use of l8.
    for (int level = 0; level <= 8; ++level)
        hidden += "<g id='l" + QByteArray::number(level) + "'/>";
    QTest::newRow("repeats hidden by a repeated id") << svgDocument(hidden + "</defs>") << DrawingProblem::TooComplex;
    QByteArray attributes = "<rect width='5' height='5'";
    // One rectangle carrying 80000 attributes.
    for (int i = 0; i < 80000; ++i)
        attributes += " a" + QByteArray::number(i) + "='1'";
    QTest::newRow("80000 attributes") << svgDocument(attributes + "/>") << DrawingProblem::TooComplex;
    // An internal entity whose text is a rectangle with 2000 attributes; the single reference to
    // it in the body is enough to be refused.
    QByteArray entity = "<!DOCTYPE svg [<!ENTITY e \"<rect width='5' height='5'";
    for (int i = 0; i < 2000; ++i)
        entity += " a" + QByteArray::number(i) + "='1'";
    QTest::newRow("attributes in an entity") << entity + "/>\">]>" + svgDocument("&e;") << DrawingProblem::TooComplex;
    // An image is refused even when its href names an id inside the same document.
    QTest::newRow("image named #id") << svgDocument("<rect width='5' height='5'/><image href='#probe' width='5'/>")
                                     << DrawingProblem::ExternalReference;
    // An @import inside a style element fetches another file, like a style sheet instruction does.
    QTest::newRow("style sheet import") << svgDocument(
                                               "<style>@import url(other.css);</style><rect width='5' height='5'/>")
                                        << DrawingProblem::ExternalReference;
    // The DATA: scheme in capitals still counts as content carried in the file, and the rectangle
    // beside it keeps the document valid.
    QTest::newRow("image carried in the file, beside a shape")
        << svgDocument("<rect width='5' height='5'/><image width='5' height='5' xlink:href='DATA:probe'/>")
        << DrawingProblem::None;
    // Forty thousand separate L commands in one path, coordinates cycling through i % 97 and i %
    // 89.
    QByteArray longPath = "<path stroke='red' fill='none' d='M0 0";
    for (int i = 0; i < 40000; ++i)
        longPath += " L" + QByteArray::number(i % 97) + " " + QByteArray::number(i % 89);
    QTest::newRow("path Qt Svg would cut") << svgDocument(longPath + "'/>") << DrawingProblem::PathCut;
    // The same 40000 coordinate pairs after a single L letter are accepted, unlike the row above.
    QByteArray oneCommand = "<path stroke='red' fill='none' d='M0 0 L";
    for (int i = 0; i < 40000; ++i)
        oneCommand += QByteArray::number(i % 97) + " " + QByteArray::number(i % 89) + " ";
    QTest::newRow("long path in one command") << svgDocument(oneCommand + "'/>") << DrawingProblem::None;
}

// Refused with the reason; a self-referencing use is simply not repeated.
void TestSvgDrawing::badDocuments()
{
    // make runs the whole path from document to picture and keeps the problem it stopped at.
    QFETCH(QByteArray, svg);
    QFETCH(DrawingProblem, problem);
    QCOMPARE(make(svg).problem, problem);
}

void TestSvgDrawing::badFiles()
{
    // The temporary folder and everything written in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    std::vector<Outline> drawing;
    int64_t detail = 0;
    // A path in an empty folder, so the file does not exist.
    const std::string missing = QFile::encodeName(dir.filePath("none.svg")).toStdString();
    QCOMPARE(readSvgDrawing(missing, drawing, &detail), DrawingProblem::NotFound);
    // The folder itself is passed as the file, which is not a regular file.
    QCOMPARE(readSvgDrawing(QFile::encodeName(dir.path()).toStdString(), drawing, &detail), DrawingProblem::NotRegular);
    // Larger than the limit: refused from its size alone (the file is sparse).
    QFile big(dir.filePath("big.svg"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // A small valid document is written first, then resize grows the file past kMaxSvgFileBytes by
    // one byte without writing the gap.
    QVERIFY(big.write(svgDocument("<rect width='5' height='5'/>")) > 0);
    QVERIFY(big.resize(qint64(kMaxSvgFileBytes) + 1));
    big.close();
    QCOMPARE(readSvgDrawing(QFile::encodeName(big.fileName()).toStdString(), drawing, &detail),
             DrawingProblem::TooLarge);
    // A file whose owner may write but not read it.
    QFile unreadable(dir.filePath("locked.svg"));
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    unreadable.write(svgDocument("<rect width='5' height='5'/>"));
    unreadable.close();
    QVERIFY(unreadable.setPermissions(QFileDevice::WriteOwner));
    // Root ignores the permission bits, so the refusal is only checked for other users.
    if (::geteuid() != 0) {  // root reads it anyway
        QCOMPARE(readSvgDrawing(QFile::encodeName(unreadable.fileName()).toStdString(), drawing, &detail),
                 DrawingProblem::ReadFailed);
        // The detail filled by the failed read selects the wording of the message.
        QCOMPARE(QString::fromStdString(drawingProblemTextRu(DrawingProblem::ReadFailed, detail)),
                 QStringLiteral("Access denied."));
    }
    // None of the refused reads may have left an outline in drawing.
    QVERIFY(drawing.empty());
}

// Images go, with the documents they carry; everything else reaches Qt Svg unchanged, and
// a document without images byte for byte.
void TestSvgDrawing::imagesTakenOut()
{
    // An inner document whose image points at a local file, to be carried inside the outer one.
    const QByteArray inner = svgDocument("<image width='9' height='9' xlink:href='/etc/hostname'/>");
    // The outer image uses an svg: prefix, carries the inner document as base64 and has a title
    // child, beside a CDATA section that must survive untouched.
    const QByteArray doc = svgDocument(
        "<g id='a'><rect width='5' height='5'/><svg:image xmlns:svg='http://www.w3.org/"
        "2000/svg' xlink:href='data:image/svg+xml;base64," +
        inner.toBase64() + "'><title>x</title></svg:image></g><![CDATA[t]]>");
    QByteArray safe;
    // safeSvgDocument writes the filtered document into its second argument and reports whether
    // any image was removed.
    SvgCheck check = safeSvgDocument(doc, safe);
    QCOMPARE(check.problem, DrawingProblem::None);
    QVERIFY(check.hasImages);
    // Neither the image element, whatever its prefix, nor its encoded payload may remain; on
    // failure the output itself is printed.
    QVERIFY2(!safe.contains("image") && !safe.contains("base64"), safe.constData());
    // Attributes come out with double quotes, so the rectangle is matched in its rewritten form.
    QVERIFY(safe.contains("<rect width=\"5\" height=\"5\"/>"));
    QVERIFY(safe.contains("<![CDATA[t]]>"));
    // The xlink namespace declaration is kept, since the output is still parsed as a document that
    // may use that prefix.
    QVERIFY(safe.contains("xmlns:xlink=\"http://www.w3.org/1999/xlink\""));
    std::vector<Outline> drawing;
    // Drawing the original document gives one outline, the rectangle's; the removed image
    // contributes none.
    QCOMPARE(svgDrawing(doc, drawing), DrawingProblem::None);
    QCOMPARE(drawing.size(), size_t(1));

    // A document without images must come back identical, byte for byte.
    const QByteArray plain = svgDocument("<rect width='5' height='5'/>");
    check = safeSvgDocument(plain, safe);
    QVERIFY(!check.hasImages);
    QCOMPARE(safe, plain);
}

void TestSvgDrawing::pathCutNamesItsLine()
{
    QByteArray d;
    // Thirty-three thousand relative line commands, more elements than the 32767 the message
    // names.
    for (int i = 0; i < 33000; ++i)
        d += "l1 1";
    int64_t line = 0;
    std::vector<Outline> drawing;
    // The two newlines before the path put it on the third line of the document, which is the line
    // the error must name.
    QCOMPARE(svgDrawing(svgDocument("\n\n<path stroke='red' d='M0 0" + d + "'/>"), drawing, &line),
             DrawingProblem::PathCut);
    QCOMPARE(line, int64_t(3));
    // The message carries the line number, here 3, so the user can find the path to split.
    QCOMPARE(QString::fromStdString(drawingProblemTextRu(DrawingProblem::PathCut, line)),
             QStringLiteral("В рисунке есть контур длиннее 32767 элементов (строка 3): его конец пропал бы. Разбейте "
                            "его на несколько контуров."));
}

QTEST_MAIN(TestSvgDrawing)
#include "test_svg_drawing.moc"
