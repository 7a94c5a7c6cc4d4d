// ovptool simulate through the real executable: the image it writes (the beam on black,
// at the zoom asked), the read-out it prints at the rates asked, an ILDA frame taken as
// it is or as its picture, and the mistakes it refuses.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/test_files.h"
#include "ilda/ilda_builder.h"
#include "ovptool_runner.h"

using namespace orved;
using namespace orved::testing;

// Every test shares one temporary folder, created with the test object. Its inputs are written
// once in initTestCase, and outputs such as sim.png are overwritten from row to row.
class TestOvptoolSimulate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readOut_data();
    void readOut();
    void image_data();
    void image();
    void ildaAsItIsOrAsPicture();
    void mistakes_data();
    void mistakes();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const { QVERIFY(writeFileBytes(path(name), bytes)); }
    ToolRun run(const QStringList& args) const { return runOvptool(args, m_dir.path()); }

    // Lives as long as the test object, so square.ovp and line.ild stay available to every test
    // function.
    QTemporaryDir m_dir;
};

namespace {

// A square of side 192 from (32, 32), 64 points per side, 3 steps apart, as a picture file
// (every other byte 127, as the editor saves it).
QByteArray squareOvp()
{
    // 2048 bytes of 127; only the first 256 bytes of each half are filled below.
    QByteArray b(2048, char(127));
    for (int i = 0; i < 256; ++i) {
        const int side = i / 64;
        const int k = i % 64;
        // Side 0 runs x from 32 to 221 in steps of 3 along y = 32, and point 64 starts side 1 at
        // the corner (224, 32). Each of the 256 steps is 3 long, giving the path length 768.0 and
        // the longest jump 3.0 expected in readOut.
        const int t = 32 + 3 * k;
        const int u = 224 - 3 * k;
        const int x = side == 0 ? t : side == 1 ? 224 : side == 2 ? u : 32;
        const int y = side == 0 ? 32 : side == 1 ? t : side == 2 ? 224 : u;
        b[i] = char(x);
        b[1024 + i] = char(y);
    }
    return b;
}

// Counts pixels whose green is above 40 and above their red, taking those as beam pixels.
int beamPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGreen(image.pixel(x, y)) > 40 && qGreen(image.pixel(x, y)) > qRed(image.pixel(x, y));
    return n;
}

}  // namespace

// Runs once, before the first test function.
void TestOvptoolSimulate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    write("square.ovp", squareOvp());
    // A lit line of 40 points, and the way back dark over a point above it.
    std::vector<TestPoint> points;
    for (int i = 0; i < 40; ++i)
        points.push_back({gridX(40 + 4 * i), gridY(128)});
    // The 40 lit points and these two give the 42-point frame; 30000 / 42 gives the 714.3 frames/s
    // checked in ildaAsItIsOrAsPicture.
    points.push_back({gridX(118), gridY(40), 0, true});
    points.push_back({gridX(40), gridY(128), 0, true});
    write("line.ild", IldaBuilder().frame(kIlda2dTrue, points).end().toByteArray());
}

// Every string in lines must appear in the output, and absent must not.
void TestOvptoolSimulate::readOut_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("absent");
    // Frame rate 30000 / 256 = 117.19, printed 117.2.
    QTest::newRow("defaults") << QStringList{}
                              << QStringList{"projector: 30000 points/s on scanners rated 30000 points/s at 8 degrees",
                                             "  frame rate: 117.2 frames/s (256 points)", "  path length: 768.0 steps",
                                             "  longest jump: 3.0 steps, from point 1 to point 2",
                                             "  lagging points: none"}
                              << "warning";
    // 7000 / 256 = 27.34, below 30, so the flicker warning is printed.
    QTest::newRow("slow: flickers") << QStringList{"--pps", "7000"}
                                    << QStringList{"  frame rate: 27.3 frames/s (256 points)",
                                                   "  warning: below 30.0 frames/s the picture flickers"}
                                    << "lagging points: 1";
    // Three times the scanners' speed: the corners (points 1, 65, 129, 193) are cut.
    QTest::newRow("too fast: lags") << QStringList{"--pps=90000", "--rating", "30000"}
                                    << QStringList{"  frame rate: 351.6 frames/s (256 points)", "  lagging points: "}
                                    << "lagging points: none";
}

void TestOvptoolSimulate::readOut()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    QFETCH(QString, absent);
    const ToolRun r = run(QStringList{"simulate", "square.ovp", "-o", "sim.png"} + options);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    const QStringList out = r.out.split('\n');
    // The first output line names the input file.
    QCOMPARE(out.value(0), QStringLiteral("file: square.ovp"));
    for (const QString& l : lines)
        QVERIFY2(r.out.contains(l + (l.endsWith(": ") ? "" : "\n")), qPrintable(r.out));
    QVERIFY2(!r.out.contains(absent), qPrintable(r.out));
    // Each corner number must stand in the lagging list either right after "(" or after ", ", and
    // be followed by "," or ")". "1" therefore can't match inside "129".
    if (options.contains("--pps=90000")) {
        for (const char* corner : {"1", "65", "129", "193"})
            QVERIFY2(QRegularExpression(QStringLiteral("lagging points: \\d+ \\((.*, )?%1(,|\\))").arg(corner))
                         .match(r.out)
                         .hasMatch(),
                     qPrintable(r.out));
    }
    // info prints the same figures for the same rates.
    const ToolRun info = run(QStringList{"info", "square.ovp"} + options);
    // info must print the same figures from "projector: " on.
    QCOMPARE(info.exitCode, 0);
    QVERIFY(info.out.contains(r.out.mid(r.out.indexOf("projector: "))));
}

void TestOvptoolSimulate::image_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("side");
    // The side is 256 times the zoom, and the default zoom is 2.
    QTest::newRow("default zoom") << QStringList{} << 512;
    QTest::newRow("zoom 1") << QStringList{"--zoom", "1"} << 256;
    QTest::newRow("zoom 3") << QStringList{"--zoom", "3"} << 768;
}

void TestOvptoolSimulate::image()
{
    QFETCH(QStringList, options);
    QFETCH(int, side);
    // Removes the earlier row's image, so a stale file can't pass.
    QFile::remove(path("sim.png"));
    const ToolRun r = run(QStringList{"simulate", "square.ovp", "-o", "sim.png"} + options);
    QCOMPARE(r.exitCode, 0);
    const QImage img(path("sim.png"));
    QCOMPARE(img.size(), QSize(side, side));
    const int zoom = side / 256;
    // The middle of the top side is lit, the centre and the corners of the image black.
    QVERIFY(qGreen(img.pixel(int(128.5 * zoom), int(32.5 * zoom))) > 100);
    // The mask drops the alpha byte, so only the colour must be black.
    QCOMPARE(img.pixel(side / 2, side / 2) & 0xFFFFFF, 0u);
    QCOMPARE(img.pixel(0, 0) & 0xFFFFFF, 0u);
    // A loose lower bound: four sides, each giving at least 150 beam pixels per zoom unit.
    QVERIFY(beamPixels(img) > 4 * 150 * zoom);
}

void TestOvptoolSimulate::ildaAsItIsOrAsPicture()
{
    const ToolRun asIs = run({"simulate", "line.ild", "-o", "ilda.png"});
    QCOMPARE(asIs.exitCode, 0);
    QVERIFY2(asIs.out.contains("  frame rate: 714.3 frames/s (42 points)\n"), qPrintable(asIs.out));
    const QImage original(path("ilda.png"));
    // The blanked way back over (118, 40) is dark.
    QVERIFY(qGreen(original.pixel(int(100.5 * 2), int(128.5 * 2))) > 40);
    QCOMPARE(original.pixel(int(118.5 * 2), int(40.5 * 2)) & 0xFFFFFF, 0u);

    // With --picture the frame becomes a 256-point picture, hence 117.2 frames/s.
    const ToolRun picture = run({"simulate", "line.ild", "--picture", "-o", "picture.png"});
    QCOMPARE(picture.exitCode, 0);
    QVERIFY2(picture.out.contains("  frame rate: 117.2 frames/s (256 points)\n"), qPrintable(picture.out));
    QVERIFY(QImage(path("picture.png")) != original);
}

// Exit code 2 for wrong arguments, 1 for a file that can't be read, a frame that doesn't exist, or
// an output that can't be written.
void TestOvptoolSimulate::mistakes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no output") << QStringList{"simulate", "square.ovp"} << 2 << "needs -o";
    QTest::newRow("not png") << QStringList{"simulate", "square.ovp", "-o", "x.svg"} << 2 << ".png image";
    QTest::newRow("rate too low") << QStringList{"simulate", "square.ovp", "-o", "x.png", "--pps", "500"} << 2
                                  << "--pps must be a whole number from 1000 to 100000";
    QTest::newRow("rating not a number") << QStringList{"simulate", "square.ovp", "-o", "x.png", "--rating", "fast"}
                                         << 2 << "--rating must be";
    QTest::newRow("zoom") << QStringList{"simulate", "square.ovp", "-o", "x.png", "--zoom", "9"} << 2
                          << "--zoom must be";
    QTest::newRow("picture of an ovp") << QStringList{"simulate", "square.ovp", "--picture", "-o", "x.png"} << 2
                                       << "--picture applies only to ILDA input";
    QTest::newRow("two files") << QStringList{"simulate", "square.ovp", "line.ild", "-o", "x.png"} << 2 << "one file";
    QTest::newRow("missing file") << QStringList{"simulate", "none.ovp", "-o", "x.png"} << 1 << "cannot read";
    QTest::newRow("missing frame") << QStringList{"simulate", "line.ild", "--frame", "3", "-o", "x.png"} << 1
                                   << "--frame 3 does not exist";
    QTest::newRow("unwritable") << QStringList{"simulate", "square.ovp", "-o", "no/such/dir/x.png"} << 1
                                << "cannot write";
}

void TestOvptoolSimulate::mistakes()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const ToolRun r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // A refused run prints nothing on standard output, not even the read-out.
    QCOMPARE(r.out, QString());
}

QTEST_MAIN(TestOvptoolSimulate)
#include "test_ovptool_simulate.moc"
