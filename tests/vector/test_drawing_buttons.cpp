// The drawing buttons on the real window: their places, the SVG import and the text as
// ordinary undoable edits (cancel, margin, error boxes), even spacing, and the dialog
// itself with its live preview.
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "common/main_window.h"
#include "common/test_files.h"
#include "model/picture.h"
#include "path/equalize.h"
#include "shell/base_form.h"
#include "shell/drawing_dialog.h"
#include "shell/tracing_wait.h"
#include "shell/widgets/paint_box.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"
#include "vector/drawing_commands.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

using namespace orved;

namespace {

const QByteArray kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
    "<rect x='1' y='1' width='8' height='8'/></svg>";

Picture svgPicture(const QString& path, int margin)
{
    std::vector<Outline> drawing;
    Picture e;
    if (readSvgDrawing(QFile::encodeName(path).toStdString(), drawing) != DrawingProblem::None ||
        drawingToPicture(drawing, margin, e.x, e.y) != DrawingProblem::None)
        qFatal("the test drawing makes no picture");
    return e;
}

}  // namespace

class TestDrawingButtons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonPlaces_data();
    void buttonPlaces();
    void svgImportIsAnUndoableEdit();
    void svgMarginChosen();
    void svgChangesReported();
    void svgCancelled();
    void svgErrors_data();
    void svgErrors();
    void svgDecoderFailureKeepsPicture();
    void textImport_data();
    void textImport();
    void textErrorsAndCancel();
    void answersCarryToTheNextQuestion();
    void equalizeButton();
    void textDialogPreview();
    void svgDialogPreview();
    void textDialogSaysWhatDidNotFit();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);
    void clickSvg(const QString& path, std::optional<int> margin = kDefaultMargin)
    {
        m_ui->svgAnswers = {path};
        m_ui->marginAnswers = {margin};
        QTest::mouseClick(m_form->SpeedButtonSvgImport, Qt::LeftButton);
    }

    std::unique_ptr<testing::MainWindow<>> m_window;
    TBaseForm* m_form = nullptr;
    testing::ScriptedDialogs* m_ui = nullptr;
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestDrawingButtons::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<testing::MainWindow<>>();
    m_form = &m_window->form;
    m_ui = m_window->dialogs;
}

void TestDrawingButtons::cleanup()
{
    m_window.reset();
    m_form = nullptr;
}

QString TestDrawingButtons::writeFile(const QString& name, const QByteArray& bytes)
{
    return testing::writeTestFile(*m_tmp, name, bytes);
}

void TestDrawingButtons::buttonPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("SVG") << "SpeedButtonSvgImport"
                         << "Импорт SVG";
    QTest::newRow("text") << "SpeedButtonText"
                          << "Текст";
    QTest::newRow("even spacing") << "SpeedButtonEqualize"
                                  << "Расставить точки равномерно";
}

// Flat toolbar buttons right of every control that was there before, overlapping none.
void TestDrawingButtons::buttonPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    auto* b = m_form->findChild<SpeedButton*>(name);
    QVERIFY(b);
    QCOMPARE(b->size(), QSize(23, 22));
    QCOMPARE(b->y(), 0);
    QCOMPARE(b->toolTip(), hint);
    QVERIFY(b->isFlat());
    QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QVERIFY(b->x() > m_form->SpeedButtonIldaExport->geometry().right());
    for (QWidget* w : m_form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != b && w->isVisibleTo(m_form))
            QVERIFY2(!w->geometry().intersects(b->geometry()), qPrintable(w->objectName()));
}

// The drawing replaces the picture like any edit: snapshot first, generation and the
// second-half completion off; undo brings the old picture back.
void TestDrawingButtons::svgImportIsAnUndoableEdit()
{
    QTest::mouseClick(m_form->SpeedButton128, Qt::LeftButton);
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    Editor& ed = m_form->editor();
    const Points beforeX = ed.PointX;
    const QString path = writeFile("square.svg", kSquare);
    clickSvg(path);
    QVERIFY(m_ui->errors.isEmpty());
    const Picture e = svgPicture(path, kDefaultMargin);
    QCOMPARE(ed.PointX, e.x);
    QCOMPARE(ed.PointY, e.y);
    QCOMPARE(ed.UndoX, beforeX);
    QVERIFY(m_form->SpeedButtonUndo->isEnabled());
    QCOMPARE(ed.FigureType, FigureKind::None);
    QVERIFY(m_form->SpeedButtonOffMade->isButtonDown());
    QVERIFY(!m_form->SpeedButton128->isButtonDown());
    QCOMPARE(previewPixel(m_form->surfaces(), ed.PointX[10], ed.PointY[10]), QRgb(0x00FF00));
    // Saving proposes the drawing's name beside it; the caption names the drawing.
    QCOMPARE(QString::fromStdString(ed.SaveDialogFileName), path.chopped(4) + ".ovp");
    QCOMPARE(QString::fromStdString(ed.TitleFile), " [" + path + "]");
    QTest::mouseClick(m_form->SpeedButtonUndo, Qt::LeftButton);
    QCOMPARE(ed.PointX, beforeX);

    // Once in place, figure bars and the pointer's change detection leave it alone.
    QTest::mouseClick(m_form->SpeedButton128, Qt::LeftButton);
    clickSvg(path);
    m_form->ScrollBarOption->setValue(77);
    QTest::mouseMove(m_form->PaintBoxDraw, QPoint(300, 300));
    QCOMPARE(ed.PointX, e.x);
    QCOMPARE(ed.PointY, e.y);
}

void TestDrawingButtons::svgMarginChosen()
{
    clickSvg(writeFile("square.svg", kSquare), 40);
    const Editor& ed = m_form->editor();
    QCOMPARE(int(*std::min_element(ed.PointX.begin(), ed.PointX.end())), 40);
    QCOMPARE(int(*std::max_element(ed.PointX.begin(), ed.PointX.end())), 215);
    QCOMPARE(m_ui->marginsProposed.size(), 1);
}

// Two shapes apart: the joins there and back are now drawn, and the import says so after
// the picture is in place, as the ILDA import does.
void TestDrawingButtons::svgChangesReported()
{
    clickSvg(writeFile("two.svg",
                       "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 10'>"
                       "<rect width='10' height='10'/><rect x='20' width='10' height='10'/></svg>"));
    QCOMPARE(m_ui->informations.size(), 1);
    QVERIFY2(m_ui->informations[0].startsWith("Импорт SVG: Картинка отличается от рисунка:\n— 2 перехода между линиями "
                                              "рисунка стали светящимися линиями ("),
             qPrintable(m_ui->informations[0]));
    QVERIFY(m_ui->informations[0].endsWith(" длины пути)."));
    QVERIFY(m_ui->errors.isEmpty());
    m_ui->informations.clear();
    clickSvg(writeFile("square.svg", kSquare));
    QVERIFY(m_ui->informations.isEmpty());  // one closed line: nothing changed
}

// No file, or no margin chosen: nothing changes, not even the undo snapshot.
void TestDrawingButtons::svgCancelled()
{
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    QTest::mouseClick(m_form->SpeedButtonUndo, Qt::LeftButton);
    const EditorState before = ed;
    m_ui->svgAnswers = {std::nullopt};
    QTest::mouseClick(m_form->SpeedButtonSvgImport, Qt::LeftButton);
    QCOMPARE(m_ui->marginsProposed.size(), 0);
    clickSvg(writeFile("square.svg", kSquare), std::nullopt);
    QCOMPARE(m_ui->marginsProposed.size(), 1);
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.UndoX, before.UndoX);
    QCOMPARE(ed.FigureType, before.FigureType);
    QVERIFY(!m_form->SpeedButtonUndo->isEnabled());
    QVERIFY(m_ui->errors.isEmpty());
}

void TestDrawingButtons::svgErrors_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file at all
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file") << QByteArray() << "Файл не найден !";
    QTest::newRow("empty file") << QByteArray("") << "Файл пуст.";
    QTest::newRow("damaged") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'>\n<rect></svg>")
                             << "Рисунок SVG повреждён (строка 2).";
    QTest::newRow("not a drawing") << QByteArray("just text") << "Рисунок SVG повреждён (строка 1).";
    QTest::newRow("no visible shape")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5' fill='none'/></svg>")
        << "В рисунке нет ни одной видимой фигуры.";
    QTest::newRow("external reference")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><image href='logo.png' width='5' height='5'/></svg>")
        << "Рисунок ссылается на другой файл или адрес. Такие ссылки не открываются: встройте их содержимое в сам "
           "рисунок.";
}

// A file that gives no picture is named in an error box before any question, and the
// picture and the undo snapshot stay as they were.
void TestDrawingButtons::svgErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    const EditorState before = ed;
    clickSvg(content.isNull() ? m_tmp->filePath("none.svg") : writeFile("bad.svg", content));
    QCOMPARE(m_ui->errors, QStringList{error});
    QCOMPARE(m_ui->marginsProposed.size(), 0);
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.UndoX, before.UndoX);
    QCOMPARE(ed.FigureType, before.FigureType);
}

// The decoding process fails (here a stand-in that ends at once): its message in an error
// box, no question, and the picture and the undo snapshot as they were.
void TestDrawingButtons::svgDecoderFailureKeepsPicture()
{
    const QByteArray realDecoder = qgetenv("ORVED_DECODE_HELPER");
    const QString fake = writeFile("fake-decoder", "#!/bin/sh\nexit 7\n");
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("ORVED_DECODE_HELPER", QFile::encodeName(fake));
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButtonStars, Qt::LeftButton);
    const EditorState before = ed;
    clickSvg(writeFile("square.svg", kSquare));
    qputenv("ORVED_DECODE_HELPER", realDecoder);
    QCOMPARE(m_ui->errors,
             QStringList{QStringLiteral("Не удалось прочитать рисунок: программа разбора завершилась с кодом 7")});
    QCOMPARE(m_ui->marginsProposed.size(), 0);
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.UndoX, before.UndoX);
}

void TestDrawingButtons::textImport_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("margin");
    QTest::newRow("Latin") << "LASER" << 8;
    QTest::newRow("Cyrillic, wide margin") << "Лазер" << 60;
}

void TestDrawingButtons::textImport()
{
    QFETCH(QString, text);
    QFETCH(int, margin);
    QTest::mouseClick(m_form->SpeedButton128, Qt::LeftButton);
    Editor& ed = m_form->editor();
    const Points beforeX = ed.PointX;
    const QFont font(QStringLiteral("DejaVu Sans"), kTextPointSize);
    m_ui->textAnswers = {TextChoice{text, font, margin}};
    QTest::mouseClick(m_form->SpeedButtonText, Qt::LeftButton);
    QVERIFY(m_ui->errors.isEmpty());
    Points x{}, y{};
    QCOMPARE(textToPicture(text, font, margin, x, y), DrawingProblem::None);
    QCOMPARE(ed.PointX, x);
    QCOMPARE(ed.PointY, y);
    QCOMPARE(int(*std::min_element(x.begin(), x.end())), margin);
    QCOMPARE(ed.UndoX, beforeX);
    QVERIFY(!m_form->SpeedButton128->isButtonDown());
    QVERIFY(m_form->SpeedButtonUndo->isEnabled());
    // Saving proposes the text as the name.
    QCOMPARE(QString::fromStdString(ed.SaveDialogFileName), text + ".ovp");
}

void TestDrawingButtons::textErrorsAndCancel()
{
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButtonUndo, Qt::LeftButton);
    const EditorState before = ed;
    m_ui->textAnswers = {std::nullopt};
    QTest::mouseClick(m_form->SpeedButtonText, Qt::LeftButton);
    m_ui->textAnswers = {TextChoice{QStringLiteral("  "), QFont(), 8}};
    QTest::mouseClick(m_form->SpeedButtonText, Qt::LeftButton);
    QCOMPARE(m_ui->errors, QStringList{"Введите текст."});
    QCOMPARE(ed.PointX, before.PointX);
    QVERIFY(!m_form->SpeedButtonUndo->isEnabled());
}

// The window keeps the last answers for the next question of the run: a second text starts
// from the first one's text, font and margin, and the SVG margin from the last margin.
void TestDrawingButtons::answersCarryToTheNextQuestion()
{
    QTest::mouseClick(m_form->SpeedButtonText, Qt::LeftButton);  // cancelled: nothing kept yet
    const QFont font(QStringLiteral("DejaVu Sans"), kTextPointSize);
    m_ui->textAnswers = {TextChoice{QStringLiteral("Ура"), font, 20}};
    QTest::mouseClick(m_form->SpeedButtonText, Qt::LeftButton);
    QTest::mouseClick(m_form->SpeedButtonText, Qt::LeftButton);
    QCOMPARE(m_ui->textsProposed.size(), 3);
    QCOMPARE(m_ui->textsProposed[0].text, QString());
    QCOMPARE(m_ui->textsProposed[0].margin, kDefaultMargin);
    QCOMPARE(m_ui->textsProposed[2].text, QStringLiteral("Ура"));
    QCOMPARE(m_ui->textsProposed[2].font, font);
    QCOMPARE(m_ui->textsProposed[2].margin, 20);
    clickSvg(writeFile("square.svg", kSquare), 30);
    clickSvg(writeFile("square.svg", kSquare), std::nullopt);
    QCOMPARE(m_ui->marginsProposed, (QList<int>{20, 30}));
}

void TestDrawingButtons::equalizeButton()
{
    Editor& ed = m_form->editor();
    QTest::mouseClick(m_form->SpeedButton128, Qt::LeftButton);
    QTest::mouseClick(m_form->SpeedButtonTreug, Qt::LeftButton);  // a polygon, crowded at its corners
    const Points beforeX = ed.PointX, beforeY = ed.PointY;
    QTest::mouseClick(m_form->SpeedButtonEqualize, Qt::LeftButton);
    Points x = beforeX, y = beforeY;
    equalizePoints(x, y);
    QVERIFY(x != beforeX || y != beforeY);
    QCOMPARE(ed.PointX, x);
    QCOMPARE(ed.PointY, y);
    QCOMPARE(ed.UndoX, beforeX);
    QCOMPARE(ed.FigureType, FigureKind::None);
    QVERIFY(m_form->SpeedButtonOffMade->isButtonDown());
    QVERIFY(!m_form->SpeedButton128->isButtonDown());
    QTest::mouseClick(m_form->SpeedButtonUndo, Qt::LeftButton);
    QCOMPARE(ed.PointX, beforeX);
}

// The preview shows at true size what OK gives; no text, no OK.
void TestDrawingButtons::textDialogPreview()
{
    DrawingDialog dialog(DrawingDialog::Kind::Text);
    const auto ok = [&] { return dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled(); };
    QVERIFY(!ok());
    QCOMPARE(dialog.status->text(), QStringLiteral("Введите текст."));
    dialog.textEdit->insert(QStringLiteral("Ура"));  // typed: key clicks know no Cyrillic
    QVERIFY(ok());
    // Five outlines apart (У; р and а with their holes): the joins round them are what the
    // picture adds.
    QVERIFY2(dialog.status->text().startsWith("Картинка отличается от рисунка:\n— 5 переходов между линиями"),
             qPrintable(dialog.status->text()));
    Points x{}, y{};
    QCOMPARE(textToPicture(QStringLiteral("Ура"), dialog.textFont(), kDefaultMargin, x, y), DrawingProblem::None);
    QCOMPARE(dialog.pictureX(), x);
    const QImage shown = dialog.preview->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(256, 256));
    QCOMPARE(shown.pixel(x[5], y[5]) & 0xFFFFFF, 0x00FF00u);
    QCOMPARE(shown.pixel(0, 0) & 0xFFFFFF, 0u);
    dialog.marginBox->setValue(50);
    QCOMPARE(int(*std::min_element(dialog.pictureX().begin(), dialog.pictureX().end())), 50);
    dialog.textEdit->clear();
    QVERIFY(!ok());
}

void TestDrawingButtons::svgDialogPreview()
{
    DrawingDialog dialog(DrawingDialog::Kind::Svg);
    QVERIFY(!dialog.textEdit);
    const DrawingStrokes drawing = svgDrawingStrokes(kSquare);
    QCOMPARE(drawing.problem, DrawingProblem::None);
    dialog.setMargin(20);
    dialog.setDrawing(drawing.strokes);
    QVERIFY(dialog.hasPicture());
    QVERIFY(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(int(*std::max_element(dialog.pictureX().begin(), dialog.pictureX().end())), 235);
    QCOMPARE(dialog.margin(), 20);
}

// A paste longer than the field takes loses its end, and the dialog says so.
void TestDrawingButtons::textDialogSaysWhatDidNotFit()
{
    DrawingDialog dialog(DrawingDialog::Kind::Text);
    dialog.textEdit->insert(QString(100000, QLatin1Char('A')));
    QCOMPARE(dialog.text().size(), kMaxTextLength);
    QVERIFY2(dialog.status->text().startsWith(
                 QStringLiteral("Текст не длиннее %1 знаков: остальное не вошло.").arg(kMaxTextLength)),
             qPrintable(dialog.status->text()));
    dialog.textEdit->setText(QStringLiteral("AB"));
    QVERIFY(!dialog.status->text().contains(QStringLiteral("не вошло")));
}

QTEST_MAIN(TestDrawingButtons)
#include "test_drawing_buttons.moc"
