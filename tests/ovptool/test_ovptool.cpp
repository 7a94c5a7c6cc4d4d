// ovptool as a script sees it: exit codes and messages for every kind of mistake, the
// info report, and conversions between .ovp, .ild, .svg and .png.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/test_files.h"
#include "export/picture_png.h"
#include "files/picture_svg.h"
#include "ilda/ilda_builder.h"
#include "ilda/ilda_writer.h"
#include "ovptool_runner.h"

using namespace orved;
using namespace orved::testing;

// Each test gets a fresh temporary directory holding four fixture files, and run() starts ovptool
// inside it, so relative file names in the arguments resolve there.
class TestOvptool : public QObject {
    Q_OBJECT
private slots:
    void init();
    void commandLine_data();
    void commandLine();
    void info();
    void infoListsEveryFrame();
    void importReport_data();
    void importReport();
    void strayBytesAfterFrames();
    void ildaRoundTrip_data();
    void ildaRoundTrip();
    void ildaFrameChosen();
    void damagedIldaWarns();
    void textFromFilesIsEscaped();
    void pictureOutputs();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    ToolRun run(const QStringList& args) const { return runOvptool(args, m_dir->path()); }

    // Replaced in init before every test; the old QTemporaryDir removes its directory when
    // destroyed, so outputs from one test never reach the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The coordinates written to pic.ovp, kept so that outputs can be compared against them.
    Points m_x{};
    Points m_y{};
};

namespace {

QByteArray bytesOf(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// A picture file as the editor saves it before any open: every other byte 127.
QByteArray ovpOf(const Points& x, const Points& y)
{
    // The layout is 2048 bytes, with x in bytes 0 to 255, y in bytes 1024 to 1279, and 127
    // everywhere else.
    QByteArray b(2048, char(127));
    for (int i = 0; i < 256; ++i) {
        b[i] = char(x[i]);
        b[1024 + i] = char(y[i]);
    }
    return b;
}

}  // namespace

void TestOvptool::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // 37 is odd and so shares no factor with 256, which makes x take each value from 0 to 255
    // exactly once; y runs from 255 down to 0.
    for (int i = 0; i < 256; ++i) {  // a picture with every kind of coordinate
        m_x[i] = static_cast<uint8_t>(i * 37 % 256);
        m_y[i] = static_cast<uint8_t>(255 - i);
    }
    write("pic.ovp", ovpOf(m_x, m_y));
    // At 1000 bytes this is shorter than the 2048 bytes a picture needs.
    write("short.ovp", QByteArray(1000, 'x'));
    IldaBuilder two;
    write("two.ild", two.frame(5, gridFrame(1)).frame(1, gridFrame(2), 1).end().toByteArray());
    IldaBuilder cut;
    // The header announces 300 format 5 records, but only one follows, so the file ends early.
    write("cut.ild", cut.header(5, 300).record(5, {}).toByteArray());
}

void TestOvptool::write(const QString& name, const QByteArray& bytes) const
{
    // qFatal stops the whole test program, not just the current test.
    if (!writeFileBytes(path(name), bytes))
        qFatal("cannot write %s", qPrintable(name));
}

QByteArray TestOvptool::read(const QString& name) const
{
    QFile f(path(name));
    // A missing file reads as an empty array, so a comparison fails instead of crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestOvptool::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");  // part of the message on stderr
    QTest::addColumn<QString>("out");  // part of what goes to stdout
    // out defaults to empty, and contains() of an empty string is true, so rows that leave it out
    // check stderr alone.
    auto row = [](const char* name, const QStringList& args, int code, const QString& err, const QString& out = {}) {
        QTest::newRow(name) << args << code << err << out;
    };
    row("help", {"--help"}, 0, {}, "Usage: ovptool COMMAND");
    row("help of a command", {"figure", "-h"}, 0, {}, "--mirror-x");
    row("version", {"--version"}, 0, {}, "ovptool ");
    row("no command", {}, 2, "ovptool: no command given");
    row("unknown command", {"draw"}, 2, "unknown command 'draw'");
    row("unknown option", {"info", "pic.ovp", "--fast"}, 2, "unknown option --fast");
    row("info without file", {"info"}, 2, "info takes one file");
    row("convert with one file", {"convert", "pic.ovp"}, 2, "convert takes an input and an output file");
    row("figure without output", {"figure", "circle"}, 2, "figure needs an output file");
    row("unknown figure", {"figure", "heart", "-o", "x.ovp"}, 2, "unknown figure 'heart'");
    row("size out of range", {"figure", "circle", "--size-x", "300", "-o", "x.ovp"}, 2,
        "--size-x must be a whole number from 20 to 250, not '300'");
    row("mode not a number", {"figure", "polygon", "--mode=five", "-o", "x.ovp"}, 2, "--mode must be a whole number");
    row("value missing", {"figure", "circle", "-o"}, 2, "option --output needs a value");
    row("flag with a value", {"figure", "circle", "--half=1", "-o", "x.ovp"}, 2, "--half takes no value");
    row("colour not hexadecimal", {"convert", "pic.ovp", "x.ild", "--color", "green"}, 2,
        "--color must be six hexadecimal digits");
    row("black colour", {"convert", "pic.ovp", "x.ild", "--color", "000000"}, 2, "would blank every point");
    row("colour in format 1", {"convert", "pic.ovp", "x.ild", "--format", "1", "--color", "ff0000"}, 2,
        "--color applies only to format 5");
    row("format 3", {"convert", "pic.ovp", "x.ild", "--format", "3"}, 2, "--format must be 5");
    row("frame of an ovp", {"convert", "pic.ovp", "x.ild", "--frame", "2"}, 2, "--frame applies only to ILDA input");
    row("scale of an ild", {"convert", "pic.ovp", "x.ild", "--scale", "2"}, 2, "--scale applies only to SVG and PNG");
    row("scale too large", {"convert", "pic.ovp", "x.png", "--scale", "17"}, 2, "--scale must be a whole number");
    row("gif input", {"convert", "pic.gif", "x.ovp"}, 2, "input must be an .ovp, .ild or .svg file");
    // The command line itself is well formed, so a missing file is failed work with code 1, not
    // code 2.
    row("missing drawing", {"convert", "none.svg", "x.ovp"}, 1, "cannot read 'none.svg': File not found");
    row("margin of an ovp", {"convert", "pic.ovp", "x.ovp", "--margin", "3"}, 2, "--margin applies only to SVG input");
    row("jpeg output", {"convert", "pic.ovp", "x.jpg"}, 2, "output must be an .ovp, .ild, .svg or .png file");
    row("missing input", {"convert", "none.ovp", "x.ild"}, 1, "cannot read 'none.ovp': File not found");
    row("short picture", {"info", "short.ovp"}, 1, "'short.ovp' is not a picture file: it is shorter than 2048 bytes");
    row("damaged ILDA", {"convert", "cut.ild", "x.ovp"}, 1,
        "'cut.ild': the ILDA file is cut short: a section has fewer records than its header says (offset 0)");
    row("frame past the last", {"convert", "two.ild", "x.ovp", "--frame", "3"}, 1,
        "'two.ild' has 2 frame(s); --frame 3 does not exist");
    // no/such/dir does not exist inside the temporary directory, so the write has to fail.
    row("unwritable output", {"convert", "pic.ovp", "no/such/dir/x.ild"}, 1,
        "cannot write 'no/such/dir/x.ild': Invalid filename");
}

// Help on stdout with 0; mistakes in the command line 2, failed work 1, each with a message
// on stderr and no output file left behind.
void TestOvptool::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QString, out);
    const ToolRun r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    QVERIFY2(r.out.contains(out), qPrintable(r.out));
    if (exitCode != 0) {
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
        for (const char* name : {"x.ovp", "x.ild", "x.png", "x.jpg"})
            QVERIFY(!QFile::exists(path(name)));
        // The four are pic.ovp, short.ovp, two.ild and cut.ild from init; any fifth file means the
        // tool left output behind.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 4);  // the fixtures alone
    } else {
        QVERIFY(r.err.isEmpty());
    }
}

// A line out to the right and a jump back: the longest jump is the one from point 256 to
// point 1.
void TestOvptool::info()
{
    Points x{}, y{};
    // x = 20 + i / 2 gives 20, 20, 21, 21, … 147, 147, which is 128 distinct positions; the path
    // runs 127 steps out and 127 back, 254 in all, and 256 points make 12000 / 256 = 46.9 and
    // 30000 / 256 = 117.2 frames/s.
    for (int i = 0; i < 256; ++i) {
        x[i] = static_cast<uint8_t>(20 + i / 2);
        y[i] = 50;
    }
    write("line.ovp", ovpOf(x, y));
    const ToolRun r = run({"info", "line.ovp"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QString("file: line.ovp\n"
                            "points: 256 (128 distinct positions)\n"
                            "path length: 254.0 steps, closed from point 256 back to point 1\n"
                            "longest jump: 127.0 steps, from point 256 to point 1\n"
                            "frame rate: 46.9 frames/s at 12k points/s, 117.2 frames/s at 30k points/s\n"
                            "projector: 30000 points/s on scanners rated 30000 points/s at 8 degrees\n"
                            "  frame rate: 117.2 frames/s (256 points)\n"
                            "  path length: 254.0 steps\n"
                            "  longest jump: 127.0 steps, from point 256 to point 1\n"
                            "  lagging points: none\n"));
    // --frame 2 chooses which frame is described as a picture, while both frames are still listed.
    const ToolRun ild = run({"info", "two.ild", "--frame", "2"});
    QCOMPARE(ild.exitCode, 0);
    // The corner counts depend on the grid frames, so any number is accepted.
    QVERIFY2(ild.out.contains(QRegularExpression("frames: 2\n"
                                                 "  frame 1: name \"frame\", format 5, 256 points, 256 lit, "
                                                 "0 dark moves, \\d+ corners, company \"tests\"\n"
                                                 "  frame 2: name \"frame\", format 1, 256 points, 256 lit, "
                                                 "0 dark moves, \\d+ corners, company \"tests\"\n"
                                                 "frame 2 as a picture:\npoints: 256")),
             qPrintable(ild.out));
}

// A dark first frame hides nothing: every frame is listed, the first one with lit points
// is described, and a dark frame asked for is named as such; all with success.
void TestOvptool::infoListsEveryFrame()
{
    // The last field marks a point as blanked: the dark frame is blanked throughout, and the
    // square opens with one blanked move to (20, 20) followed by five lit points that close the
    // square, giving 6 points, 5 lit, 1 dark move and 4 corners.
    const std::vector<TestPoint> dark{{gridX(10), gridY(10), 0, true}, {gridX(90), gridY(90), 0, true}};
    std::vector<TestPoint> square{{gridX(20), gridY(20), 0, true}};
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 20}, {100, 20}, {100, 100}, {20, 100}, {20, 20}})
        square.push_back({gridX(x), gridY(y)});
    IldaBuilder b;
    write("dark.ild", b.frame(5, dark).frame(5, square, 1).frame(5, dark, 2).end().toByteArray());
    const QString frames =
        "file: dark.ild\n"
        "frames: 3\n"
        "  frame 1: name \"frame\", format 5, 2 points, 0 lit, 0 dark moves, 0 corners, company \"tests\"\n"
        "  frame 2: name \"frame\", format 5, 6 points, 5 lit, 1 dark move, 4 corners, company \"tests\"\n"
        "  frame 3: name \"frame\", format 5, 2 points, 0 lit, 0 dark moves, 0 corners, company \"tests\"\n";
    const ToolRun r = run({"info", "dark.ild"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QVERIFY2(r.out.startsWith(frames + "frame 2 as a picture:\npoints: 256 ("), qPrintable(r.out));
    const ToolRun asked = run({"info", "dark.ild", "--frame", "3"});
    QCOMPARE(asked.exitCode, 0);
    QCOMPARE(asked.out, frames + "frame 3 as a picture: none, every point of the frame is blanked\n");
    // Byte 0 of the picture is the first point's x, which is the square's corner at picture x 20.
    QCOMPARE(run({"convert", "dark.ild", "sq.ovp"}).exitCode, 0);  // the first frame that shows
    QCOMPARE(uint8_t(read("sq.ovp")[0]), uint8_t{20});
}

// What the import changed is said on stderr, and the file is written all the same; with
// --keep-order the strokes keep the file's order and its longer joins.
void TestOvptool::importReport_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("err");
    // The two rows differ only in whether the strokes are reordered; the shares come from the
    // twoDashes fixture.
    QTest::newRow("short joins") << QStringList{}
                                 << "ovptool: 'dashes.ild', frame 1: 2 dark moves are drawn as lit lines "
                                    "(30.8 % of the path)\n";
    QTest::newRow("order kept") << QStringList{"--keep-order"}
                                << "ovptool: 'dashes.ild', frame 1: 2 dark moves are drawn as lit lines "
                                   "(52.3 % of the path)\n";
}

void TestOvptool::importReport()
{
    QFETCH(QStringList, options);
    QFETCH(QString, err);
    const std::vector<TestPoint> dashes = twoDashes();
    IldaBuilder b;
    write("dashes.ild", b.frame(5, dashes).end().toByteArray());
    const ToolRun r = run(QStringList{"convert", "dashes.ild", "d.ovp"} + options);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, err);
    QCOMPARE(read("d.ovp").size(), 2048);
    // --keep-order applies only to ILDA input, so with an .ovp input it is a command-line mistake.
    QCOMPARE(run({"convert", "pic.ovp", "x.ovp", "--keep-order"}).exitCode, 2);
}

// Bytes after the frames that are not ILDA leave the frames usable: a warning, but not one
// that calls the file "not an ILDA file".
void TestOvptool::strayBytesAfterFrames()
{
    IldaBuilder b;
    // Raw bytes follow a single frame with no end section; offset 2080 is where they begin.
    write("stray.ild", b.frame(5, gridFrame(3)).raw({'J', 'U', 'N', 'K', 0, 1}).toByteArray());
    const ToolRun r = run({"convert", "stray.ild", "s.ovp"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString("ovptool: warning: 'stray.ild': bytes that are not an ILDA section follow the frames "
                            "and are ignored (offset 2080)\n"));
}

// A frame's name with a terminal escape sequence, a bell, a C1 code and quotes: info prints
// them escaped, as plain ASCII, and keeps the frames' line structure.
void TestOvptool::textFromFilesIsEscaped()
{
    std::vector<TestPoint> points;
    for (int i = 0; i < 8; ++i)
        points.push_back({i * 4000 - 16000, 0});
    IldaBuilder b;
    b.header(kIlda2dTrue, static_cast<int>(points.size()), 0, 1, "\x1B[2J\"\\\x07\x9B");
    for (size_t i = 0; i < points.size(); ++i)
        b.record(kIlda2dTrue, points[i], i + 1 == points.size());
    b.end();
    write("escape.ild", b.toByteArray());
    const ToolRun r = run({"info", "escape.ild"});
    QCOMPARE(r.exitCode, 0);
    // ESC, BEL and byte 0x9B come out as \x1B, \x07 and \x9B, while the quote and the backslash
    // each gain a backslash.
    QVERIFY2(r.out.contains("  frame 1: name \"\\x1B[2J\\\"\\\\\\x07\\x9B\", format 5, 8 points, "), qPrintable(r.out));
    // Every character has to be a newline or printable ASCII, so no raw control or high byte
    // reaches the terminal.
    for (const QChar c : r.out)
        QVERIFY2(c == u'\n' || (c.unicode() >= 0x20 && c.unicode() < 0x7F), qPrintable(r.out));
}

void TestOvptool::ildaRoundTrip_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("colour");
    QTest::newRow("format 5, green") << QStringList{} << 5 << 0x00FF00;
    // The colour is accepted with a leading '#' and in mixed case, and the file still gets
    // 0x1A2B3C.
    QTest::newRow("format 5, a chosen colour") << QStringList{"--color", "#1A2b3C"} << 5 << 0x1A2B3C;
    // Format 1 takes no colour, so 0 is passed only to fill the column.
    QTest::newRow("format 1") << QStringList{"--format", "1"} << 1 << 0;
}

// ovp -> ild -> ovp gives the same file; the ILDA file is the program's own export.
void TestOvptool::ildaRoundTrip()
{
    QFETCH(QStringList, options);
    QFETCH(int, format);
    QFETCH(int, colour);
    QCOMPARE(run(QStringList{"convert", "pic.ovp", "mid.ild"} + options).exitCode, 0);
    IldaWriteOptions o;
    o.format = static_cast<uint8_t>(format);
    o.colour = {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)};
    // The tool names the frame after the output file's base name, and the expected bytes have to
    // match it exactly.
    o.name = "mid";
    QCOMPARE(read("mid.ild"), bytesOf(writeIldaPicture(m_x, m_y, o)));
    const ToolRun back = run({"convert", "mid.ild", "back.ovp"});
    QCOMPARE(back.exitCode, 0);
    QCOMPARE(back.err, QString());
    // The return trip restores pic.ovp byte for byte, including its 127 padding.
    QCOMPARE(read("back.ovp"), read("pic.ovp"));
}

// The frame asked for, written as the editor saves: points in place, 127 everywhere else.
void TestOvptool::ildaFrameChosen()
{
    QCOMPARE(run({"convert", "two.ild", "f2.ovp", "--frame", "2"}).exitCode, 0);
    const QByteArray f2 = read("f2.ovp");
    QCOMPARE(f2.size(), 2048);
    const std::vector<TestPoint> frame = gridFrame(2);
    for (int i = 0; i < 256; ++i) {
        // gridX and gridY map a picture coordinate to the ILDA coordinate of the grid frames, so
        // each byte must map back onto frame 2's point.
        QCOMPARE(gridX(uint8_t(f2[i])), frame[i].x);
        QCOMPARE(gridY(uint8_t(f2[1024 + i])), frame[i].y);
    }
    // These positions are samples from the unused ranges 256 to 1023 and 1280 to 2047.
    for (int i : {256, 700, 1023, 1280, 2047})
        QCOMPARE(uint8_t(f2[i]), uint8_t{127});
    QCOMPARE(run({"convert", "two.ild", "f1.ovp"}).exitCode, 0);
    // Without --frame, the first frame is converted.
    QCOMPARE(gridX(uint8_t(read("f1.ovp")[0])), gridFrame(1)[0].x);
}

// Frames before the damage are still usable; the damage is reported as a warning.
void TestOvptool::damagedIldaWarns()
{
    IldaBuilder b;
    // One whole frame is followed by a header that announces 500 records but holds only one, so
    // the first frame survives the damage.
    b.frame(5, gridFrame(4)).header(5, 500).record(5, {});
    write("half.ild", b.toByteArray());
    const ToolRun r = run({"convert", "half.ild", "ok.ovp"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.startsWith("ovptool: warning: 'half.ild': the ILDA file is cut short"), qPrintable(r.err));
    QCOMPARE(gridX(uint8_t(read("ok.ovp")[5])), gridFrame(4)[5].x);
}

void TestOvptool::pictureOutputs()
{
    QCOMPARE(run({"convert", "pic.ovp", "pic.svg", "--scale", "3"}).exitCode, 0);
    QCOMPARE(read("pic.svg").toStdString(), pictureSvg(m_x, m_y, 3));
    QCOMPARE(run({"convert", "pic.ovp", "big.png", "--scale=4"}).exitCode, 0);
    const QImage big = QImage::fromData(read("big.png"), "PNG");
    QCOMPARE(big.size(), QSize(1024, 1024));
    // At scale 4 each picture step is 4 pixels, so the pixel at +2 lies inside point 9's square;
    // the mask drops alpha before comparing with green.
    QCOMPARE(big.pixel(m_x[9] * 4 + 2, m_y[9] * 4 + 2) & 0xFFFFFF, 0x00FF00u);
    QCOMPARE(big.dotsPerMeterX(), kPngDotsPerMeter);  // as the editor writes it
    QCOMPARE(big.dotsPerMeterY(), kPngDotsPerMeter);
    QCOMPARE(run({"convert", "pic.ovp", "small.png"}).exitCode, 0);
    const QImage small = QImage::fromData(read("small.png"), "PNG");
    // The default scale is 1, which makes the image 256 × 256 pixels with each point on the pixel
    // at its own coordinates.
    QCOMPARE(small.size(), QSize(256, 256));
    for (int i = 0; i < 256; ++i)
        QCOMPARE(small.pixel(m_x[i], m_y[i]) & 0xFFFFFF, 0x00FF00u);
}

QTEST_GUILESS_MAIN(TestOvptool)
#include "test_ovptool.moc"
