// The thin widget layer: speed-button groups, scroll bars that report only the user's
// changes, and the colour list.
#include <QSignalSpy>
#include <QTest>

#include "shell/widgets/color_box.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"

using namespace orved;

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void exclusiveGroup();
    void loneButtonThatMayBeUp();
    void plainButtonDoesNotStayDown();
    void scrollBarReportsOnlyUserChanges();
    void colorListOrder();
    void systemColourFollowsPalette();
};

void TestWidgets::exclusiveGroup()
{
    QWidget parent;
    // a, b and c share group 33; other sits alone in group 5 and may be up, so its state shows
    // whether group 33 leaks into other groups.
    SpeedButton a(&parent), b(&parent), c(&parent), other(&parent);
    for (SpeedButton* s : {&a, &b, &c})
        s->setGroupIndex(33);
    other.setGroupIndex(5);
    other.setAllowAllUp(true);
    other.setButtonDown(true);
    QSignalSpy clickedB(&b, &SpeedButton::clicked);

    // Setting the state from code moves the button but emits no clicked.
    a.setButtonDown(true);  // from code: no click
    QVERIFY(a.isButtonDown());
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(clickedB.count(), 1);
    QVERIFY(b.isButtonDown());
    QVERIFY(!a.isButtonDown());
    QVERIFY(other.isButtonDown());  // another group is untouched

    QTest::mouseClick(&b, Qt::LeftButton);  // the down button stays down, the click runs
    QCOMPARE(clickedB.count(), 2);
    QVERIFY(b.isButtonDown());

    // Pressing c from code pushes b up without a click, so the count stays at 2.
    c.setButtonDown(true);
    QVERIFY(!b.isButtonDown());
    QCOMPARE(clickedB.count(), 2);
}

void TestWidgets::loneButtonThatMayBeUp()
{
    QWidget parent;
    // A lone button in a group that may be all up toggles on each click.
    SpeedButton web(&parent);
    web.setGroupIndex(2);
    web.setAllowAllUp(true);
    web.setButtonDown(true);
    QList<bool> stateAtClick;
    connect(&web, &SpeedButton::clicked, [&] { stateAtClick << web.isButtonDown(); });
    QTest::mouseClick(&web, Qt::LeftButton);
    // Starting down, the first click takes it up and the second puts it back down, which the
    // handler records as false, then true.
    QTest::mouseClick(&web, Qt::LeftButton);
    // The button has already changed when its click handler runs.
    QCOMPARE(stateAtClick, (QList<bool>{false, true}));
}

void TestWidgets::plainButtonDoesNotStayDown()
{
    // With no group index the button never latches, and once disabled it ignores clicks.
    SpeedButton undo;
    QSignalSpy clicked(&undo, &SpeedButton::clicked);
    QTest::mouseClick(&undo, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!undo.isButtonDown());
    undo.setEnabled(false);
    QTest::mouseClick(&undo, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestWidgets::scrollBarReportsOnlyUserChanges()
{
    ScrollBar bar;
    // The state reads as minimum 20, maximum 250, position 200, single step 1, page step 20.
    bar.setFromState({20, 250, 200, 1, 20});
    QCOMPARE(bar.minimum(), 20);
    QCOMPARE(bar.maximum(), 250);
    QCOMPARE(bar.value(), 200);
    QCOMPARE(bar.pageStep(), 20);
    QSignalSpy user(&bar, &ScrollBar::positionChangedByUser);
    // A change from code moves the bar but emits nothing.
    bar.showPosition(80);
    QCOMPARE(bar.value(), 80);
    QCOMPARE(user.count(), 0);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    // Only the two user actions count: 80 plus one step gives 81, and 81 minus the page of 20
    // gives 61.
    QCOMPARE(user.count(), 2);
    QCOMPARE(user.at(0).at(0).toInt(), 81);
    QCOMPARE(user.at(1).at(0).toInt(), 61);
    // The arrow keys move the way they point.
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(bar.value(), 62);
    QTest::keyClick(&bar, Qt::Key_Left);
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(bar.value(), 60);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    QCOMPARE(bar.value(), 80);
    // Every key press counts as a user change: Right 62, Left twice 60, PageDown 80, so 2 + 4 = 6
    // signals.
    QCOMPARE(user.count(), 6);
}

void TestWidgets::colorListOrder()
{
    ColorBox box;
    // 16 standard colours, then 4 more, then 27 system colours, with the system flag set from
    // index 20 on.
    QCOMPARE(box.count(), 16 + 4 + 27);
    QCOMPARE(box.currentText(), QStringLiteral("Black"));
    QCOMPARE(box.itemText(15), QStringLiteral("White"));
    QCOMPARE(box.itemText(10), QStringLiteral("Lime"));
    QCOMPARE(ColorBox::choices().at(10).rgb, QRgb(0x00FF00));
    QCOMPARE(box.itemText(16), QStringLiteral("Money Green"));
    QCOMPARE(box.itemText(19), QStringLiteral("Medium Gray"));
    for (int i = 0; i < box.count(); ++i) {
        QVERIFY(!box.itemIcon(i).isNull());
        QCOMPARE(ColorBox::choices().at(i).system, i >= 20);
    }
}

void TestWidgets::systemColourFollowsPalette()
{
    ColorBox box;
    // An index of 20 or more makes Button Face a system entry, which follows the palette.
    const int face = box.indexOfName(QStringLiteral("Button Face"));
    QVERIFY(face >= 20);
    box.setCurrentIndex(face);
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(pal);
    // The colour is read from the palette as it is now, so each palette change shows up without
    // choosing the entry again.
    QCOMPARE(box.selectedColor(), QColor(0x12, 0x34, 0x56));
    pal.setColor(QPalette::Button, QColor(0x65, 0x43, 0x21));
    QApplication::setPalette(pal);
    QCOMPARE(box.selectedColor(), QColor(0x65, 0x43, 0x21));
}

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
