// The interchange commands without a window: the ILDA import and the export driven by
// scripted answers over real files, and what each answer or failure leaves behind.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "common/test_files.h"
#include "export/picture_png.h"
#include "export/png_picture_encoder.h"
#include "figures/figure_controls.h"
#include "files/file_commands.h"
#include "files/interchange_commands.h"
#include "files/picture_import.h"
#include "files/picture_svg.h"
#include "files/scripted_file_ui.h"
#include "ilda/ilda_builder.h"
#include "ilda/ilda_messages.h"
#include "ilda/ilda_writer.h"
#include "vector/drawing_commands.h"

using namespace orved;
using namespace orved::testing;

namespace {

// A raster encoder that always fails, as a full memory would make it.
struct FailingPng : PngEncoder {
    std::vector<uint8_t> encodePng(const Picture&, int) const override { return {}; }
};

// A raster encoder whose bytes name the scale, so the test sees what it was asked.
struct TaggingPng : PngEncoder {
    std::vector<uint8_t> encodePng(const Picture& p, int scale) const override
    {
        return {'P', uint8_t(scale), p.x[0], p.y[0]};
    }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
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
    void importChoosesTheFrame();
    void importReportedOnce_data();
    void importReportedOnce();
    void importErrors_data();
    void importErrors();
    void resolveExport_data();
    void resolveExport();
    void exportWritesTheChosenKind();
    void exportDeclinedOrFailedKeepsTheFile();
    void exportFormats_data();
    void exportFormats();
    void exportAsksBeforeOverwriting();
    void exportWriteError();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const { writeTestFile(*m_dir, name, bytes); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestInterchangeCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    IldaBuilder three;
    write("three.ild",
          three.frame(5, gridFrame(1)).frame(1, gridFrame(2), 1).frame(4, gridFrame(3), 2).end().toByteArray());
    IldaBuilder one;
    write("one.ild", one.frame(5, gridFrame(4)).end().toByteArray());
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
    const auto r = [](ImportResult v) { return static_cast<int>(v); };
    QTest::newRow("cancelled") << "" << QList<int>{} << r(ImportResult::Cancelled) << 0 << QList<int>{} << "";
    QTest::newRow("missing") << "none.ild" << QList<int>{} << r(ImportResult::Failed) << 0 << QList<int>{}
                             << QString::fromUtf8(kTextFileNotFound);
    QTest::newRow("not ILDA") << "text.ild" << QList<int>{} << r(ImportResult::Failed) << 0 << QList<int>{}
                              << QString::fromStdString(ildaProblemTextRu(IldaProblem::NotIlda, 0));
    QTest::newRow("one frame, no question")
        << "one.ild" << QList<int>{} << r(ImportResult::Imported) << 4 << QList<int>{} << "";
    QTest::newRow("second of three") << "three.ild" << QList<int>{2} << r(ImportResult::Imported) << 2 << QList<int>{3}
                                     << "";
    QTest::newRow("frame question cancelled")
        << "three.ild" << QList<int>{0} << r(ImportResult::Cancelled) << 0 << QList<int>{3} << "";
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
    ed.PointX.fill(9);
    ed.FigureType = FigureKind::Star;
    ed.FigureButtonDown = FigureButton::Stars;
    ed.SpeedButtonUndoEnabled = false;  // the undo button greyed: a cancel must not arm it
    const EditorState before = ed;
    ScriptedFileUi ui;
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
        QVERIFY(!ed.SpeedButtonUndoEnabled);
        QCOMPARE(ed.FigureType, FigureKind::Star);
        QCOMPARE(host.restores, 0);
        return;
    }
    const Picture expected = gridPicture(gridFrame(frameTaken));
    QCOMPARE(ed.PointX, expected.x);
    QCOMPARE(ed.PointY, expected.y);
    QCOMPARE(ed.UndoX, before.PointX);
    QCOMPARE(ed.FigureType, FigureKind::None);
    QCOMPARE(ed.FigureButtonDown, FigureButton::OffMade);
    QCOMPARE(host.restores, 1);
}

// The frame answered is the one taken, whatever the formats of the frames around it.
void TestInterchangeCommands::importChoosesTheFrame()
{
    IldaBuilder b;
    b.frame(5, gridFrame(1)).palette({{9, 9, 9}}).frame(1, gridFrame(2), 1).frame(0, gridFrame(3), 2).end();
    write("mixed.ild", b.toByteArray());
    Editor ed;
    ScriptedFileUi ui;
    ui.fileAnswers = {path("mixed.ild").toStdString(), path("mixed.ild").toStdString()};
    ui.frameAnswers = {IldaFrameAnswer{3, false}, IldaFrameAnswer{2, false}};
    QCOMPARE(importIlda(ed, ui), ImportResult::Imported);
    QCOMPARE(ui.frameCountsAsked, QList<int>{3});
    QCOMPARE(ed.PointX, gridPicture(gridFrame(3)).x);
    QCOMPARE(ed.PointY, gridPicture(gridFrame(3)).y);
    QCOMPARE(importIlda(ed, ui), ImportResult::Imported);
    QCOMPARE(ed.PointX, gridPicture(gridFrame(2)).x);
    QCOMPARE(ed.PointY, gridPicture(gridFrame(2)).y);
    QVERIFY(ui.errors.isEmpty());
}

void TestInterchangeCommands::importReportedOnce_data()
{
    QTest::addColumn<bool>("keepOrder");
    QTest::addColumn<int>("nextX");  // where the picture goes after the end of the first dash
    QTest::addColumn<int>("nextY");
    QTest::addColumn<QString>("share");
    QTest::newRow("short joins") << false << 100 << 50 << "30,8";
    QTest::newRow("the file's order") << true << 10 << 50 << "52,3";
}

// Two dashes drawn the same way round, with dark moves: the question comes up for the order
// of the strokes, and the import says once what it changed.
void TestInterchangeCommands::importReportedOnce()
{
    QFETCH(bool, keepOrder);
    QFETCH(int, nextX);
    QFETCH(int, nextY);
    QFETCH(QString, share);
    const std::vector<TestPoint> dashes = twoDashes();
    IldaBuilder b;
    write("dashes.ild", b.frame(5, dashes).end().toByteArray());
    Editor ed;
    ScriptedFileUi ui;
    ui.fileAnswers = {path("dashes.ild").toStdString()};
    ui.frameAnswers = {IldaFrameAnswer{1, keepOrder}};
    QCOMPARE(importIlda(ed, ui), ImportResult::Imported);
    QCOMPARE(ui.frameCountsAsked, QList<int>{1});
    QCOMPARE(ui.informations,
             QStringList{"Импорт ILDA: Картинка отличается от кадра ILDA:\n— 2 погашенных перехода луча стали "
                         "светящимися линиями (" +
                         share + " % длины пути)."});
    int end = -1;
    for (int i = 0; i < 256; ++i)
        if (ed.PointX[i] == 100 && ed.PointY[i] == 10)
            end = i;
    QVERIFY(end >= 0);
    QCOMPARE(int(ed.PointX[(end + 1) % 256]), nextX);
    QCOMPARE(int(ed.PointY[(end + 1) % 256]), nextY);
    QVERIFY(ui.errors.isEmpty());
}

void TestInterchangeCommands::importErrors_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file at all
    QTest::addColumn<QString>("error");
    IldaBuilder b;
    QTest::newRow("missing file") << QByteArray() << "Файл не найден !";
    QTest::newRow("empty file") << QByteArray("") << "Файл пуст.";
    QTest::newRow("not ILDA") << QByteArray("GIF89a, not a laser show")
                              << "Это не файл ILDA: раздел не начинается с подписи «ILDA» (смещение 0).";
    QTest::newRow("header cut short") << b.header(5, 256).cut(4).toByteArray()
                                      << "Файл ILDA обрезан: заголовок раздела неполон (смещение 0).";
    b = {};
    QTest::newRow("records past the end")
        << b.header(5, 60000).record(5, {}).toByteArray()
        << "Файл ILDA обрезан: в разделе меньше записей, чем указано в заголовке (смещение 0).";
    b = {};
    QTest::newRow("end header only") << b.end().toByteArray() << "В файле ILDA нет ни одного кадра с точками.";
    b = {};
    QTest::newRow("every point blanked") << b.frame(4, {{1, 1, 1, true}, {9, 9, 9, true}}).toByteArray()
                                         << "В кадре нет видимых точек: все точки погашены.";
}

// A file that cannot be used is named in an error box and the picture stays as it was.
void TestInterchangeCommands::importErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    Editor ed;
    ed.PointX.fill(9);
    ed.FigureType = FigureKind::Star;
    const EditorState before = ed;
    if (!content.isNull())
        write("bad.ild", content);
    ScriptedFileUi ui;
    ui.fileAnswers = {path(content.isNull() ? "none.ild" : "bad.ild").toStdString()};
    QCOMPARE(importIlda(ed, ui), ImportResult::Failed);
    QCOMPARE(ui.errors, QStringList{error});
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.PointY, before.PointY);
    QCOMPARE(ed.UndoX, before.UndoX);
    QCOMPARE(ed.FigureType, before.FigureType);
}

void TestInterchangeCommands::resolveExport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");  // index into exportChoices(); -1: a text no entry has
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("scale");
    const auto f = [](PictureFormat v) { return static_cast<int>(v); };
    QTest::newRow("extension agrees") << "a.ild" << 1 << "a.ild" << f(PictureFormat::Ilda1) << 1;
    QTest::newRow("extension wins") << "a.SVG" << 0 << "a.SVG" << f(PictureFormat::Svg) << 1;
    QTest::newRow("png by extension is small") << "a.png" << 2 << "a.png" << f(PictureFormat::Png) << 1;
    QTest::newRow("large png kept") << "a.png" << 4 << "a.png" << f(PictureFormat::Png) << 4;
    QTest::newRow("extension added") << "dir.v2/a" << 4 << "dir.v2/a.png" << f(PictureFormat::Png) << 4;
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
    const ExportChoice c = orved::resolveExport(n, filter < 0 ? "?" : exportFilter(exportChoices()[filter]));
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
        ed.PointX[i] = static_cast<uint8_t>(i);
        ed.PointY[i] = static_cast<uint8_t>(255 - i);
    }
    ScriptedFileUi ui;
    ui.exportAnswers.push_back(ExportTarget{path("show").toStdString(), exportFilter(exportChoices()[1])});
    ui.exportAnswers.push_back(ExportTarget{path("big").toStdString(), exportFilter(exportChoices()[4])});
    const TaggingPng png;
    QCOMPARE(exportPicture(ed, ui, png), ExportResult::Exported);
    QCOMPARE(exportPicture(ed, ui, png), ExportResult::Exported);
    QVERIFY(ui.errors.isEmpty());
    QVERIFY(ui.questions.isEmpty());
    EncodeOptions o;
    o.format = PictureFormat::Ilda1;
    o.name = "show";
    QCOMPARE(readAll(path("show.ild")), bytesOf(encodePicture(Picture{ed.PointX, ed.PointY}, o, png)));
    QVERIFY(readAll(path("show.ild")).mid(8, 8).startsWith("show"));
    QCOMPARE(readAll(path("big.png")), QByteArray("P\x04\x00\xFF", 4));
}

// A declined overwrite and a failed encoding both leave the old file as it was.
void TestInterchangeCommands::exportDeclinedOrFailedKeepsTheFile()
{
    write("old.svg", "old");
    Editor ed;
    ScriptedFileUi ui;
    const ExportTarget target{path("old.svg").toStdString(), exportFilter(exportChoices()[3])};
    ui.exportAnswers = {target};
    ui.yesNoAnswers = {false};
    QCOMPARE(exportPicture(ed, ui, FailingPng()), ExportResult::Declined);
    QCOMPARE(ui.questions, QStringList{QString::fromUtf8(kTextOverwrite)});
    QCOMPARE(readAll(path("old.svg")), QByteArray("old"));

    ui.exportAnswers = {ExportTarget{path("old.png").toStdString(), exportFilter(exportChoices()[3])}};
    write("old.png", "old");
    ui.yesNoAnswers = {true};
    QCOMPARE(exportPicture(ed, ui, FailingPng()), ExportResult::Failed);
    QCOMPARE(ui.errors, QStringList{QString::fromStdString(ioErrorMessage(ioResultFromErrno(EIO)))});
    QCOMPARE(readAll(path("old.png")), QByteArray("old"));
}

void TestInterchangeCommands::exportFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");  // the file name that gets written
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("scale");
    const QString ilda5 = "ILDA, формат 5: цвет (*.ild)";
    const QString ilda1 = "ILDA, формат 1: палитра, для старых проигрывателей (*.ild)";
    QTest::newRow("format 5") << "pic.ild" << ilda5 << "pic.ild"
                              << "ild5" << 1;
    QTest::newRow("format 1") << "pic.ild" << ilda1 << "pic.ild"
                              << "ild1" << 1;
    QTest::newRow("suffix from the filter") << "pic" << ilda1 << "pic.ild"
                                            << "ild1" << 1;
    QTest::newRow("SVG") << "pic"
                         << "Рисунок SVG (*.svg)"
                         << "pic.svg"
                         << "svg" << 1;
    QTest::newRow("suffix over the filter") << "pic.svg" << ilda5 << "pic.svg"
                                            << "svg" << 1;
    QTest::newRow("PNG") << "pic.png"
                         << "Рисунок PNG 256×256 (*.png)"
                         << "pic.png"
                         << "png" << 1;
    QTest::newRow("PNG enlarged") << "big"
                                  << "Рисунок PNG 1024×1024 (*.png)"
                                  << "big.png"
                                  << "png" << 4;
}

// The picture goes out as chosen, through the real raster encoder; nothing in the editor
// changes.
void TestInterchangeCommands::exportFormats()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QString, kind);
    QFETCH(int, scale);
    Editor ed;
    SpeedButtonStarsClick(ed);  // a star, as the star button draws it
    const EditorState before = ed;
    ScriptedFileUi ui;
    ui.exportAnswers = {ExportTarget{path(name).toStdString(), filter.toStdString()}};
    QCOMPARE(exportPicture(ed, ui, PngPictureEncoder()), ExportResult::Exported);
    QVERIFY(ui.errors.isEmpty());
    QVERIFY(ui.questions.isEmpty());
    const QByteArray bytes = readAll(path(written));
    if (kind.startsWith("ild")) {
        IldaWriteOptions o;
        o.format = kind == "ild1" ? 1 : 5;
        o.name = "pic";
        QCOMPARE(bytes, bytesOf(writeIldaPicture(ed.PointX, ed.PointY, o)));
    } else if (kind == "svg") {
        QCOMPARE(bytes.toStdString(), pictureSvg(ed.PointX, ed.PointY, scale));
    } else {
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(256 * scale, 256 * scale));
        const int s = scale > 1 ? scale / 2 : 0;  // the centre of the point's square
        QCOMPARE(image.pixel(ed.PointX[0] * scale + s, ed.PointY[0] * scale + s) & 0xFFFFFF, 0x00FF00u);
        QCOMPARE(image.pixel(2, 2) & 0xFFFFFF, 0u);
        QCOMPARE(image.dotsPerMeterX(), kPngDotsPerMeter);  // as ovptool writes it
    }
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.SpeedButtonUndoEnabled, before.SpeedButtonUndoEnabled);
}

// No keeps the file; asked again, Yes writes it.
void TestInterchangeCommands::exportAsksBeforeOverwriting()
{
    write("old.ild", "old content");
    Editor ed;
    ScriptedFileUi ui;
    const ExportTarget target{path("old.ild").toStdString(), std::string()};
    ui.exportAnswers = {target, target};
    ui.yesNoAnswers = {false, true};
    QCOMPARE(exportPicture(ed, ui, PngPictureEncoder()), ExportResult::Declined);
    QCOMPARE(ui.questions, QStringList{"Файл с таким именем существует, переписать?"});
    QCOMPARE(readAll(path("old.ild")), QByteArray("old content"));
    QCOMPARE(exportPicture(ed, ui, PngPictureEncoder()), ExportResult::Exported);
    QVERIFY(readAll(path("old.ild")).startsWith("ILDA"));
}

void TestInterchangeCommands::exportWriteError()
{
    Editor ed;
    ScriptedFileUi ui;
    ui.exportAnswers = {ExportTarget{path("no/such/folder/pic.ild").toStdString(), std::string()}};
    QCOMPARE(exportPicture(ed, ui, PngPictureEncoder()), ExportResult::Failed);
    QCOMPARE(ui.errors, QStringList{"Invalid filename."});
}

QTEST_APPLESS_MAIN(TestInterchangeCommands)
#include "test_interchange_commands.moc"
