// The interchange buttons on the real window: their places, ILDA import as an ordinary
// undoable edit (frame choice, cancel, error boxes), and the export in every format with
// the overwrite question and write errors.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/main_window.h"
#include "common/test_files.h"
#include "display/full_return.h"
#include "export/picture_png.h"
#include "files/picture_svg.h"
#include "ilda/ilda_writer.h"
#include "ilda_builder.h"
#include "model/undo.h"
#include "shell/base_form.h"
#include "shell/widgets/paint_box.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

class TestIldaButtons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonPlaces_data();
    void buttonPlaces();
    void importIsAnUndoableEdit();
    void importChoosesTheFrame();
    void importCancelled();
    void importProposesFirstLitFrame();
    void importReportedOnce_data();
    void importReportedOnce();
    void frameQuestionDialog();
    void importErrors_data();
    void importErrors();
    void openButtonImportsIlda_data();
    void openButtonImportsIlda();
    void openButtonShowsIldaErrors();
    void fileArgumentImportsIlda();
    void exportFormats_data();
    void exportFormats();
    void exportAsksBeforeOverwriting();
    void exportWriteError();

private:
    ScriptedDialogs& dialogs() { return *m_dialogs; }
    QString writeFile(const QString& name, const QByteArray& bytes);
    // The import with the file name path (empty: cancelled) and the frame question's
    // answer (m_frameAnswer, m_keepOrderAnswer) ready.
    void importFile(const QString& path)
    {
        dialogs().ildaAnswers = {path.isEmpty() ? std::nullopt : std::optional<QString>(path)};
        clickWithFrameAnswer(m_form->SpeedButtonIldaImport);
    }
    // A click that may lead to the frame question, answered as m_frameAnswer and
    // m_keepOrderAnswer say; what the question showed is kept in the members below.
    void clickWithFrameAnswer(QWidget* button)
    {
        dialogs().frameAnswers = {m_frameAnswer ? std::optional<IldaFrameAnswer>({*m_frameAnswer, m_keepOrderAnswer})
                                                : std::nullopt};
        QTest::mouseClick(button, Qt::LeftButton);
        m_frameCountsAsked = dialogs().frameCountsAsked;
        m_proposedFrames = dialogs().proposedFrames;
        m_previews = dialogs().previews;
    }
    // The export with m_exportName and m_exportFilter as the dialog's answer.
    void exportPicture()
    {
        dialogs().exportAnswers = {ExportAnswer{m_exportName, m_exportFilter}};
        QTest::mouseClick(m_form->SpeedButtonIldaExport, Qt::LeftButton);
    }

    std::unique_ptr<MainWindow<>> m_window;
    TBaseForm* m_form = nullptr;
    ScriptedDialogs* m_dialogs = nullptr;
    std::unique_ptr<QTemporaryDir> m_tmp;  // a fresh folder for every test and row
    QString m_exportName;
    QString m_exportFilter;
    std::optional<int> m_frameAnswer;
    bool m_keepOrderAnswer = false;
    QList<int> m_frameCountsAsked;
    QList<int> m_proposedFrames;
    QList<QImage> m_previews;  // of every frame, as the question showed them
};

namespace {

void expectPicture(const EditorState& s, const std::vector<TestPoint>& frame)
{
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(gridX(s.PointX[i]), frame[i].x);
        QCOMPARE(gridY(s.PointY[i]), frame[i].y);
    }
}

}  // namespace

void TestIldaButtons::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow<>>();
    m_form = &m_window->form;
    m_dialogs = m_window->dialogs;
    m_frameCountsAsked.clear();
    m_frameAnswer = 1;
    m_keepOrderAnswer = false;
    m_proposedFrames.clear();
    m_previews.clear();
}

void TestIldaButtons::cleanup()
{
    m_window.reset();
    m_form = nullptr;
}

QString TestIldaButtons::writeFile(const QString& name, const QByteArray& bytes)
{
    return writeTestFile(*m_tmp, name, bytes);
}

void TestIldaButtons::buttonPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");
    QTest::newRow("import") << "SpeedButtonIldaImport" << QRect(784, 0, 23, 22) << "Импорт ILDA";
    QTest::newRow("export") << "SpeedButtonIldaExport" << QRect(808, 0, 23, 22) << "Экспорт ILDA…";
}

// Right of the About button, flat, with the hand cursor and a hint; never in the tab chain.
void TestIldaButtons::buttonPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    auto* b = m_form->findChild<SpeedButton*>(name);
    QVERIFY(b);
    QCOMPARE(b->geometry(), geometry);
    QCOMPARE(b->toolTip(), hint);
    QVERIFY(b->isFlat());
    QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QCOMPARE(b->parentWidget(), m_form);
    QVERIFY(geometry.left() > m_form->SpeedButtonAbout->geometry().right());
}

// The import replaces the picture like any edit: snapshot first, generation and the
// second-half completion off; undo brings the old picture back.
void TestIldaButtons::importIsAnUndoableEdit()
{
    QTest::mouseClick(m_form->SpeedButton128, Qt::LeftButton);
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    Editor& ed = m_form->editor();
    QCOMPARE(ed.FigureType, FigureKind::Star);
    const Points beforeX = ed.PointX, beforeY = ed.PointY;

    const std::vector<TestPoint> frame = gridFrame(1);
    IldaBuilder b;
    importFile(writeFile("one.ild", b.frame(5, frame).end().toByteArray()));
    QVERIFY(dialogs().errors.isEmpty());
    QVERIFY(dialogs().informations.isEmpty());  // the picture is the frame: nothing to say
    QVERIFY(m_frameCountsAsked.isEmpty());      // one frame of one stroke: nothing to choose
    expectPicture(ed, frame);
    QCOMPARE(ed.UndoX, beforeX);
    QCOMPARE(ed.UndoY, beforeY);
    QVERIFY(m_form->SpeedButtonUndo->isEnabled());
    QCOMPARE(ed.FigureType, FigureKind::None);
    QVERIFY(m_form->SpeedButtonOffMade->isButtonDown());
    QVERIFY(!m_form->SpeedButtonStars->isButtonDown());
    QVERIFY(!m_form->SpeedButton128->isButtonDown());
    QCOMPARE(previewPixel(m_form->surfaces(), ed.PointX[100], ed.PointY[100]), QRgb(0x00FF00));

    // Moving a figure bar no longer regenerates, and the pointer's change detection no
    // longer overwrites the second half.
    m_form->ScrollBarOption->setValue(77);
    QTest::mouseMove(m_form->PaintBoxDraw, QPoint(300, 300));
    expectPicture(ed, frame);

    QTest::mouseClick(m_form->SpeedButtonUndo, Qt::LeftButton);
    QCOMPARE(ed.PointX, ed.UndoX);
}

void TestIldaButtons::importChoosesTheFrame()
{
    IldaBuilder b;
    b.frame(5, gridFrame(1)).palette({{9, 9, 9}}).frame(1, gridFrame(2), 1).frame(0, gridFrame(3), 2).end();
    const QString path = writeFile("three.ild", b.toByteArray());
    m_frameAnswer = 3;
    importFile(path);
    QCOMPARE(m_frameCountsAsked, QList<int>{3});
    expectPicture(m_form->editor(), gridFrame(3));
    m_frameAnswer = 2;
    importFile(path);
    expectPicture(m_form->editor(), gridFrame(2));
    QVERIFY(dialogs().errors.isEmpty());
}

// No name, or no frame chosen: nothing changes, not even the undo snapshot.
void TestIldaButtons::importCancelled()
{
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    QTest::mouseClick(m_form->SpeedButtonUndo, Qt::LeftButton);  // the undo button goes grey
    const EditorState before = ed;
    importFile(QString());
    IldaBuilder b;
    m_frameAnswer = std::nullopt;
    importFile(writeFile("two.ild", b.frame(5, gridFrame(1)).frame(5, gridFrame(2), 1).toByteArray()));
    QCOMPARE(m_frameCountsAsked, QList<int>{2});
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.UndoX, before.UndoX);
    QVERIFY(!m_form->SpeedButtonUndo->isEnabled());
    QVERIFY(dialogs().errors.isEmpty());
}

// A dark first frame is not offered; the question shows what each frame would give.
void TestIldaButtons::importProposesFirstLitFrame()
{
    std::vector<TestPoint> dark = gridFrame(1);
    for (TestPoint& p : dark)
        p.blanked = true;
    IldaBuilder b;
    b.frame(5, dark).frame(5, dark, 1).frame(5, gridFrame(3), 2).frame(5, gridFrame(4), 3).end();
    m_frameAnswer = 3;
    importFile(writeFile("late.ild", b.toByteArray()));
    QCOMPARE(m_frameCountsAsked, QList<int>{4});
    QCOMPARE(m_proposedFrames, QList<int>{3});
    QCOMPARE(m_previews.size(), 4);
    QVERIFY(m_previews[0].isNull());
    QVERIFY(m_previews[1].isNull());
    expectPicture(m_form->editor(), gridFrame(3));
    const Editor& ed = m_form->editor();
    for (int i : {0, 7, 200})
        QCOMPARE(m_previews[2].pixel(ed.PointX[i], ed.PointY[i]) & 0xFFFFFF, 0x00FF00u);
    QVERIFY(m_previews[3] != m_previews[2]);
    QVERIFY(dialogs().errors.isEmpty());
}

void TestIldaButtons::importReportedOnce_data()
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
void TestIldaButtons::importReportedOnce()
{
    QFETCH(bool, keepOrder);
    QFETCH(int, nextX);
    QFETCH(int, nextY);
    QFETCH(QString, share);
    std::vector<TestPoint> dashes;
    for (int y : {10, 50}) {
        dashes.push_back({gridX(10), gridY(y), 0, true});
        for (int x = 10; x <= 100; x += 2)
            dashes.push_back({gridX(x), gridY(y)});
    }
    IldaBuilder b;
    m_keepOrderAnswer = keepOrder;
    importFile(writeFile("dashes.ild", b.frame(5, dashes).end().toByteArray()));
    QCOMPARE(m_frameCountsAsked, QList<int>{1});
    QCOMPARE(dialogs().informations,
             QStringList{"Импорт ILDA: Картинка отличается от кадра ILDA:\n— 2 погашенных перехода луча стали "
                         "светящимися линиями (" +
                         share + " % длины пути)."});
    const Editor& ed = m_form->editor();
    int end = -1;
    for (int i = 0; i < 256; ++i)
        if (ed.PointX[i] == 100 && ed.PointY[i] == 10)
            end = i;
    QVERIFY(end >= 0);
    QCOMPARE(int(ed.PointX[(end + 1) % 256]), nextX);
    QCOMPARE(int(ed.PointY[(end + 1) % 256]), nextY);
    QVERIFY(dialogs().errors.isEmpty());
}

// The real question: the proposed frame, a preview that follows the number and the order
// box, and the answer as set.
void TestIldaButtons::frameQuestionDialog()
{
    IldaFrameQuestion q;
    q.frameCount = 3;
    q.proposed = 2;
    QList<QPair<int, bool>> drawn;
    q.preview = [&](int frame, bool keepOrder) {
        drawn << qMakePair(frame, keepOrder);
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(frame == 1 ? Qt::black : Qt::green);
        return frame == 1 ? QImage() : image;
    };
    QString emptyText;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* number = dialog->findChild<QSpinBox*>("ildaFrameNumber");
        auto* order = dialog->findChild<QCheckBox*>("ildaKeepOrder");
        auto* preview = dialog->findChild<QLabel*>("ildaFramePreview");
        QCOMPARE(number->value(), 2);
        QCOMPARE(number->maximum(), 3);
        QVERIFY(!preview->pixmap().isNull());
        number->setValue(1);
        emptyText = preview->text();
        number->setValue(3);
        order->setChecked(true);
        dialog->accept();
    });
    const std::optional<IldaFrameAnswer> a = askIldaFrameDialog(m_form, q);
    QVERIFY(a);
    QCOMPARE(a->frame, 3);
    QVERIFY(a->keepOrder);
    QCOMPARE(emptyText, QString("нет видимых\nточек"));
    const QList<QPair<int, bool>> expected{{2, false}, {1, false}, {3, false}, {3, true}};
    QCOMPARE(drawn, expected);
}

void TestIldaButtons::importErrors_data()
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
void TestIldaButtons::importErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    const EditorState before = ed;
    importFile(content.isNull() ? m_tmp->filePath("none.ild") : writeFile("bad.ild", content));
    QCOMPARE(dialogs().errors, QStringList{error});
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.PointY, before.PointY);
    QCOMPARE(ed.UndoX, before.UndoX);
    QCOMPARE(ed.FigureType, before.FigureType);
}

void TestIldaButtons::openButtonImportsIlda_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("extraPoints");  // beyond the 256 of the first frame
    QTest::addColumn<bool>("shorterThanPicture");
    QTest::newRow("show shorter than a picture") << "small.ild" << 1 << 1 << 0 << true;
    QTest::newRow("show longer than a picture") << "long.ild" << 5 << 1 << 300 << false;
    QTest::newRow("show named .ovp") << "show.ovp" << 5 << 1 << 0 << false;
    QTest::newRow("two frames: the frame is asked") << "two.ild" << 5 << 2 << 0 << false;
}

// «Открыть» on a file that starts with "ILDA" does what the import button does: the points
// come from the frame, never from the file's bytes, and the save proposes a picture beside
// the show, never the show itself.
void TestIldaButtons::openButtonImportsIlda()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, frames);
    QFETCH(int, extraPoints);
    QFETCH(bool, shorterThanPicture);
    // The first frame: 256 points, or more, which the import resamples to 256.
    std::vector<TestPoint> first = gridFrame(4);
    for (int i = 0; i < extraPoints; ++i)
        first.push_back(first[static_cast<size_t>(i)]);
    IldaBuilder b;
    b.frame(static_cast<uint8_t>(format), first);
    if (frames > 1)
        b.frame(5, gridFrame(5), 1);
    const QByteArray bytes = b.end().toByteArray();
    QCOMPARE(bytes.size() < 2048, shorterThanPicture);
    const QString path = writeFile(name, bytes);
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    const Points beforeX = ed.PointX;
    m_frameAnswer = frames;
    dialogs().openPicAnswers.push_back(path);
    clickWithFrameAnswer(m_form->SpeedButtonOpenPic);

    QVERIFY2(dialogs().errors.isEmpty(), qPrintable(dialogs().errors.join('|')));
    QCOMPARE(m_frameCountsAsked, frames > 1 ? QList<int>{frames} : QList<int>{});
    if (extraPoints == 0)
        expectPicture(ed, frames > 1 ? gridFrame(5) : gridFrame(4));
    // Never the file's bytes as points.
    QVERIFY(QByteArray(reinterpret_cast<const char*>(ed.PointX.data()), 256) != bytes.left(256));
    QVERIFY(ed.PointX != beforeX);
    QCOMPARE(ed.UndoX, beforeX);
    // Saving proposes the show's name as a picture beside it; the caption names the show.
    QCOMPARE(ed.TitleFile, " [" + path.toStdString() + "]");
    const QString stem = path.left(path.lastIndexOf('.'));
    QCOMPARE(QString::fromStdString(ed.SaveDialogFileName),
             name.endsWith(".ovp") ? stem + "-картинка.ovp" : stem + ".ovp");
    QCOMPARE(ed.FigureType, FigureKind::None);
}

// A file that starts like a show but is damaged gets the import's message, not points.
void TestIldaButtons::openButtonShowsIldaErrors()
{
    IldaBuilder b;
    QByteArray bytes = b.header(5, 60000).record(5, {}).toByteArray();
    bytes.append(QByteArray(3000, '\x11'));
    Editor& ed = m_form->editor();
    const Points beforeX = ed.PointX;
    dialogs().openPicAnswers.push_back(writeFile("damaged.ild", bytes));
    QTest::mouseClick(m_form->SpeedButtonOpenPic, Qt::LeftButton);
    QCOMPARE(dialogs().errors,
             QStringList{"Файл ILDA обрезан: в разделе меньше записей, чем указано в заголовке (смещение 0)."});
    QCOMPARE(ed.PointX, beforeX);
    QCOMPARE(ed.TitleFile, std::string(" [no FileLaser] "));
}

void TestIldaButtons::fileArgumentImportsIlda()
{
    IldaBuilder b;
    const QString path = writeFile("argument.ild", b.frame(1, gridFrame(6), 0).end().toByteArray());
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(m_tmp->path());
    m_form->startSession("argument.ild");
    QDir::setCurrent(oldDir);
    QVERIFY(dialogs().errors.isEmpty());
    QVERIFY(dialogs().questions.isEmpty());
    expectPicture(m_form->editor(), gridFrame(6));
    QCOMPARE(m_form->editor().TitleFile, " [" + path.toStdString() + "]");
    QCOMPARE(m_form->editor().SaveDialogFileName, m_tmp->filePath("argument.ovp").toStdString());
    QVERIFY(QFileInfo::exists(path));
}

void TestIldaButtons::exportFormats_data()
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

// The picture goes out as chosen; nothing in the editor changes.
void TestIldaButtons::exportFormats()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QString, kind);
    QFETCH(int, scale);
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    Editor& ed = m_form->editor();
    const EditorState before = ed;
    m_exportName = m_tmp->filePath(name);
    m_exportFilter = filter;
    exportPicture();
    QVERIFY(dialogs().errors.isEmpty());
    QVERIFY(dialogs().questions.isEmpty());
    QFile f(m_tmp->filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    if (kind.startsWith("ild")) {
        IldaWriteOptions o;
        o.format = kind == "ild1" ? 1 : 5;
        o.name = "pic";
        const std::vector<uint8_t> expected = writeIldaPicture(ed.PointX, ed.PointY, o);
        QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(expected.data()), expected.size()));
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

void TestIldaButtons::exportAsksBeforeOverwriting()
{
    const QString path = writeFile("old.ild", "old content");
    m_exportName = path;
    m_exportFilter.clear();
    dialogs().yesNoAnswers = {false};
    exportPicture();
    QCOMPARE(dialogs().questions, QStringList{"Файл с таким именем существует, переписать?"});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old content"));
    f.close();
    dialogs().yesNoAnswers = {true};
    exportPicture();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("ILDA"));
}

void TestIldaButtons::exportWriteError()
{
    m_exportName = m_tmp->filePath("no/such/folder/pic.ild");
    exportPicture();
    QCOMPARE(dialogs().errors, QStringList{"Invalid filename."});
}

QTEST_MAIN(TestIldaButtons)
#include "test_ilda_buttons.moc"
