// The interchange buttons on the real window: their places, the ILDA import as an ordinary
// undoable edit with its frame question and previews, the open button and the file argument
// reaching the import, and the export button reaching the export. What the commands do with
// each file and answer is tested on the commands (tests/files).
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
    void importProposesFirstLitFrame();
    void frameQuestionDialog();
    void openButtonImportsIlda();
    void fileArgumentImportsIlda();
    void exportButtonWritesTheFile();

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

// «Открыть» on a show reaches the open command, which asks for the frame through the window's
// question; the window shows the frame taken (what the open makes of a show is tested on the
// command itself, tests/files/test_open_command).
void TestIldaButtons::openButtonImportsIlda()
{
    IldaBuilder b;
    const QString path = writeFile("two.ild", b.frame(5, gridFrame(4)).frame(5, gridFrame(5), 1).end().toByteArray());
    Editor& ed = m_form->editor();
    m_frameAnswer = 2;
    dialogs().openPicAnswers.push_back(path);
    clickWithFrameAnswer(m_form->SpeedButtonOpenPic);
    QVERIFY2(dialogs().errors.isEmpty(), qPrintable(dialogs().errors.join('|')));
    QCOMPARE(m_frameCountsAsked, QList<int>{2});
    expectPicture(ed, gridFrame(5));
    QVERIFY(m_form->SpeedButtonUndo->isEnabled());
    QCOMPARE(previewPixel(m_form->surfaces(), ed.PointX[100], ed.PointY[100]), QRgb(0x00FF00));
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

// The export button reaches the export with the window's dialog and the real raster encoder
// (every kind, the overwrite question and write errors are tested on the command itself,
// tests/files/test_interchange_commands); the picture stays.
void TestIldaButtons::exportButtonWritesTheFile()
{
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    Editor& ed = m_form->editor();
    const EditorState before = ed;
    m_exportName = m_tmp->filePath("big");
    m_exportFilter = "Рисунок PNG 1024×1024 (*.png)";
    exportPicture();
    QVERIFY(dialogs().errors.isEmpty());
    QCOMPARE(dialogs().exportFilters.size(), 1);
    QCOMPARE(dialogs().exportFilters[0].size(), 5);
    const QImage image(m_tmp->filePath("big.png"), "PNG");
    QCOMPARE(image.size(), QSize(1024, 1024));
    QCOMPARE(image.pixel(ed.PointX[0] * 4 + 2, ed.PointY[0] * 4 + 2) & 0xFFFFFF, 0x00FF00u);
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.SpeedButtonUndoEnabled, before.SpeedButtonUndoEnabled);
}

QTEST_MAIN(TestIldaButtons)
#include "test_ilda_buttons.moc"
