// Frames of several strokes made into one loop: the order that keeps the lit joins short
// (or the file's, when asked), the account of what the import changed, the exact take of
// exported pictures that players have padded with dark points, and the frame summaries.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

#include "figures/figure_controls.h"
#include "ilda/ilda_frame_picture.h"
#include "ilda/ilda_frame_summary.h"
#include "ilda/ilda_messages.h"
#include "ilda/ilda_writer.h"
#include "ilda_builder.h"
#include "io/byte_source.h"
#include "model/picture.h"
#include "model/undo.h"

using namespace orved;
using namespace orved::testing;

class TestIldaStrokes : public QObject {
    Q_OBJECT
private slots:
    void shortJoins_data();
    void shortJoins();
    void changeReport_data();
    void changeReport();
    void cornersLeftOutCounted();
    void paddedExportTakenExactly_data();
    void paddedExportTakenExactly();
    void frameSummaries();
    void reportTexts_data();
    void reportTexts();
};

struct Dash {
    double x0, y0, x1, y1;
};
using Dashes = std::vector<Dash>;
Q_DECLARE_METATYPE(Dashes)

namespace {

IldaPoint ildaAt(double x, double y, bool blanked = false, Rgb colour = {0, 255, 0})
{
    IldaPoint p;
    p.x = static_cast<int16_t>(std::lround(256 * x - 32640));
    p.y = static_cast<int16_t>(std::lround(32640 - 256 * y));
    p.blanked = blanked;
    p.colour = colour;
    return p;
}

// Each dash drawn from its first end to its second with points `step` apart, the beam
// dark on the way to its first end.
std::vector<IldaPoint> dashFrame(const Dashes& dashes, double step = 2, const std::vector<Rgb>& colours = {})
{
    std::vector<IldaPoint> frame;
    for (size_t k = 0; k < dashes.size(); ++k) {
        const Dash& d = dashes[k];
        const Rgb colour = k < colours.size() ? colours[k] : Rgb{0, 255, 0};
        frame.push_back(ildaAt(d.x0, d.y0, true));
        const int n = std::max(1, static_cast<int>(std::lround(std::hypot(d.x1 - d.x0, d.y1 - d.y0) / step)));
        for (int i = 0; i <= n; ++i)
            frame.push_back(ildaAt(d.x0 + (d.x1 - d.x0) * i / n, d.y0 + (d.y1 - d.y0) * i / n, false, colour));
    }
    return frame;
}

// The lengths of the steps of the picture's loop longer than `over`.
double longStepsLength(const Picture& p, double over)
{
    double total = 0;
    for (int i = 0; i < kPointCount; ++i) {
        const int j = (i + 1) % kPointCount;
        const double d = std::hypot(double(p.x[j]) - p.x[i], double(p.y[j]) - p.y[i]);
        if (d > over)
            total += d;
    }
    return total;
}

std::vector<IldaPoint> exported(const Points& x, const Points& y)
{
    const std::vector<uint8_t> bytes = writeIldaPicture(x, y);
    MemorySource src(bytes);
    std::vector<IldaPoint> points;
    readIldaPoints(src, scanIlda(src).frames.at(0), points);
    return points;
}

IldaPoint darkCopy(IldaPoint p)
{
    p.blanked = true;
    return p;
}

}  // namespace

void TestIldaStrokes::shortJoins_data()
{
    QTest::addColumn<Dashes>("dashes");
    QTest::addColumn<bool>("keepOrder");
    QTest::addColumn<double>("joins");  // total length of the joins in the picture
    const Dashes two{{10, 10, 100, 10}, {10, 50, 100, 50}};
    const double twoFileOrder = 2 * std::hypot(90, 40);
    QTest::newRow("two strokes, the second turned round") << two << false << 80.0;
    QTest::newRow("two strokes, order kept") << two << true << twoFileOrder;
    const Dashes four{{10, 10, 60, 10}, {10, 200, 60, 200}, {10, 60, 60, 60}, {10, 150, 60, 150}};
    const double fourFileOrder = std::hypot(50, 190) + std::hypot(50, 140) + std::hypot(50, 90) + std::hypot(50, 140);
    QTest::newRow("four strokes out of place") << four << false << 380.0;  // the best loop
    QTest::newRow("four strokes, order kept") << four << true << fourFileOrder;
}

// The joins of the picture are the shortest loop through the strokes, or the file's loop.
void TestIldaStrokes::shortJoins()
{
    QFETCH(Dashes, dashes);
    QFETCH(bool, keepOrder);
    QFETCH(double, joins);
    Picture p;
    ChangeReport report;
    QVERIFY(ildaFrameToPicture(dashFrame(dashes), p.x, p.y, {keepOrder}, &report));
    QCOMPARE(p.x[0], uint8_t(dashes[0].x0));  // the picture starts where the file does
    QCOMPARE(p.y[0], uint8_t(dashes[0].y0));
    QVERIFY2(std::abs(longStepsLength(p, 10) - joins) < 0.01,
             qPrintable(QString("joins %1, expected %2").arg(longStepsLength(p, 10)).arg(joins)));
    QCOMPARE(report.darkMovesJoined, int(dashes.size()));
    double lit = 0;
    for (const Dash& d : dashes)
        lit += std::hypot(d.x1 - d.x0, d.y1 - d.y0);
    QVERIFY(std::abs(report.joinShare - joins / (joins + lit)) < 1e-6);
}

void TestIldaStrokes::changeReport_data()
{
    QTest::addColumn<Dashes>("dashes");
    QTest::addColumn<bool>("twoColours");
    QTest::addColumn<int>("joined");
    QTest::addColumn<double>("share");
    // Three dashes on one line: any loop goes out and back, joins 40 + 40 + 200 of 400.
    const Dashes inLine{{20, 100, 60, 100}, {100, 100, 140, 100}, {180, 100, 220, 100}};
    QTest::newRow("three dashes in a line") << inLine << false << 3 << 0.7;
    QTest::newRow("in two colours") << inLine << true << 3 << 0.7;
    // An L drawn as two strokes that meet: the dark move between them has no length, and
    // the one back to the start is the only line added (100 of 300).
    const Dashes ell{{20, 20, 20, 120}, {20, 120, 120, 120}};
    QTest::newRow("strokes that meet") << ell << false << 1 << std::hypot(100, 100) / (200 + std::hypot(100, 100));
}

void TestIldaStrokes::changeReport()
{
    QFETCH(Dashes, dashes);
    QFETCH(bool, twoColours);
    QFETCH(int, joined);
    QFETCH(double, share);
    std::vector<Rgb> colours;
    if (twoColours)
        colours = {{255, 0, 0}, {0, 255, 0}, {255, 0, 0}};
    Picture p;
    ChangeReport report;
    QVERIFY(ildaFrameToPicture(dashFrame(dashes, 2, colours), p.x, p.y, {}, &report));
    QCOMPARE(report.darkMovesJoined, joined);
    QVERIFY2(std::abs(report.joinShare - share) < 1e-6, qPrintable(QString::number(report.joinShare)));
    QCOMPARE(report.coloursDropped, twoColours);
    QCOMPARE(report.cornersLeftOut, 0);
    QVERIFY(report.changed());
}

// A zigzag of 600 sharp turns keeps 256 of them; the other 344 are reported.
void TestIldaStrokes::cornersLeftOutCounted()
{
    std::vector<IldaPoint> frame;
    for (int i = 0; i < 600; ++i)
        frame.push_back(ildaAt(10 + (i % 2) * 200.0 + (i % 7), 20.0 + (i % 200)));
    Picture p;
    ChangeReport report;
    QVERIFY(ildaFrameToPicture(frame, p.x, p.y, {}, &report));
    QCOMPARE(report.cornersLeftOut, 600 - 256);
    QCOMPARE(report.darkMovesJoined, 0);
    QVERIFY(!report.coloursDropped);
}

void TestIldaStrokes::paddedExportTakenExactly_data()
{
    QTest::addColumn<int>("figure");  // 0 circle, 1 polygon
    QTest::addColumn<int>("padding");
    enum { LeadIn, LeadInTwice, LeadInAndDarkRepeat, Trailing, EveryKind };
    for (int figure : {0, 1}) {
        const QByteArray name = figure == 0 ? "circle" : "polygon";
        QTest::newRow(name + ", dark lead-in point") << figure << int(LeadIn);
        QTest::newRow(name + ", dark lead-in point repeated") << figure << int(LeadInTwice);
        QTest::newRow(name + ", lead-in and a dark repeat inside") << figure << int(LeadInAndDarkRepeat);
        QTest::newRow(name + ", dark trailing points") << figure << int(Trailing);
        QTest::newRow(name + ", all of them") << figure << int(EveryKind);
    }
}

// The editor's own figures, exported and padded with dark points as players and converters
// do, come back point for point, and the import says nothing.
void TestIldaStrokes::paddedExportTakenExactly()
{
    QFETCH(int, figure);
    QFETCH(int, padding);
    Editor ed;
    ClearPicture(ed);
    ed.FigureButtonDown = figure == 0 ? FigureButton::Cucle : FigureButton::Treug;
    (figure == 0 ? SpeedButtonCucleClick : SpeedButtonTreugClick)(ed);
    std::vector<IldaPoint> frame = exported(ed.PointX, ed.PointY);
    const IldaPoint first = frame.front(), last = frame.back();
    if (padding == 0 || padding == 1 || padding == 2 || padding == 4)
        frame.insert(frame.begin(), darkCopy(first));
    if (padding == 1 || padding == 4)
        frame.insert(frame.begin(), darkCopy(first));
    if (padding == 2 || padding == 4)
        frame.insert(frame.begin() + 101, darkCopy(frame[100]));  // where the beam stands
    if (padding == 3 || padding == 4) {
        frame.push_back(darkCopy(last));
        frame.push_back(darkCopy(ildaAt(127, 127)));
    }
    Picture p;
    ChangeReport report;
    QVERIFY(ildaFrameToPicture(frame, p.x, p.y, {}, &report));
    QCOMPARE(p.x, ed.PointX);
    QCOMPARE(p.y, ed.PointY);
    QVERIFY(!report.changed());
}

// Points, lit points, dark moves and corners (stroke ends included) of each frame; the first frame that shows
// anything is found past dark ones.
void TestIldaStrokes::frameSummaries()
{
    std::vector<TestPoint> dark{{gridX(10), gridY(10), 0, true}, {gridX(90), gridY(90), 0, true}};
    std::vector<TestPoint> squares;  // two squares, the beam dark before each
    for (int s = 0; s < 2; ++s) {
        const int o = 20 + 120 * s;
        squares.push_back({gridX(o), gridY(o), 0, true});
        for (const auto& [cx, cy] : std::vector<std::pair<int, int>>{{0, 0}, {80, 0}, {80, 80}, {0, 80}, {0, 0}})
            squares.push_back({gridX(o + cx), gridY(o + cy)});
    }
    IldaBuilder b;
    b.frame(5, dark).frame(5, squares, 1).end();
    MemorySource src(b.bytes);
    const IldaScan scan = scanIlda(src);
    QCOMPARE(scan.frames.size(), size_t(2));
    const IldaFrameSummary a = summarizeIldaFrame(src, scan.frames[0]);
    QVERIFY(a.readable);
    QCOMPARE(a.points, 2);
    QCOMPARE(a.litPoints, 0);
    QCOMPARE(a.darkMoves, 0);
    QCOMPARE(a.corners, 0);
    const IldaFrameSummary c = summarizeIldaFrame(src, scan.frames[1]);
    QCOMPARE(c.points, 12);
    QCOMPARE(c.litPoints, 10);
    QCOMPARE(c.darkMoves, 2);
    QCOMPARE(c.corners, 10);  // three turns and two stroke ends a square
    QCOMPARE(firstLitFrame(src, scan.frames), size_t(1));
    QCOMPARE(firstLitFrame(src, {scan.frames[0]}), size_t(0));
}

void TestIldaStrokes::reportTexts_data()
{
    QTest::addColumn<int>("joined");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<int>("corners");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("exact") << 0 << 0.0 << false << 0 << ""
                           << "";
    QTest::newRow("one of each")
        << 1 << 0.0042 << true << 1
        << "Картинка отличается от кадра ILDA:\n"
           "— 1 погашенный переход луча стал светящейся линией (0,4 % длины пути);\n"
           "— цвета кадра не сохранены: картинка одноцветная;\n"
           "— 1 угол не поместился в 256 точек."
        << "1 dark move is drawn as a lit line (0.4 % of the path); the colours are dropped: a "
           "picture has one; 1 corner does not fit in 256 points";
    QTest::newRow("few") << 3 << 0.37 << false << 22
                         << "Картинка отличается от кадра ILDA:\n"
                            "— 3 погашенных перехода луча стали светящимися линиями (37,0 % длины пути);\n"
                            "— 22 угла не поместились в 256 точек."
                         << "3 dark moves are drawn as lit lines (37.0 % of the path); 22 corners do not fit in 256 "
                            "points";
    QTest::newRow("many") << 12 << 1.0 << false << 0
                          << "Картинка отличается от кадра ILDA:\n"
                             "— 12 погашенных переходов луча стали светящимися линиями (100,0 % длины пути)."
                          << "12 dark moves are drawn as lit lines (100.0 % of the path)";
    QTest::newRow("corners only") << 0 << 0.0 << false << 5
                                  << "Картинка отличается от кадра ILDA:\n— 5 углов не поместились в 256 точек."
                                  << "5 corners do not fit in 256 points";
}

// Said once in each language, with the Russian forms of the numbers; nothing when exact.
void TestIldaStrokes::reportTexts()
{
    QFETCH(int, joined);
    QFETCH(double, share);
    QFETCH(bool, colours);
    QFETCH(int, corners);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    ChangeReport r;
    r.darkMovesJoined = joined;
    r.joinShare = share;
    r.coloursDropped = colours;
    r.cornersLeftOut = corners;
    QCOMPARE(QString::fromStdString(ildaImportReportRu(r)), russian);
    QCOMPARE(QString::fromStdString(ildaImportReportEn(r)), english);
}

QTEST_APPLESS_MAIN(TestIldaStrokes)
#include "test_ilda_strokes.moc"
