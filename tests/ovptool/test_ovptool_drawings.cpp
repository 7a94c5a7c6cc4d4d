// ovptool's drawing commands through the real executable: an SVG drawing converted, a line
// of text, even spacing; each gives exactly what the editor's buttons give, and refuses
// what they refuse with the same reasons.
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/leak_check.h"
#include "common/test_files.h"
#include "model/picture.h"
#include "ovptool_runner.h"
#include "path/equalize.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

using namespace orved;
using namespace orved::testing;

namespace {

// The triangle's pen is thin enough at the fit to be drawn as one line, not as its band's edges.
const QByteArray kLogo =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'>"
    "<g transform='translate(2 2)'><circle cx='8' cy='8' r='8' fill='red'/>"
    "<path d='M20 0 L36 0 L28 16 Z' fill='none' stroke='black' stroke-width='0.2'/></g></svg>";

// Builds the 2048-byte picture file the editor saves. The x coordinates go from byte 0 and the y
// coordinates from byte 1024, each narrowed to char. The tests use it both to write input files
// for ovptool and as the expected bytes to compare its output with, byte for byte.
QByteArray ovpOf(const Picture& p)
{
    // Every byte not written by the loop keeps the filler 127, so the expected image matches the
    // saved layout in the unused gaps too.
    QByteArray bytes(2048, char(127));
    for (int i = 0; i < kPointCount; ++i) {
        bytes[i] = char(p.x[i]);
        bytes[1024 + i] = char(p.y[i]);
    }
    return bytes;
}

}  // namespace

// Each test runs the real ovptool in a fresh temporary folder. It then checks the files and
// messages against what the in-process library functions give for the same input and settings.
class TestOvptoolDrawings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void convertSvg_data();
    void convertSvg();
    void text_data();
    void text();
    void equalize();
    void mistakes_data();
    void mistakes();
    void opensOnlyTheChosenFile_data();
    void opensOnlyTheChosenFile();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // QVERIFY here records the failure and returns from this helper only; the calling test goes on
    // and fails later at its comparison.
    void write(const QString& name, const QByteArray& bytes) const { QVERIFY(writeFileBytes(path(name), bytes)); }
    // An empty array stands for a missing or unreadable file, so a file ovptool never wrote can't
    // equal any expected 2048-byte picture.
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The temporary folder is the working directory, so relative names in the arguments, such as
    // "logo.svg", resolve inside it.
    ToolRun run(const QStringList& args) const { return runOvptool(args, m_dir->path()); }

    // Replaced in init, which deletes the previous folder. Every test function and every data row
    // therefore starts with an empty folder holding only logo.svg.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test function and before each data row.
void TestOvptoolDrawings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    write("logo.svg", kLogo);
}

// The margin is left out, given as a separate argument, or given in the "--margin=N" form. The
// margin column is what the in-process conversion must use to reach the same bytes.
void TestOvptoolDrawings::convertSvg_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("margin");
    QTest::newRow("default margin") << QStringList() << kDefaultMargin;
    QTest::newRow("margin 0") << QStringList{"--margin", "0"} << 0;
    QTest::newRow("margin 30") << QStringList{"--margin=30"} << 30;
}

void TestOvptoolDrawings::convertSvg()
{
    QFETCH(QStringList, options);
    QFETCH(int, margin);
    // The options go after the two file names, so the tool must accept them after its positional
    // arguments.
    const ToolRun r = run(QStringList{"convert", "logo.svg", "logo.ovp"} + options);
    QCOMPARE(r.exitCode, 0);
    // A circle and a triangle apart: the joins there and back are now drawn.
    QVERIFY2(r.err.startsWith("ovptool: 'logo.svg': 2 joins between lines are drawn ("), qPrintable(r.err));
    // The reference path: parse the same SVG into outlines, then fit them into the picture with
    // the row's margin. Both steps must report no problem, or the expected bytes would mean
    // nothing.
    std::vector<Outline> drawing;
    QCOMPARE(svgDrawing(kLogo, drawing), DrawingProblem::None);
    Picture p;
    QCOMPARE(drawingToPicture(drawing, margin, p.x, p.y), DrawingProblem::None);
    QCOMPARE(read("logo.ovp"), ovpOf(p));
}

// The family column must name the font the tool ends up using (its default when there is no
// --font), because the reference rendering builds its QFont from it.
void TestOvptoolDrawings::text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("margin");
    QTest::newRow("default font") << "HELLO" << QStringList() << "DejaVu Sans" << kDefaultMargin;
    QTest::newRow("Cyrillic, chosen font")
        << "Привет" << QStringList{"--font", "Liberation Serif", "--margin", "20"} << "Liberation Serif" << 20;
}

// The same picture as the editor's text dialog gives for that text, font and margin.
void TestOvptoolDrawings::text()
{
    QFETCH(QString, text);
    QFETCH(QStringList, options);
    QFETCH(QString, family);
    QFETCH(int, margin);
    // The text is a single argument even when it is non-ASCII; the options follow the output.
    const ToolRun r = run(QStringList{"text", text, "-o", "text.ovp"} + options);
    QCOMPARE(r.exitCode, 0);
    Picture p;
    ChangeReport report;
    // The reference rendering uses the same point size constant as the tool and fills the report,
    // whose count and wording are checked below.
    QCOMPARE(textToPicture(text, QFont(family, kTextPointSize), margin, p.x, p.y, nullptr, &report),
             DrawingProblem::None);
    QCOMPARE(read("text.ovp"), ovpOf(p));
    // Letters apart from each other are joined by lit lines, and the tool says so.
    QVERIFY(report.darkMovesJoined > 0);
    // Standard error must hold exactly one line: the prefix, the English report text, then a
    // newline.
    QCOMPARE(r.err, QString::fromStdString("ovptool: " + drawingReportTextEn(report) + "\n"));
}

// Builds a picture whose points are unevenly spaced, saves it, and lets ovptool equalize it. The
// result must match equalizePoints run in process.
void TestOvptoolDrawings::equalize()
{
    Picture p;
    for (int i = 0; i < kPointCount; ++i) {  // a triangle with its points crowded on one side
        const bool first = i < 200;
        // Points 0..199 step by 1 along y = 30, from x = 20 to x = 219. Points 200..255 step (-3,
        // +3) from (220, 30) to (55, 195), about 4.24 apart. The closing segment runs back to (20,
        // 30).
        p.x[i] = uint8_t(first ? 20 + i : 220 - (i - 200) * 3);
        p.y[i] = uint8_t(first ? 30 : 30 + (i - 200) * 3);
    }
    write("crowded.ovp", ovpOf(p));
    QCOMPARE(run({"equalize", "crowded.ovp", "even.ovp"}).exitCode, 0);
    // Works in place, so p now holds the expected result.
    equalizePoints(p.x, p.y);
    QCOMPARE(read("even.ovp"), ovpOf(p));
    // Rules out passing by copying the input: equalizing this picture must change it.
    QVERIFY(read("even.ovp") != read("crowded.ovp"));
}

// Exit code 1 is for input the tool can't use, 2 for wrong arguments, and 0 for the unknown font,
// which only warns. The err column is matched as a substring.
void TestOvptoolDrawings::mistakes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    const auto row = [](const char* name, const QStringList& a, int code, const QString& e) {
        QTest::newRow(name) << a << code << e;
    };
    row("damaged drawing", {"convert", "bad.svg", "x.ovp"}, 1, "'bad.svg': the SVG file is damaged (line 1)");
    row("nothing visible", {"convert", "blank.svg", "x.ovp"}, 1, "'blank.svg': the drawing has no visible shape");
    row("external reference", {"convert", "linked.svg", "x.ovp"}, 1,
        "'linked.svg': the drawing refers to another file or address");
    row("margin too large", {"convert", "logo.svg", "x.ovp", "--margin", "101"}, 2,
        "--margin must be a whole number from 0 to 100");
    row("text without output", {"text", "HI"}, 2, "text needs an output file: -o FILE");
    // Only this message carries the "ovptool: " prefix in the row. A substring match accepts the
    // prefix on the other rows too.
    row("text of spaces", {"text", "  ", "-o", "x.ovp"}, 1, "ovptool: the text is empty");
    // Exit code 0 here means the output x.ovp must exist; the check at the end of mistakes demands
    // it.
    row("unknown font", {"text", "HI", "--font", "No Such Font 123", "-o", "x.ovp"}, 0,
        "warning: font 'No Such Font 123' is not installed");
    row("equalize with one file", {"equalize", "x.ovp"}, 2, "equalize takes an input and an output file");
}

// Writes the three faulty drawings before every row: one cut off mid-tag, one whose only shape has
// no fill or stroke, and one whose image names another file.
void TestOvptoolDrawings::mistakes()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    write("bad.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
    write("blank.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width='4' height='4' fill='none'/></svg>");
    write("linked.svg", "<svg xmlns='http://www.w3.org/2000/svg'><image href='a.png' width='4' height='4'/></svg>");
    const ToolRun r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    // The output exists exactly when the run succeeded, so a refused run must leave no partial
    // x.ovp behind.
    QCOMPARE(QFile::exists(path("x.ovp")), exitCode == 0);
}

// Each row sets the href of the image in a drawing that also has a visible rect. The exit code is
// 0 where the tool converts the drawing and 1 where it refuses.
void TestOvptoolDrawings::opensOnlyTheChosenFile_data()
{
    QTest::addColumn<QByteArray>("image");  // where the drawing's image points
    QTest::addColumn<int>("exitCode");
    // A whole SVG document, carried base64-encoded in a data reference, whose own image names
    // secret.txt in the folder.
    const QByteArray inner =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
        "<image width='9' height='9' xlink:href='secret.txt'/></svg>";
    QTest::newRow("a document carried in the file, naming another file")
        << "data:image/svg+xml;base64," + inner.toBase64() << 0;
    QTest::newRow("DATA: and a pipe's name") << QByteArray("DATA:probe") << 0;
    QTest::newRow("#id and a pipe's name") << QByteArray("#probe") << 1;
    QTest::newRow("standard input") << QByteArray("/dev/stdin") << 1;
}

// Watched by strace: ovptool converts (or refuses) a drawing whose image names files and
// pipes in the current folder, opens none of them, and does not wait for a pipe's writer.
void TestOvptoolDrawings::opensOnlyTheChosenFile()
{
    QFETCH(QByteArray, image);
    QFETCH(int, exitCode);
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is not installed (it is in the set-up's package list)");
    // Creates named pipes under the same names the hrefs use. Opening one for reading blocks until
    // a writer appears, so a tool that opened it would hang and fail the 30-second wait.
    for (const char* fifo : {"probe", "#probe", "DATA:probe"})
        QCOMPARE(::mkfifo(QFile::encodeName(path(QString::fromLatin1(fifo))).constData(), 0600), 0);
    // A plain file that the first row's inner document points at.
    write("secret.txt", "not for the drawing");
    write("hostile.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
          "viewBox='0 0 10 10'><rect width='5' height='5'/><image width='9' height='9' xlink:href='" +
              image + "'/></svg>");
    QProcess strace;
    strace.setProcessEnvironment(withoutLeakCheck());
    strace.setWorkingDirectory(m_dir->path());
    // Standard input is the null device, so reading /dev/stdin gets end of file at once instead of
    // waiting.
    strace.setStandardInputFile(QProcess::nullDevice());
    // -f follows child processes and threads, -qq quiets strace's own messages, and -e keeps only
    // the open-family calls. The log goes to trace.log in the folder. strace exits with the traced
    // program's code.
    strace.start(QStringLiteral("strace"), {"-f", "-qq", "-e", "trace=open,openat,openat2", "-o", "trace.log",
                                            QStringLiteral(OVPTOOL_PATH), "convert", "hostile.svg", "out.ovp"});
    QVERIFY2(strace.waitForFinished(30000), "ovptool waited for something");
    QCOMPARE(strace.exitCode(), exitCode);
    const QList<QByteArray> lines = read("trace.log").split('\n');
    // Shows the trace recorded something. Without this an empty log would pass the check below.
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains("\"hostile.svg\""); }));
    // "probe" also catches the "#probe" and "DATA:probe" pipes.
    for (const QByteArray& l : lines)
        QVERIFY2(!l.contains("probe") && !l.contains("secret") && !l.contains("/dev/stdin"), l.constData());
}

QTEST_MAIN(TestOvptoolDrawings)
#include "test_ovptool_drawings.moc"
