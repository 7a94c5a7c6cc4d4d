// The interchange commands without a window: the ILDA import and the export driven by
// scripted answers over real files, and what each answer or failure leaves behind.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "common/test_files.h"
#include "files/file_commands.h"
#include "files/interchange_commands.h"
#include "files/picture_import.h"
#include "ilda/ilda_builder.h"
#include "ilda/ilda_messages.h"
#include "vector/drawing_commands.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Answers consumed in order; an empty queue means Cancel or No.
class ScriptedInterchangeUi : public InterchangeUi {
public:
    // Each dialog call takes the front answer of its queue; a stored std::nullopt stands for a
    // cancelled dialog.
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<std::optional<IldaFrameAnswer>> frameAnswers;
    std::deque<std::optional<ExportTarget>> exportAnswers;
    std::deque<bool> yesNoAnswers;
    // These lists record what the commands asked and showed, for the tests to compare afterwards.
    QList<int> frameCountsAsked;
    QList<int> proposedFrames;
    QStringList informations;
    QStringList questions;
    QStringList errors;

    std::optional<std::string> openIldaFile() override { return take(fileAnswers); }
    std::optional<IldaFrameAnswer> chooseIldaFrame(const IldaFile& file, int proposed) override
    {
        // The offered frame count and the proposed frame are kept so that import() can check both.
        frameCountsAsked << file.frameCount();
        proposedFrames << proposed;
        return take(frameAnswers);
    }
    std::optional<ExportTarget> exportPicFile(const std::vector<std::string>&) override { return take(exportAnswers); }
    // The drawing commands are tested on the window (tests/vector); never asked here.
    std::optional<std::string> openSvgFile() override { return std::nullopt; }
    std::optional<DrawingStrokes> decodeSvg(const std::string&) override { return std::nullopt; }
    std::optional<DrawingPicture> chooseSvgMargin(const DrawingStrokes&) override { return std::nullopt; }
    std::optional<TextChoice> askText() override { return std::nullopt; }
    bool askYesNo(const std::string& text) override
    {
        questions << QString::fromStdString(text);
        // An exhausted queue answers No.
        return take(yesNoAnswers).value_or(false);
    }
    void showError(const std::string& text) override { errors << QString::fromStdString(text); }
    void showInformation(const std::string&, const std::string& text) override
    {
        informations << QString::fromStdString(text);
    }

private:
    template <typename T>
    static std::optional<T> take(std::deque<T>& q)
    {
        if (q.empty())
            return std::nullopt;
        T a = q.front();
        q.pop_front();
        return a;
    }
    // For deques of optionals both overloads match; this one is more specialized and is chosen, so
    // a stored nullopt comes back as itself rather than nested in a second optional.
    template <typename T>
    static std::optional<T> take(std::deque<std::optional<T>>& q)
    {
        if (q.empty())
            return std::nullopt;
        const std::optional<T> a = q.front();
        q.pop_front();
        return a;
    }
};

// Counts the redraws the commands ask for.
struct CountingHost : EditorHost {
    int restores = 0;
    // Only Restore redraws count; the comparison adds 0 or 1.
    void FullReturn(Redraw mode) override { restores += mode == Redraw::Restore; }
};

// A raster encoder that always fails, as a full memory would make it.
struct FailingPng : PngEncoder {
    // Empty bytes are how the export sees a failed encoding; see the Failed case at the end of
    // exportDeclinedOrFailedKeepsTheFile.
    std::vector<uint8_t> encodePng(const Picture&, int) const override { return {}; }
};

// A raster encoder whose bytes name the scale, so the test sees what it was asked.
struct TaggingPng : PngEncoder {
    std::vector<uint8_t> encodePng(const Picture& p, int scale) const override
    {
        // Scale 4 on a picture whose point 0 is (0, 255) gives "P\x04\x00\xFF", the bytes
        // exportWritesTheChosenKind expects.
        return {'P', uint8_t(scale), p.x[0], p.y[0]};
    }
};

// Maps signed ILDA coordinates onto the byte grid, with y flipped: x = -32640 gives 0, x = 32640
// gives 65280 / 256 = 255, and y = 32640 gives 0. It reads the first 256 points, so the frame must
// hold at least that many.
Picture pictureOf(const std::vector<TestPoint>& frame)
{
    Picture p;
    for (int i = 0; i < 256; ++i) {
        p.x[i] = static_cast<uint8_t>((frame[i].x + 32640) / 256);
        p.y[i] = static_cast<uint8_t>((32640 - frame[i].y) / 256);
    }
    return p;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal to an empty
    // array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray bytesOf(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

}  // namespace

class TestInterchangeCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void import_data();
    void import();
    void resolveExport_data();
    void resolveExport();
    void exportWritesTheChosenKind();
    void exportDeclinedOrFailedKeepsTheFile();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // A failed QVERIFY here returns from this helper only; the test is marked failed but its
    // caller goes on.
    void write(const QString& name, const QByteArray& bytes) const { QVERIFY(writeFileBytes(path(name), bytes)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestInterchangeCommands::init()
{
    // Each test function gets a fresh folder; replacing the pointer deletes the previous
    // QTemporaryDir, which removes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    IldaBuilder three;
    // Frames built from seeds 1, 2 and 3 can be told apart by their points, so a check can see
    // which frame became the picture.
    write("three.ild",
          three.frame(5, gridFrame(1)).frame(1, gridFrame(2), 1).frame(4, gridFrame(3), 2).end().toByteArray());
    IldaBuilder one;
    write("one.ild", one.frame(5, gridFrame(4)).end().toByteArray());
    // A file whose start is not an ILDA header, for the NotIlda case.
    write("text.ild", "not a laser show");
}

void TestInterchangeCommands::import_data()
{
    QTest::addColumn<QString>("file");       // empty: the dialog is cancelled
    QTest::addColumn<QList<int>>("frames");  // answers to the frame question; 0: cancelled
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("frameTaken");  // seed of the frame that becomes the picture; 0: none
    QTest::addColumn<QList<int>>("framesOffered");
    QTest::addColumn<QString>("error");
    // The enum is stored as an int so that it fits a plain int data column.
    const auto r = [](ImportResult v) { return static_cast<int>(v); };
    QTest::newRow("cancelled") << "" << QList<int>{} << r(ImportResult::Cancelled) << 0 << QList<int>{} << "";
    // "none.ild" is never written, so the open fails before any frame question.
    QTest::newRow("missing") << "none.ild" << QList<int>{} << r(ImportResult::Failed) << 0 << QList<int>{}
                             << QString::fromUtf8(kTextFileNotFound);
    QTest::newRow("not ILDA") << "text.ild" << QList<int>{} << r(ImportResult::Failed) << 0 << QList<int>{}
                              << QString::fromStdString(ildaProblemTextRu(IldaProblem::NotIlda, 0));
    // A file with a single frame is taken without asking, so no count is recorded.
    QTest::newRow("one frame, no question")
        << "one.ild" << QList<int>{} << r(ImportResult::Imported) << 4 << QList<int>{} << "";
    QTest::newRow("second of three") << "three.ild" << QList<int>{2} << r(ImportResult::Imported) << 2 << QList<int>{3}
                                     << "";
    QTest::newRow("frame question cancelled")
        << "three.ild" << QList<int>{0} << r(ImportResult::Cancelled) << 0 << QList<int>{3} << "";
    // Asking for frame 4 of 3 is reported as FrameOutOfRange at offset 0, and the picture stays.
    QTest::newRow("frame past the last") << "three.ild" << QList<int>{4} << r(ImportResult::Failed) << 0
                                         << QList<int>{3}
                                         << QString::fromStdString(ildaProblemTextRu(IldaProblem::FrameOutOfRange, 0));
}

// Only a frame that was read whole replaces the picture, as an undoable edit with one
// redraw; every other answer leaves the picture, its undo snapshot and the figure as they were.
void TestInterchangeCommands::import()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, frames);
    QFETCH(int, result);
    QFETCH(int, frameTaken);
    QFETCH(QList<int>, framesOffered);
    QFETCH(QString, error);
    Editor ed;
    CountingHost host;
    ed.host = &host;
    // Points, figure and button are set to values the import would change, so the unchanged branch
    // below proves that nothing was touched.
    ed.PointX.fill(9);
    ed.FigureType = FigureKind::Star;
    ed.FigureButtonDown = FigureButton::Stars;
    const EditorState before = ed;
    ScriptedInterchangeUi ui;
    if (!file.isEmpty())
        ui.fileAnswers.push_back(path(file).toStdString());
    for (int f : frames)
        ui.frameAnswers.push_back(f == 0 ? std::nullopt : std::optional<IldaFrameAnswer>({f, false}));

    QCOMPARE(static_cast<int>(importIlda(ed, ui)), result);
    QCOMPARE(ui.frameCountsAsked, framesOffered);
    QCOMPARE(ui.errors, error.isEmpty() ? QStringList{} : QStringList{error});
    QVERIFY(ui.informations.isEmpty());  // frames on the byte grid come in unchanged
    for (int proposed : ui.proposedFrames)
        QCOMPARE(proposed, 1);  // every frame is lit: the first is offered
    if (frameTaken == 0) {
        QCOMPARE(ed.PointX, before.PointX);
        QCOMPARE(ed.UndoX, before.UndoX);
        QCOMPARE(ed.FigureType, FigureKind::Star);
        QCOMPARE(host.restores, 0);
        return;
    }
    const Picture expected = pictureOf(gridFrame(frameTaken));
    QCOMPARE(ed.PointX, expected.x);
    QCOMPARE(ed.PointY, expected.y);
    // The undo snapshot holds the picture from before the import.
    QCOMPARE(ed.UndoX, before.PointX);
    // A successful import also drops the figure and resets its button.
    QCOMPARE(ed.FigureType, FigureKind::None);
    QCOMPARE(ed.FigureButtonDown, FigureButton::OffMade);
    QCOMPARE(host.restores, 1);
}

void TestInterchangeCommands::resolveExport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");  // index into kExportChoices; -1: a text no entry has
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("scale");
    const auto f = [](PictureFormat v) { return static_cast<int>(v); };
    QTest::newRow("extension agrees") << "a.ild" << 1 << "a.ild" << f(PictureFormat::Ilda1) << 1;
    // The extension decides over the filter: ".SVG" in capitals with filter 0 still gives Svg.
    QTest::newRow("extension wins") << "a.SVG" << 0 << "a.SVG" << f(PictureFormat::Svg) << 1;
    // A png chosen only by its extension gets scale 1.
    QTest::newRow("png by extension is small") << "a.png" << 2 << "a.png" << f(PictureFormat::Png) << 1;
    QTest::newRow("large png kept") << "a.png" << 4 << "a.png" << f(PictureFormat::Png) << 4;
    // The dot in "dir.v2" is not an extension, so the filter's ".png" and its scale are taken.
    QTest::newRow("extension added") << "dir.v2/a" << 4 << "dir.v2/a.png" << f(PictureFormat::Png) << 4;
    // Neither the filter nor ".txt" is known, so ".ild" is appended and Ilda5 at scale 1 is used.
    QTest::newRow("unknown filter") << "a.txt" << -1 << "a.txt.ild" << f(PictureFormat::Ilda5) << 1;
}

void TestInterchangeCommands::resolveExport()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, resolved);
    QFETCH(int, format);
    QFETCH(int, scale);
    std::string n = name.toStdString();
    // resolveExport rewrites the name in place, hence the mutable copy n.
    const ExportChoice c = orved::resolveExport(n, filter < 0 ? "?" : exportFilter(kExportChoices[filter]));
    QCOMPARE(QString::fromStdString(n), resolved);
    QCOMPARE(static_cast<int>(c.format), format);
    QCOMPARE(c.scale, scale);
}

// The file holds what the encoder table makes of the picture, named after the file; the
// raster entry is drawn by the encoder handed in.
void TestInterchangeCommands::exportWritesTheChosenKind()
{
    Editor ed;
    for (int i = 0; i < 256; ++i) {
        // Distinct points make the encoded bytes depend on the picture; point 0 is (0, 255).
        ed.PointX[i] = static_cast<uint8_t>(i);
        ed.PointY[i] = static_cast<uint8_t>(255 - i);
    }
    ScriptedInterchangeUi ui;
    // "show" has no extension, so filter 1 adds ".ild"; "big" below gets ".png" at scale 4 from
    // filter 4.
    ui.exportAnswers.push_back(ExportTarget{path("show").toStdString(), exportFilter(kExportChoices[1])});
    ui.exportAnswers.push_back(ExportTarget{path("big").toStdString(), exportFilter(kExportChoices[4])});
    const TaggingPng png;
    QCOMPARE(exportPicture(ed, ui, png), ExportResult::Exported);
    QCOMPARE(exportPicture(ed, ui, png), ExportResult::Exported);
    QVERIFY(ui.errors.isEmpty());
    QVERIFY(ui.questions.isEmpty());
    EncodeOptions o;
    o.format = PictureFormat::Ilda1;
    o.name = "show";
    // The expected bytes come from the same encoder with the file's stem as the name.
    QCOMPARE(readAll(path("show.ild")), bytesOf(encodePicture(Picture{ed.PointX, ed.PointY}, o, png)));
    // In an ILDA header the frame name field is the eight bytes from offset 8.
    QVERIFY(readAll(path("show.ild")).mid(8, 8).startsWith("show"));
    QCOMPARE(readAll(path("big.png")), QByteArray("P\x04\x00\xFF", 4));
}

// A declined overwrite and a failed encoding both leave the old file as it was.
void TestInterchangeCommands::exportDeclinedOrFailedKeepsTheFile()
{
    write("old.svg", "old");
    Editor ed;
    ScriptedInterchangeUi ui;
    // Filter 3 is used with both ".svg" and ".png" names here, and the extension picks the kind
    // each time.
    const ExportTarget target{path("old.svg").toStdString(), exportFilter(kExportChoices[3])};
    ui.exportAnswers = {target};
    ui.yesNoAnswers = {false};
    // The No answer ends the export before anything is written, whatever the encoder would do.
    QCOMPARE(exportPicture(ed, ui, FailingPng()), ExportResult::Declined);
    QCOMPARE(ui.questions, QStringList{QString::fromUtf8(kTextOverwrite)});
    QCOMPARE(readAll(path("old.svg")), QByteArray("old"));

    // A ".png" name routes through the raster encoder, which fails here after Yes to the
    // overwrite.
    ui.exportAnswers = {ExportTarget{path("old.png").toStdString(), exportFilter(kExportChoices[3])}};
    write("old.png", "old");
    ui.yesNoAnswers = {true};
    QCOMPARE(exportPicture(ed, ui, FailingPng()), ExportResult::Failed);
    // Empty encoder output is reported as the message for EIO.
    QCOMPARE(ui.errors, QStringList{QString::fromStdString(ioErrorMessage(ioResultFromErrno(EIO)))});
    QCOMPARE(readAll(path("old.png")), QByteArray("old"));
}

// No QApplication is created, since nothing here needs a window or an event loop.
QTEST_APPLESS_MAIN(TestInterchangeCommands)
#include "test_interchange_commands.moc"
