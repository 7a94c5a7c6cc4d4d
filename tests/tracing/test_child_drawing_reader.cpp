// The SVG row of the format table read through the reader handed to the core: the decoding
// process's picture, what it changed, and each failure worded in the reader's language.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "files/picture_encoders.h"
#include "files/tracing/child_drawing_reader.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

using namespace orved;

// Lets DrawingWords be used as a data column and with QFETCH.
Q_DECLARE_METATYPE(orved::DrawingWords)

namespace {

// A stroked rectangle that gives a visible picture; several tests use it as a known good drawing.
const QByteArray kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                           R"(<rect x="10" y="20" width="60" height="50" fill="none" stroke="black"/></svg>)";

// Chooses the wording in the language under test, so expected reasons match what the reader was
// built with.
std::string problemText(DrawingWords words, DrawingProblem problem, int64_t detail)
{
    return words == DrawingWords::English ? drawingProblemTextEn(problem, detail)
                                          : drawingProblemTextRu(problem, detail);
}

}  // namespace

// Each test reads a file through ChildDrawingReader and checks the result against what the same
// code produces in this process.
class TestChildDrawingReader : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheEditorDecodes_data();
    void readsAsTheEditorDecodes();
    void missingFileIsUnreadable_data();
    void missingFileIsUnreadable();
    void onlyTheDrawingRowIsRead_data();
    void onlyTheDrawingRowIsRead();
    void failedDecoderIsNamed();

private:
    // Returns an empty path if the file cannot be opened or is written short; callers check for
    // that. The path comes back in local 8-bit encoding.
    std::string write(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return QFile::encodeName(f.fileName()).toStdString();
    }

    // One folder shared by every slot, so a later write under the same name replaces the earlier
    // file.
    QTemporaryDir m_dir;
};

void TestChildDrawingReader::readsAsTheEditorDecodes_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("margin");
    QTest::addColumn<DrawingWords>("words");
    const QByteArray invisible = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                                 R"(<rect width="5" height="5" fill="none"/></svg>)";
    // The rows cover three margins, a drawing with nothing visible, truncated and empty input, and
    // both languages.
    QTest::newRow("square") << kSquare << kDefaultMargin << DrawingWords::English;
    QTest::newRow("square, no margin") << kSquare << 0 << DrawingWords::English;
    QTest::newRow("square, wide margin") << kSquare << 60 << DrawingWords::Russian;
    QTest::newRow("nothing visible") << invisible << kDefaultMargin << DrawingWords::English;
    QTest::newRow("nothing visible, Russian") << invisible << kDefaultMargin << DrawingWords::Russian;
    QTest::newRow("damaged") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\">\n<rect") << kDefaultMargin
                             << DrawingWords::English;
    QTest::newRow("empty") << QByteArray() << kDefaultMargin << DrawingWords::Russian;
}

void TestChildDrawingReader::readsAsTheEditorDecodes()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, margin);
    QFETCH(DrawingWords, words);
    const std::string path = write("drawing.svg", svg);
    QVERIFY(!path.empty());

    const DrawingRead read = readDrawingPicture(path, margin, ChildDrawingReader(words));

    // The same drawing made into the picture here, without the decoding process.
    const DrawingStrokes here = svgDrawingStrokes(svg);
    DrawingPicture made;
    DrawingProblem problem = here.problem;
    if (problem == DrawingProblem::None)
        problem = strokesToDrawingPicture(here.strokes, margin, made);
    if (problem == DrawingProblem::None) {
        QCOMPARE(read.failure, DrawingFailure::None);
        QVERIFY(read.reason.empty());
        QCOMPARE(read.picture, (Picture{made.x, made.y}));
        // made.report is completed from the parse before it is compared with the report sent back.
        addDrawingChanges(here, made.report);
        QCOMPARE(read.report.changed(), made.report.changed());
        QCOMPARE(read.report.darkMovesJoined, made.report.darkMovesJoined);
        QCOMPARE(read.report.cornersLeftOut, made.report.cornersLeftOut);
    } else {
        // On any problem the reader must give no picture and the matching reason, including the
        // parser's detail value.
        QCOMPARE(read.failure, DrawingFailure::NoPicture);
        QCOMPARE(read.reason, problemText(words, problem, here.detail));
        QCOMPARE(read.picture, Picture{});
    }
}

void TestChildDrawingReader::missingFileIsUnreadable_data()
{
    QTest::addColumn<DrawingWords>("words");
    QTest::newRow("English") << DrawingWords::English;
    QTest::newRow("Russian") << DrawingWords::Russian;
}

void TestChildDrawingReader::missingFileIsUnreadable()
{
    QFETCH(DrawingWords, words);
    // The file is never created, so the read must fail before any decoding.
    const std::string path = QFile::encodeName(m_dir.filePath("absent.svg")).toStdString();
    const DrawingRead read = readDrawingPicture(path, kDefaultMargin, ChildDrawingReader(words));
    QCOMPARE(read.failure, DrawingFailure::Unreadable);
    // The missing file's reason carries ENOENT as its detail.
    QCOMPARE(read.reason, problemText(words, DrawingProblem::NotFound, ENOENT));
}

void TestChildDrawingReader::onlyTheDrawingRowIsRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("drawing");
    // Upper-case SVG still counts as the drawing row; a name that is just "svg" without a dot does
    // not.
    QTest::newRow("svg") << "a.svg" << true;
    QTest::newRow("SVG") << "b.SVG" << true;
    QTest::newRow("png is written only") << "c.png" << false;
    QTest::newRow("ovp") << "d.ovp" << false;
    QTest::newRow("ilda") << "e.ild" << false;
    QTest::newRow("no extension") << "svg" << false;
}

void TestChildDrawingReader::onlyTheDrawingRowIsRead()
{
    QFETCH(QString, name);
    QFETCH(bool, drawing);
    // The same drawing under every name: only the table's row tells the reads apart.
    const std::string path = write(name, kSquare);
    QVERIFY(!path.empty());
    const DrawingRead read = readDrawingPicture(path, kDefaultMargin, ChildDrawingReader(DrawingWords::English));
    QCOMPARE(read.failure, drawing ? DrawingFailure::None : DrawingFailure::NotDrawing);
    // An empty picture must go with exactly the non-drawing names.
    QCOMPARE(read.picture == Picture{}, !drawing);
}

void TestChildDrawingReader::failedDecoderIsNamed()
{
    // Saves the helper variable and restores it before any QCOMPARE, since a failed comparison
    // returns at once and would otherwise leave the bad path set for later tests.
    const QByteArray decoder = qgetenv("ORVED_DECODE_HELPER");
    const std::string path = write("drawing.svg", kSquare);
    QVERIFY(!path.empty());
    qputenv("ORVED_DECODE_HELPER", QFile::encodeName(m_dir.filePath("no-such-decoder")));
    const DrawingRead english = readDrawingPicture(path, kDefaultMargin, ChildDrawingReader(DrawingWords::English));
    const DrawingRead russian = readDrawingPicture(path, kDefaultMargin, ChildDrawingReader(DrawingWords::Russian));
    qputenv("ORVED_DECODE_HELPER", decoder);
    QCOMPARE(english.failure, DrawingFailure::ReaderFailed);
    QCOMPARE(russian.failure, DrawingFailure::ReaderFailed);
    QVERIFY(!russian.reason.empty());
    // The Russian reason is the bare text, and the English one puts its own prefix before it.
    QCOMPARE(english.reason, "the decoding process failed: " + russian.reason);
}

QTEST_MAIN(TestChildDrawingReader)
#include "test_child_drawing_reader.moc"
