// Area mode of the drawing surface, driven through the real main window: the double-click,
// the rubber band, the selection and the shift of the selected points.
#include <algorithm>

#include "editing/surface_fixture.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

// Each slot gets a fresh shown main window from init and loses it in cleanup, so no test sees the
// points, mode or undo history left by another.
class TestAreaMode : public QObject {
    Q_OBJECT
    std::unique_ptr<SurfaceFixture> f;

    // Every point at (200, 200), then area mode entered from far away.
    void startAreaModeAway()
    {
        f->ed().PointX.fill(200);
        f->ed().PointY.fill(200);
        // The double-click lands at point coordinates (250, 5), far from the 200s, so it selects
        // nothing and moves no point before the test places its own.
        f->mouse.doubleClick(px(250), px(5));
        QVERIFY(f->ed().AreaMode);
    }

    // The right button draws the rubber band; the arrow cursor during the press shows no shift has
    // begun.
    void drawRectangle(QPoint from, QPoint to)
    {
        f->mouse.press(Qt::RightButton, px(from.x()), px(from.y()));
        QCOMPARE(f->cursor(), Qt::ArrowCursor);
        f->mouse.move(px(to.x()), px(to.y()));
        QVERIFY(f->showsCurrentState());  // every rubber-band move redraws
        f->mouse.release(Qt::RightButton, px(to.x()), px(to.y()));
    }

    // Values are cast to uint8_t, so a coordinate outside 0..255 would wrap instead of being
    // rejected.
    void place(int index, int x, int y)
    {
        f->ed().PointX[index] = static_cast<uint8_t>(x);
        f->ed().PointY[index] = static_cast<uint8_t>(y);
    }

    QPoint point(int index) { return {f->ed().PointX[index], f->ed().PointY[index]}; }

private slots:
    void init() { f = std::make_unique<SurfaceFixture>(); }
    void cleanup() { f.reset(); }

    void doubleClickEntersAndLeavesAreaMode()
    {
        // At start every point and the rectangle lie at (127, 127).
        f->mouse.doubleClick(px(60), px(60));
        QVERIFY(f->ed().AreaMode);
        QCOMPARE(f->cursor(), Qt::SizeAllCursor);
        QVERIFY(
            std::all_of(f->ed().AreaSelected.begin(), f->ed().AreaSelected.end(), [](uint8_t v) { return v == 1; }));
        // The first press of the double-click still acts in point mode and changes this label; the
        // double-click event then switches the mode.
        QCOMPARE(f->form.LabelInsdel->text(), QString("501"));  // the first press acted in point mode
        QVERIFY(f->showsCurrentState());

        f->mouse.press(Qt::LeftButton, px(60), px(60));
        // The shift is (+10, -5), so every selected point moves from (127, 127) to (137, 122).
        f->mouse.move(px(70), px(55));
        QCOMPARE(point(0), QPoint(137, 122));
        QCOMPARE(point(255), QPoint(137, 122));
        QVERIFY(f->showsCurrentState());
        f->mouse.release(Qt::LeftButton, px(70), px(55));
        QCOMPARE(f->cursor(), Qt::SizeAllCursor);

        // The double-click must land on the moved points at (137, 122) to leave area mode.
        f->mouse.doubleClick(px(137), px(122));
        QVERIFY(!f->ed().AreaMode);
        QCOMPARE(f->form.LabelInsdel->text(), QString("1"));  // the second press acted in point mode
        QCOMPARE(f->cursor(), Qt::ArrowCursor);
        QCOMPARE(point(0), QPoint(137, 122));
        QVERIFY(f->showsCurrentState());
    }

    // Four drawing directions, all spanning x 40..60 and y 50..70.
    void rectangleDrawnEitherWaySelectsTheSamePoints_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("top-left to bottom-right") << QPoint(40, 50) << QPoint(60, 70);
        QTest::newRow("bottom-right to top-left") << QPoint(60, 70) << QPoint(40, 50);
        QTest::newRow("bottom-left to top-right") << QPoint(40, 70) << QPoint(60, 50);
        QTest::newRow("top-right to bottom-left") << QPoint(60, 50) << QPoint(40, 70);
    }
    void rectangleDrawnEitherWaySelectsTheSamePoints()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        startAreaModeAway();
        // Points on each edge count as inside; points one step outside any edge do not.
        const QList<QPair<QPoint, bool>> points = {
            {{50, 60}, true},  {{40, 60}, true},  {{60, 60}, true},  {{50, 50}, true},
            {{50, 70}, true},  {{40, 50}, true},  {{60, 70}, true},  {{39, 60}, false},
            {{61, 60}, false}, {{50, 49}, false}, {{50, 71}, false},
        };
        for (int i = 0; i < points.size(); ++i)
            place(i, points[i].first.x(), points[i].first.y());

        drawRectangle(from, to);
        // Until the rectangle is finished, its right and bottom hold the release point as drawn,
        // not yet ordered.
        QCOMPARE(QPoint(f->ed().AreaRight, f->ed().AreaBottom), to);
        // A left click outside the rectangle orders its corners so that left <= right and top <=
        // bottom.
        f->mouse.click(Qt::LeftButton, px(200), px(5));
        QCOMPARE(QRect(QPoint(f->ed().AreaLeft, f->ed().AreaTop), QPoint(f->ed().AreaRight, f->ed().AreaBottom)),
                 QRect(QPoint(40, 50), QPoint(60, 70)));
        for (int i = 0; i < points.size(); ++i) {
            const bool selected = f->ed().AreaSelected[i] == 1;
            if (selected != points[i].second)
                QFAIL(qPrintable(QString("point (%1, %2) selected: %3")
                                     .arg(points[i].first.x())
                                     .arg(points[i].first.y())
                                     .arg(selected)));
        }
        // The next index still holds a point at (200, 200) from startAreaModeAway, which must stay
        // unselected.
        QCOMPARE(int(f->ed().AreaSelected[points.size()]), 0);
    }

    void shiftStopsAtTheLeftEdgeAndComesBackAtOnce()
    {
        startAreaModeAway();
        place(0, 12, 105);
        place(1, 20, 110);
        place(2, 30, 105);  // outside
        drawRectangle({10, 100}, {20, 110});
        f->mouse.press(Qt::LeftButton, px(15), px(105));
        // The mouse moves -15, but the rectangle's left edge at 10 may only go to 0, so the shift
        // is cut to -10: points 12 and 20 end at 2 and 10.
        f->mouse.move(px(0), px(105));
        QCOMPARE(f->ed().AreaLeft, 0);
        QCOMPARE(f->ed().AreaRight, 10);
        QCOMPARE(point(0), QPoint(2, 105));
        QCOMPARE(point(1), QPoint(10, 110));
        QCOMPARE(point(2), QPoint(30, 105));
        QCOMPARE(f->cursor(), Qt::SizeAllCursor);
        QVERIFY(f->showsCurrentState());

        // Moves are taken from the last mouse position, not from the press, so going from 0 to 5
        // shifts by +5 at once without first making up the cut 5.
        f->mouse.move(px(5), px(105));
        QCOMPARE(f->ed().AreaLeft, 5);
        QCOMPARE(f->ed().AreaRight, 15);
        QCOMPARE(point(0), QPoint(7, 105));
        QCOMPARE(point(1), QPoint(15, 110));
    }

    void rectangleAtTheRightEdgeStillMovesLeft()
    {
        startAreaModeAway();
        place(0, 250, 105);
        drawRectangle({245, 100}, {255, 110});
        f->mouse.press(Qt::LeftButton, px(250), px(105));
        // 600 is a pixel beyond the surface; the rectangle's right edge already sits at 255, so
        // nothing moves.
        f->mouse.move(600, px(105));
        QCOMPARE(f->ed().AreaLeft, 245);
        QCOMPARE(f->ed().AreaRight, 255);
        QCOMPARE(point(0), QPoint(250, 105));

        // The numbers fit the earlier position counting as coordinate 255: 255 to 240 is -15,
        // taking left 245 to 230 and the point from 250 to 235.
        f->mouse.move(px(240), px(105));
        QCOMPARE(f->ed().AreaLeft, 230);
        QCOMPARE(f->ed().AreaRight, 240);
        QCOMPARE(point(0), QPoint(235, 105));
    }

    void diagonalMoveShiftsEachAxisAgainstItsOwnEdge()
    {
        startAreaModeAway();
        place(0, 5, 105);
        drawRectangle({0, 100}, {10, 110});
        f->mouse.press(Qt::LeftButton, px(5), px(105));
        // From x 5 to beyond the left side is -5, blocked at left 0; y goes +15, taking top 100 to
        // 115.
        f->mouse.move(-20, px(120));  // left is blocked, down is not
        QCOMPARE(QRect(QPoint(f->ed().AreaLeft, f->ed().AreaTop), QPoint(f->ed().AreaRight, f->ed().AreaBottom)),
                 QRect(QPoint(0, 115), QPoint(10, 125)));
        QCOMPARE(point(0), QPoint(5, 120));

        // The x move starts from 0, where the last move was held: +8 takes left 0 to 8; y 120 to
        // 100 is -20.
        f->mouse.move(px(8), px(100));
        QCOMPARE(QRect(QPoint(f->ed().AreaLeft, f->ed().AreaTop), QPoint(f->ed().AreaRight, f->ed().AreaBottom)),
                 QRect(QPoint(8, 95), QPoint(18, 105)));
        QCOMPARE(point(0), QPoint(13, 100));
        QVERIFY(f->showsCurrentState());
    }

    void undoAfterShiftRestoresThePictureOfThePress()
    {
        startAreaModeAway();
        place(0, 50, 50);
        drawRectangle({40, 40}, {60, 60});
        f->mouse.press(Qt::LeftButton, px(50), px(50));
        f->mouse.move(px(70), px(50));
        f->mouse.release(Qt::LeftButton, px(70), px(50));
        QCOMPARE(point(0), QPoint(70, 50));

        // Undo brings back the points as they were at the press, but not the rectangle, which
        // keeps its shifted place 40..60 plus 20.
        QTest::mouseClick(f->form.SpeedButtonUndo, Qt::LeftButton);
        QCOMPARE(point(0), QPoint(50, 50));
        QCOMPARE(f->ed().AreaLeft, 60);  // the rectangle stays where it was moved
        QCOMPARE(f->ed().AreaRight, 80);
        QVERIFY(f->showsCurrentState());
    }
};

QTEST_MAIN(TestAreaMode)
#include "test_area_mode.moc"
