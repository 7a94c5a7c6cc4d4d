// The main window as the user first sees it: every control in place with its texts and
// states, the focus order, the caption, the grid and colour controls, and undo.
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

#include "common/main_window.h"
#include "model/undo.h"
#include "shell/base_form.h"
#include "shell/widgets/color_box.h"
#include "shell/widgets/label.h"
#include "shell/widgets/paint_box.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"

using namespace orved;

class TestBaseForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlPlaces_data();
    void controlPlaces();
    void startStates();
    void scrollBarSettings_data();
    void scrollBarSettings();
    void hiddenControlsAndHints();
    void tabOrder();
    void captionAndMaximised();
    void gridButton();
    void previewColour();
    void undoTwice();

private:
    // child looks a control up by object name among all the form's descendants and stops the whole
    // run with qFatal when none is found, so a renamed control fails at once instead of crashing
    // later on a null pointer; a control of another class than T also counts as missing, since
    // findChild filters by type.
    template <typename T = QWidget>
    T* child(const char* name)
    {
        T* w = m_form->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Owns the window for one test function; m_form points into it and is only valid between init
    // and cleanup.
    std::unique_ptr<testing::MainWindow<>> m_window;
    TBaseForm* m_form = nullptr;
};

void TestBaseForm::init()
{
    // The autosave timer is part of what the start-up state must show.
    m_window = std::make_unique<testing::MainWindow<>>(testing::Autosave::Running);
    // m_form borrows the window's form member, so it lives exactly as long as m_window.
    m_form = &m_window->form;
}

void TestBaseForm::cleanup()
{
    // The window goes first and the pointer is cleared after, so no test can reach a freed form
    // through a stale m_form.
    m_window.reset();
    m_form = nullptr;
}

void TestBaseForm::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // width and height 0: sized to the text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    // Each data row is named after its control, so a failure names the control; text and hint
    // default to empty, and the test then demands that the widget's text and tooltip be empty too.
    auto row = [](const char* name, QRect r, const QString& text = {}, const QString& hint = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << r << text << hint;
    };
    row("SpeedButtonLoadPicture", {10, 0, 23, 22}, {}, "Вставить картинку для копирования");
    row("SpeedButtonOpenPic", {32, 0, 23, 22}, {}, "Открыть файл лазерной картинки");
    row("SpeedButtonSavePic", {56, 0, 23, 22}, {}, "Сохранить файл лазерной картинки под другим именем");
    row("SpeedButtonUndo", {104, 8, 23, 22}, {}, "вернуть прежнюю картинку");
    row("LabelPoint", {152, 8, 0, 0}, "LabelPoint");
    row("LabelPosX", {224, 8, 0, 0}, "LabelPosX");
    row("LabelPosY", {280, 8, 0, 0}, "LabelPosY");
    row("SpeedButtonInsertPoint", {352, 0, 23, 22}, {}, "Вставить точку");
    row("SpeedButtonDeletePoint", {377, 0, 23, 22}, {}, "Удалить точку");
    row("LabelInsdel", {408, 4, 0, 0}, "no");
    row("SpeedButtonPicVisible", {472, 0, 23, 22}, {}, "On\\Off картинку");
    row("SpeedButtonWeb", {496, 0, 23, 22}, {}, "On\\Off сетку");
    row("CheckBoxDir", {560, 3, 97, 17}, "направление");
    row("ColorBoxShapeView", {680, 0, 41, 22});
    row("SpeedButtonAbout", {749, 0, 23, 22}, {}, "О программе");
    row("PaintBoxDraw", {8, 32, 512, 512});
    // The rows after GroupBoxMade up to GroupBox1 are its children, and pos() is relative to the
    // parent, so their coordinates count from the group box, not from the form.
    row("GroupBoxMade", {528, 291, 257, 165});
    row("SpeedButtonOffMade", {16, 24, 23, 22}, {}, "Отключить создание");
    // Hints are compared exactly, so the double space here and the trailing spaces on the two line
    // hints are part of what is checked.
    row("SpeedButtonCucle", {40, 24, 23, 22}, {}, "Создать фигуру  круг");
    row("SpeedButtonTreug", {64, 24, 23, 22}, {}, "Создать фигуру  многоугольник");
    row("SpeedButtonLines", {88, 24, 23, 22}, {}, "Создать горизонтальную линию ");
    row("SpeedButtonLinesVert", {112, 24, 23, 22}, {}, "Создать вертикальную линию ");
    row("SpeedButtonPoints", {136, 24, 23, 22}, {}, "Все точки в центре");
    row("SpeedButtonStars", {160, 24, 23, 22}, {}, "Создать звезду");
    row("Label13", {9, 55, 0, 0}, "П");
    row("CheckBoxSizeTogeze", {5, 62, 17, 17}, "");
    row("LabelT1", {11, 74, 0, 0}, "L");
    row("ScrollBarGorzFigura", {24, 52, 137, 16});
    row("LabelVertFiru", {167, 55, 0, 0}, "Размер  X  ");
    row("LabelSizeX", {225, 54, 0, 0}, "200");
    row("ScrollBarVertFigura", {24, 72, 137, 16});
    row("LabelGorFigu", {167, 75, 0, 0}, "Размер Y ");
    row("LabelSizeY", {225, 74, 0, 0}, "200");
    row("ScrollBarOption", {24, 92, 137, 16}, {}, "Опция создаваемого объекта");
    row("LabelSdvig", {168, 95, 0, 0}, "Позиция");
    row("LabelOption", {225, 95, 0, 0}, "120");
    row("ScrollBarMode", {24, 112, 137, 16}, {}, "Опция создаваемого объекта");
    row("LabelCorn", {169, 115, 0, 0}, "Опция");
    row("LabelMode", {228, 116, 0, 0}, "5");
    row("LabelStatus", {24, 136, 0, 0}, "LabelStatus");
    row("ScrollBarSizeIn", {168, 136, 66, 16});
    row("LabelSizeInL", {151, 139, 0, 0}, "Размер внутренний");
    row("LabelSizeIn", {233, 131, 0, 0}, "200");
    // The rows after GroupBox1 are its children, placed relative to it in the same way.
    row("GroupBox1", {528, 463, 129, 82});
    row("LabelPen2", {12, 16, 0, 0}, " части точек 128-255 ");
    // The second-half buttons show no tooltip; hiddenControlsAndHints checks where
    // SpeedButton128's hint is kept instead.
    row("SpeedButtonmirrVert", {16, 32, 23, 22});
    row("SpeedButtonMirrGor", {40, 32, 23, 22});
    row("SpeedButton128", {64, 32, 23, 22}, "128");
    row("SpeedButtonNormalizacia", {88, 32, 23, 22});
    row("ScrollBarHalf128", {16, 58, 95, 16});
}

void TestBaseForm::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    // findChild searches recursively, which is how controls inside either group box are found by
    // name alone.
    QWidget* w = m_form->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->pos(), geometry.topLeft());
    // A width of 0 in the data marks a label sized to its text, so its size must equal its own
    // sizeHint rather than a fixed rectangle.
    if (geometry.width() > 0)
        QCOMPARE(w->size(), geometry.size());
    else
        QCOMPARE(w->size(), w->sizeHint());  // sized to its text
    // Only labels and buttons have their text checked; a group box is matched only to skip that
    // check, and scroll bars, the paint box and the colour box have no text to compare.
    if (auto* label = qobject_cast<QLabel*>(w))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(button->text(), text);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        Q_UNUSED(group);
    // The tooltip is compared for every control, so a row with no hint demands that the control
    // have none.
    QCOMPARE(w->toolTip(), hint);
}

void TestBaseForm::startStates()
{
    auto down = [&](const char* name) { return child<SpeedButton>(name)->isButtonDown(); };
    QVERIFY(down("SpeedButtonWeb"));
    QVERIFY(!down("SpeedButtonPicVisible"));
    QVERIFY(down("SpeedButtonOffMade"));
    // All nine figure and second-half buttons start up; only the grid and the off-made buttons
    // start down.
    for (const char* up :
         {"SpeedButtonCucle", "SpeedButtonTreug", "SpeedButtonLines", "SpeedButtonLinesVert", "SpeedButtonPoints",
          "SpeedButtonStars", "SpeedButton128", "SpeedButtonMirrGor", "SpeedButtonmirrVert"})
        QVERIFY2(!down(up), up);
    QVERIFY(child("SpeedButtonUndo")->isEnabled());
    QVERIFY(child<QCheckBox>("CheckBoxDir")->isChecked());
    QVERIFY(child<QCheckBox>("CheckBoxSizeTogeze")->isChecked());
    QCOMPARE(child<QCheckBox>("CheckBoxSizeTogeze")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child<ColorBox>("ColorBoxShapeView")->currentText(), QStringLiteral("Black"));
    // SpeedButtonCucle sits in group 33 with allowAllUp off, while SpeedButton128 allows all up.
    QCOMPARE(child<SpeedButton>("SpeedButtonCucle")->groupIndex(), 33);
    QVERIFY(!child<SpeedButton>("SpeedButtonCucle")->allowAllUp());
    QVERIFY(child<SpeedButton>("SpeedButton128")->allowAllUp());
    QVERIFY(child<SpeedButton>("SpeedButtonOpenPic")->isFlat());
    QVERIFY(!child<SpeedButton>("SpeedButtonCucle")->isFlat());
    QCOMPARE(child("SpeedButtonOpenPic")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child("ScrollBarHalf128")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(child("PaintBoxDraw")->cursor().shape(), Qt::ArrowCursor);  // the default cursor

    // Every point and its undo copy start at 127, the middle of the 0..255 byte range, while
    // ShownX starts at 0.
    const Editor& ed = m_form->editor();
    for (int i = 0; i < kPointCount; ++i) {
        QCOMPARE(ed.PointX[i], uint8_t(127));
        QCOMPARE(ed.PointY[i], uint8_t(127));
        QCOMPARE(ed.UndoX[i], uint8_t(127));
        QCOMPARE(ed.ShownX[i], uint8_t(0));
    }
    for (uint8_t b : ed.FileImage)
        QCOMPARE(b, uint8_t(127));
    QCOMPARE(ed.HitPoint, 1000);
    QCOMPARE(ed.CurrentPoint, 500);
    QCOMPARE(ed.FigureType, FigureKind::None);
    QCOMPARE(ed.SaveDialogFileName, std::string("Pic001"));
    // The timer is found by name and runs only because init asked for Autosave::Running; 10000 ms
    // is ten seconds.
    QVERIFY(m_form->findChild<QTimer*>("TimerAvtoSave")->isActive());
    QCOMPARE(m_form->findChild<QTimer*>("TimerAvtoSave")->interval(), 10000);
}

void TestBaseForm::scrollBarSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("largeStep");
    QTest::newRow("size X") << "ScrollBarGorzFigura" << 20 << 250 << 200 << 20;
    QTest::newRow("size Y") << "ScrollBarVertFigura" << 20 << 250 << 200 << 20;
    QTest::newRow("option") << "ScrollBarOption" << 1 << 254 << 120 << 10;
    QTest::newRow("mode") << "ScrollBarMode" << 1 << 12 << 5 << 10;
    QTest::newRow("inner size") << "ScrollBarSizeIn" << 1 << 200 << 10 << 1;
    // The only range that goes below zero, starting in its middle at 0.
    QTest::newRow("offset") << "ScrollBarHalf128" << -10 << 10 << 0 << 1;
}

void TestBaseForm::scrollBarSettings()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(int, largeStep);
    auto* bar = m_form->findChild<ScrollBar*>(name);
    QVERIFY(bar);
    // Every one of these bars is horizontal and moves by 1 on a single step; only the page step
    // differs.
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), position);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), largeStep);
}

void TestBaseForm::hiddenControlsAndHints()
{
    // The form must be shown first: isVisible is false for any widget whose window is hidden, so
    // without show the check would pass for every control.
    m_form->show();
    for (const char* hidden : {"ScrollBarSizeIn", "LabelSizeInL", "LabelSizeIn"})
        QVERIFY2(!child(hidden)->isVisible(), hidden);
    // The second-half group keeps its hints to itself.
    for (const char* quiet : {"SpeedButtonmirrVert", "SpeedButtonMirrGor", "SpeedButton128", "SpeedButtonNormalizacia"})
        QVERIFY2(child(quiet)->toolTip().isEmpty(), quiet);
    // SpeedButton128 keeps its hint in a dynamic property named hint instead of its tooltip.
    QCOMPARE(child("SpeedButton128")->property("hint").toString(),
             QStringLiteral("On\\Off повторения второй половины фигуры"));
}

void TestBaseForm::tabOrder()
{
    m_form->show();
    m_form->activateWindow();
    // Tab only moves focus within an active window, so the test waits for activation before
    // pressing keys.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // The order ends where it began, which checks that the chain wraps round to the first bar.
    const QStringList order = {"ScrollBarGorzFigura", "ScrollBarVertFigura", "CheckBoxSizeTogeze",
                               "ScrollBarOption",     "ScrollBarMode",       "ScrollBarHalf128",
                               "ColorBoxShapeView",   "CheckBoxDir",         "ScrollBarGorzFigura"};
    child(order.first().toLatin1().constData())->setFocus();
    for (int i = 1; i < order.size(); ++i) {
        // Each Tab goes to whatever holds focus now, so one wrong step makes every following
        // comparison fail too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
    }
}

void TestBaseForm::captionAndMaximised()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral(" Редактор картинок для лазера  [no FileLaser]  [no Picture] "));
    m_form->showMaximized();
    QVERIFY(m_form->windowState() & Qt::WindowMaximized);
    // A name change without a redraw shows at the next redraw.
    m_form->editor().TitleFile = " [x.ovp]";
    QCOMPARE(m_form->windowTitle(), QStringLiteral(" Редактор картинок для лазера  [no FileLaser]  [no Picture] "));
    // FormPaint rebuilds the caption from TitleFile; note the spacing changes with it, since the
    // new name replaces the placeholder and the space before the next bracket.
    m_form->FormPaint();
    QCOMPARE(m_form->windowTitle(), QStringLiteral(" Редактор картинок для лазера  [x.ovp] [no Picture] "));
}

void TestBaseForm::gridButton()
{
    m_form->show();
    // Reads one pixel of the draw surface with alpha masked off; mid grey 0x808080 there means the
    // grid is drawn.
    const auto gridPixel = [&] { return m_form->surfaces().draw.pixel(100, 16) & 0xFFFFFF; };
    QCOMPARE(gridPixel(), QRgb(0x808080));
    // The first click lifts the button and clears SpeedButtonWebDown, the second puts the grid
    // back.
    QTest::mouseClick(child("SpeedButtonWeb"), Qt::LeftButton);
    QVERIFY(!m_form->editor().SpeedButtonWebDown);
    QVERIFY(gridPixel() != 0x808080);
    QTest::mouseClick(child("SpeedButtonWeb"), Qt::LeftButton);
    QCOMPARE(gridPixel(), QRgb(0x808080));
}

void TestBaseForm::previewColour()
{
    auto* box = child<ColorBox>("ColorBoxShapeView");
    const auto choose = [&](const char* name) {
        box->setCurrentIndex(box->indexOfName(QString::fromLatin1(name)));
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice,
        // so the test emits it itself to run the form's handler.
        emit box->activated(box->currentIndex());
        return previewPixel(m_form->surfaces(), 10, 10);
    };
    QCOMPARE(choose("Navy"), QRgb(0x000080));
    QCOMPARE(choose("Lime"), QRgb(0x000000));  // lime would hide the path
    QCOMPARE(box->currentText(), QStringLiteral("Lime"));
    QCOMPARE(choose("Cream"), QRgb(0xFFFBF0));
    // All points start at 127,127, so the preview's centre pixel shows the path's colour whatever
    // background was chosen.
    QCOMPARE(previewPixel(m_form->surfaces(), 127, 127), QRgb(0x00FF00));
}

void TestBaseForm::undoTwice()
{
    Editor& ed = m_form->editor();
    auto* undo = child<SpeedButton>("SpeedButtonUndo");
    QVERIFY(undo->isEnabled());
    // An edit: snapshot, then change.
    ToUndo(ed);
    ed.PointX[5] = 10;
    ed.PointY[5] = 20;
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(ed.PointX[5], uint8_t(127));
    QCOMPARE(ed.PointY[5], uint8_t(127));
    // One undo uses up the snapshot and disables the button.
    QVERIFY(!undo->isEnabled());
    // The snapshot was copied back, not exchanged: it still holds the restored picture.
    QCOMPARE(ed.UndoX[5], uint8_t(127));
    // A second click on the disabled button changes nothing.
    ed.PointX[5] = 33;
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(ed.PointX[5], uint8_t(33));
}

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(TestBaseForm)
#include "test_base_form.moc"
