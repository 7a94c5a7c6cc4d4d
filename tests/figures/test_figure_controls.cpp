// The figure controls on the real window: button presets that regenerate the previous
// figure, the size lock, snapshots with no figure selected, the 128 and mirror buttons,
// and scroll bars moved by the user regenerating on every step.
#include <QCheckBox>
#include <QTest>

#include "common/main_window.h"
#include "common/user_input.h"
#include "figure_fixture.h"
#include "shell/base_form.h"
#include "shell/widgets/label.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

namespace {

QPoint point(const Picture& p, int i)
{
    return {p.x[i], p.y[i]};
}

QPoint point(const EditorState& s, int i)
{
    return {s.PointX[i], s.PointY[i]};
}

bool allAt(const Picture& p, QPoint where)
{
    for (int i = 0; i < 256; ++i)
        if (point(p, i) != where)
            return false;
    return true;
}

void click(SpeedButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class TestFigureControls : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void presetsRegeneratePreviousFigure();
    void presetsWithNoFigureKeepUndo();
    void circleButtonTwiceGeneratesOnce();
    void lockedSizesGenerateTwice();
    void unlockedSizeGeneratesOnce();
    void changeWithNoFigureOnlySnapshots();
    void button128SwitchesArcAndFullCurve();
    void mirrorButtonRegeneratesMirrored();
    void draggedThumbRegeneratesLive();
    void normalisationEndsGeneration();

private:
    // Forgets what was drawn so far.
    void startRecording() { m_recorder->drawn.clear(); }

    std::unique_ptr<MainWindow<>> m_window;
    TBaseForm* m_form = nullptr;
    std::unique_ptr<DrawRecorder> m_recorder;
};

void TestFigureControls::init()
{
    m_window = std::make_unique<MainWindow<>>();
    m_form = &m_window->form;
    QVERIFY(m_window->show());
    m_recorder = std::make_unique<DrawRecorder>(m_form->editor(), m_form);
    m_form->editor().host = m_recorder.get();
}

void TestFigureControls::cleanup()
{
    m_window.reset();
    m_form = nullptr;
    m_recorder.reset();
}

void TestFigureControls::presetsRegeneratePreviousFigure()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButtonTreug);
    moveAsUser(f.ScrollBarOption, 120);
    QCOMPARE(f.LabelOption->text(), QStringLiteral("120"));
    QCOMPARE(f.ScrollBarMode->value(), 4);
    startRecording();

    click(f.SpeedButtonCucle);

    // The option preset regenerated the square at 0 degrees, the mode preset a one-corner
    // polygon, and then came the circle.
    const auto& drawn = m_recorder->drawn;
    QVERIFY(drawn.size() >= 3);
    QCOMPARE(point(drawn[0], 0), QPoint(127, 227));
    QCOMPARE(point(drawn[0], 16), QPoint(227, 127));
    QVERIFY(allAt(drawn[1], QPoint(127, 227)));
    QCOMPARE(point(drawn.back(), 0), QPoint(133, 227));
    QCOMPARE(point(drawn.back(), 58), QPoint(227, 127));
    QCOMPARE(point(f.editor(), 58), QPoint(227, 127));
    QVERIFY(f.SpeedButtonCucle->isButtonDown());
    QVERIFY(!f.SpeedButtonTreug->isButtonDown());
    QCOMPARE(f.LabelOption->text(), QStringLiteral("1"));
    QCOMPARE(f.LabelMode->text(), QStringLiteral("1"));
    QCOMPARE(f.ScrollBarOption->value(), 1);
    QCOMPARE(f.ScrollBarMode->value(), 1);

    // Each run took the snapshot: undo restores the one-corner polygon.
    click(f.SpeedButtonUndo);
    QVERIFY(allAt(pictureOf(f.editor()), QPoint(127, 227)));
    QVERIFY(!f.SpeedButtonUndo->isEnabled());
}

void TestFigureControls::presetsWithNoFigureKeepUndo()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButtonStars);
    click(f.SpeedButtonOffMade);
    const Picture star = pictureOf(f.editor());
    startRecording();

    click(f.SpeedButtonCucle);

    // The presets only snapshotted the star: undo brings back the picture before the click.
    QCOMPARE(point(f.editor(), 0), QPoint(133, 227));
    click(f.SpeedButtonUndo);
    QVERIFY(pictureOf(f.editor()) == star);
}

void TestFigureControls::circleButtonTwiceGeneratesOnce()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButtonCucle);
    const Picture circle = pictureOf(f.editor());
    QCOMPARE(point(circle, 0), QPoint(133, 227));
    startRecording();

    click(f.SpeedButtonCucle);

    // Option and mode already hold the presets: no intermediate run.
    QVERIFY(m_recorder->drawn == std::vector<Picture>{circle});
    QVERIFY(f.SpeedButtonCucle->isButtonDown());
}

void TestFigureControls::lockedSizesGenerateTwice()
{
    TBaseForm& f = *m_form;
    QVERIFY(f.CheckBoxSizeTogeze->isChecked());
    click(f.SpeedButtonCucle);
    f.ScrollBarGorzFigura->setFocus();
    startRecording();

    // Page Up moves down by the large step of 20.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(f.ScrollBarGorzFigura, Qt::Key_PageUp);

    QCOMPARE(f.ScrollBarGorzFigura->value(), 80);
    QCOMPARE(f.ScrollBarVertFigura->value(), 80);
    QCOMPARE(f.LabelSizeX->text(), QStringLiteral("80"));
    QCOMPARE(f.LabelSizeY->text(), QStringLiteral("80"));
    // Both sizes took effect: 90 degrees is 40 right of the centre, 0 degrees 40 below.
    QCOMPARE(point(f.editor(), 58), QPoint(167, 127));
    QCOMPARE(point(f.editor(), 0).y(), 167);
    // The last step ran the figure twice with the same sizes.
    const auto& drawn = m_recorder->drawn;
    QVERIFY(drawn.size() >= 2);
    QVERIFY(drawn[drawn.size() - 2] == drawn.back());

    // The second run's snapshot already holds the new figure.
    const Picture now = pictureOf(f.editor());
    click(f.SpeedButtonUndo);
    QVERIFY(pictureOf(f.editor()) == now);
    QVERIFY(!f.SpeedButtonUndo->isEnabled());
}

void TestFigureControls::unlockedSizeGeneratesOnce()
{
    TBaseForm& f = *m_form;
    QTest::mouseClick(f.CheckBoxSizeTogeze, Qt::LeftButton);
    QVERIFY(!f.CheckBoxSizeTogeze->isChecked());
    click(f.SpeedButtonCucle);
    const Picture before = pictureOf(f.editor());

    f.ScrollBarVertFigura->setFocus();
    QTest::keyClick(f.ScrollBarVertFigura, Qt::Key_Up);

    QCOMPARE(f.ScrollBarVertFigura->value(), 199);
    QCOMPARE(f.ScrollBarGorzFigura->value(), 200);
    QCOMPARE(f.LabelSizeY->text(), QStringLiteral("199"));
    QCOMPARE(f.LabelSizeX->text(), QStringLiteral("200"));
    QVERIFY(!(pictureOf(f.editor()) == before));
    click(f.SpeedButtonUndo);
    QVERIFY(pictureOf(f.editor()) == before);
}

void TestFigureControls::changeWithNoFigureOnlySnapshots()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButtonStars);
    click(f.SpeedButtonOffMade);
    click(f.SpeedButtonUndo);  // the star's snapshot: back to the start picture, button spent
    const Picture start = pictureOf(f.editor());
    QVERIFY(!f.SpeedButtonUndo->isEnabled());
    startRecording();

    f.ScrollBarMode->setFocus();
    QTest::keyClick(f.ScrollBarMode, Qt::Key_Down);

    QCOMPARE(f.LabelMode->text(), QStringLiteral("6"));
    QCOMPARE(f.LabelStatus->text(), QStringLiteral(" "));
    QVERIFY(pictureOf(f.editor()) == start);
    QVERIFY(m_recorder->drawn.empty());
    QVERIFY(f.SpeedButtonUndo->isEnabled());
}

void TestFigureControls::button128SwitchesArcAndFullCurve()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButtonCucle);

    click(f.SpeedButton128);
    QVERIFY(f.SpeedButton128->isButtonDown());
    QVERIFY(f.editor().SpeedButton128Down);
    // The arc from 2 to 129 degrees, traced back.
    QCOMPARE(point(f.editor(), 0), QPoint(131, 227));
    QCOMPARE(point(f.editor(), 127), QPoint(205, 66));
    QCOMPARE(point(f.editor(), 128), QPoint(205, 66));
    QCOMPARE(point(f.editor(), 255), QPoint(131, 227));

    click(f.SpeedButton128);
    QVERIFY(!f.SpeedButton128->isButtonDown());
    QCOMPARE(point(f.editor(), 0), QPoint(133, 227));
    QCOMPARE(point(f.editor(), 128), QPoint(103, 32));  // a = 195, vertical angle 196
    QCOMPARE(point(f.editor(), 255), QPoint(129, 227));
}

void TestFigureControls::mirrorButtonRegeneratesMirrored()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButton128);
    click(f.SpeedButtonCucle);
    click(f.SpeedButtonMirrGor);
    QVERIFY(f.editor().SpeedButtonMirrGorDown);
    QCOMPARE(point(f.editor(), 128), QPoint(255 - 205, 66));
    click(f.SpeedButtonmirrVert);
    QCOMPARE(point(f.editor(), 255), QPoint(255 - 131, 255 - 227));
    click(f.SpeedButtonMirrGor);
    QVERIFY(!f.editor().SpeedButtonMirrGorDown);
    QCOMPARE(point(f.editor(), 255), QPoint(131, 255 - 227));
}

void TestFigureControls::draggedThumbRegeneratesLive()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButtonLines);
    QCOMPARE(point(f.editor(), 0), QPoint(0, 243));
    ScrollBar* bar = f.ScrollBarOption;
    bar->setSliderDown(true);
    for (int y : {200, 150, 37}) {
        bar->setSliderPosition(y);
        // While the thumb is still held, the line already follows it.
        QCOMPARE(point(f.editor(), 100), QPoint(100, y));
        QCOMPARE(f.LabelOption->text(), QString::number(y));
    }
    bar->setSliderDown(false);
    QCOMPARE(f.editor().ScrollBarOption.Position, 37);
}

void TestFigureControls::normalisationEndsGeneration()
{
    TBaseForm& f = *m_form;
    click(f.SpeedButton128);
    click(f.SpeedButtonLines);
    f.ScrollBarHalf128->setFocus();
    QTest::keyClick(f.ScrollBarHalf128, Qt::Key_Down);
    QCOMPARE(f.editor().ScrollBarHalf128.Position, 1);

    click(f.SpeedButtonNormalizacia);

    // With the 128 button down the offset has no effect; afterwards both halves are free.
    QCOMPARE(point(f.editor(), 255), QPoint(0, 243));
    QVERIFY(!f.SpeedButton128->isButtonDown());
    QVERIFY(f.SpeedButtonOffMade->isButtonDown());
    QVERIFY(!f.SpeedButtonLines->isButtonDown());
    const Picture normalised = pictureOf(f.editor());
    f.ScrollBarOption->setFocus();
    QTest::keyClick(f.ScrollBarOption, Qt::Key_Up);
    QVERIFY(pictureOf(f.editor()) == normalised);
}

QTEST_MAIN(TestFigureControls)
#include "test_figure_controls.moc"
