// Point mode of the drawing surface, driven through the real main window: conversion of
// pixels, read-out, hover, choosing and dragging points, redraws, insert and delete buttons.
#include <QCheckBox>

#include "editing/surface_fixture.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Every point at (200, 200) except those given.
void placeAway(Editor& ed)
{
    // Moves every point out of the way; a test then places the few it needs.
    ed.PointX.fill(200);
    ed.PointY.fill(200);
}

}  // namespace

class TestSurfaceMouse : public QObject {
    Q_OBJECT
    std::unique_ptr<SurfaceFixture> f;

private slots:
    // Qt calls init and cleanup around each test function and each data row, so each starts with a
    // fresh window and editor.
    void init() { f = std::make_unique<SurfaceFixture>(); }
    void cleanup() { f.reset(); }

    void dragFollowsConvertedPosition_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("pointX");
        QTest::addColumn<int>("pointY");
        // Pixels map to coordinates by halving and clamping to 0..255: -1 gives 0, 510 gives 255,
        // 509 gives 254, 301 gives 150.
        QTest::newRow("-100, 600") << -100 << 600 << 0 << 255;
        QTest::newRow("-3, 511") << -3 << 511 << 0 << 255;
        QTest::newRow("-1, 510") << -1 << 510 << 0 << 255;
        QTest::newRow("1, 509") << 1 << 509 << 0 << 254;
        QTest::newRow("509, 1") << 509 << 1 << 254 << 0;
        QTest::newRow("510, -1") << 510 << -1 << 255 << 0;
        QTest::newRow("511, -3") << 511 << -3 << 255 << 0;
        QTest::newRow("600, -100") << 600 << -100 << 255 << 0;
        QTest::newRow("top-left pixel") << 0 << 0 << 0 << 0;
        QTest::newRow("bottom-right pixel") << 511 << 511 << 255 << 255;
        QTest::newRow("odd pixel inside") << 301 << 99 << 150 << 49;
    }
    void dragFollowsConvertedPosition()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, pointX);
        QFETCH(int, pointY);
        // At start all points lie at (127, 127); with the direction ticked point 1 is taken.
        f->mouse.press(Qt::LeftButton, px(127), px(127));
        // The press on the shared spot takes a point and switches to the drag cursor.
        QCOMPARE(f->cursor(), Qt::DragMoveCursor);
        f->mouse.move(x, y);
        // Only index 0 follows; index 1, on the same spot, stays.
        QCOMPARE(int(f->ed().PointX[0]), pointX);
        QCOMPARE(int(f->ed().PointY[0]), pointY);
        QCOMPARE(int(f->ed().PointX[1]), 127);
        QCOMPARE(f->form.LabelPosX->text(), QString("X = %1").arg(pointX));
        // The read-out counts Y upward: a point at Y 0 shows as 255.
        QCOMPARE(f->form.LabelPosY->text(), QString("Y = %1").arg(255 - pointY));
        // Each drag move redraws the surface to the current state.
        QVERIFY(f->showsCurrentState());
        f->mouse.release(Qt::LeftButton, x, y);
        // Release ends the drag and leaves the point where it was dropped.
        QCOMPARE(f->cursor(), Qt::ArrowCursor);
        QCOMPARE(int(f->ed().PointX[0]), pointX);
    }

    void hoverFindsPointsWithinThreeUnits_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<bool>("found");
        // The reach is a square of 3 in each axis: a diagonal of (3, 3) is found, 4 along either
        // axis is not.
        QTest::newRow("3 right, 3 down") << QPoint(100, 100) << QPoint(103, 103) << true;
        QTest::newRow("3 left, 3 up") << QPoint(100, 100) << QPoint(97, 97) << true;
        QTest::newRow("4 right") << QPoint(100, 100) << QPoint(104, 100) << false;
        QTest::newRow("4 up") << QPoint(100, 100) << QPoint(100, 96) << false;
        QTest::newRow("3 left, 4 down") << QPoint(100, 100) << QPoint(97, 104) << false;
        QTest::newRow("corner point from inside") << QPoint(0, 0) << QPoint(3, 3) << true;
        // Distances are not taken around the edges: 254 and 1 are 253 apart.
        QTest::newRow("no wrap from X 1 to 254") << QPoint(254, 100) << QPoint(1, 100) << false;
        QTest::newRow("no wrap from Y 255 to 1") << QPoint(100, 1) << QPoint(100, 255) << false;
    }
    void hoverFindsPointsWithinThreeUnits()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, cursor);
        QFETCH(bool, found);
        placeAway(f->ed());
        // Index 5, shown as Point 6: labels count from 1.
        f->ed().PointX[5] = point.x();
        f->ed().PointY[5] = point.y();
        // The odd pixel stands for the same coordinate as the even one before it.
        f->mouse.move(px(cursor.x()) + 1, px(cursor.y()) + 1);
        // With nothing in reach the label keeps its initial text.
        QCOMPARE(f->form.LabelPoint->text(), found ? QString(" Point 6") : QString("LabelPoint"));
        f->mouse.press(Qt::LeftButton, px(cursor.x()), px(cursor.y()));
        // The press chooses the same point; 501 is shown when none is chosen.
        QCOMPARE(f->form.LabelInsdel->text(), found ? QString("6") : QString("501"));
    }

    void rightPressTogglesSearchDirection()
    {
        placeAway(f->ed());
        // Two points on one spot, indexes 3 and 10, so the search direction decides which is
        // found.
        for (int i : {3, 10}) {
            f->ed().PointX[i] = 60;
            f->ed().PointY[i] = 61;
        }
        // Ticked, the search finds the lower index, 3 (Point 4), within 1 of the press.
        f->mouse.press(Qt::LeftButton, px(61), px(60));
        QCOMPARE(f->form.LabelPoint->text(), QString(" Point 4"));
        QCOMPARE(f->form.LabelInsdel->text(), QString("4"));
        f->mouse.release(Qt::LeftButton, px(61), px(60));

        // Undo off, so the check below shows that the right click turned it on.
        f->ed().SpeedButtonUndoEnabled = false;
        f->sync();
        // A right click anywhere unticks the direction.
        f->mouse.click(Qt::RightButton, px(10), px(10));
        QVERIFY(!f->form.CheckBoxDir->isChecked());
        QVERIFY(f->form.SpeedButtonUndo->isEnabled());

        f->mouse.move(px(59), px(62));
        // Unticked, the search finds the higher index, 10 (Point 11).
        QCOMPARE(f->form.LabelPoint->text(), QString(" Point 11"));
        f->mouse.press(Qt::LeftButton, px(59), px(62));
        QCOMPARE(f->form.LabelInsdel->text(), QString("11"));
        f->mouse.release(Qt::LeftButton, px(59), px(62));

        f->mouse.click(Qt::RightButton, px(10), px(10));
        QVERIFY(f->form.CheckBoxDir->isChecked());
        // Ticked again, the lower index comes back.
        f->mouse.press(Qt::LeftButton, px(60), px(60));
        QCOMPARE(f->form.LabelInsdel->text(), QString("4"));
    }

    void allPointsOnOneSpot_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("half128");
        QTest::addColumn<int>("index");
        QTest::newRow("ticked") << true << false << 0;
        QTest::newRow("ticked, 128 down") << true << true << 0;
        // Unticked picks the last index, 255; with 128 down it picks 127, the last of the first
        // half, since the second half is rebuilt from the first.
        QTest::newRow("unticked") << false << false << 255;
        QTest::newRow("unticked, 128 down") << false << true << 127;
    }
    void allPointsOnOneSpot()
    {
        QFETCH(bool, ticked);
        QFETCH(bool, half128);
        QFETCH(int, index);
        f->form.CheckBoxDir->setChecked(ticked);
        f->ed().SpeedButton128Down = half128;
        f->sync();
        const QString number = QString::number(index + 1);
        f->mouse.move(px(127), px(127));
        QCOMPARE(f->form.LabelPoint->text(), " Point " + number);
        f->mouse.press(Qt::LeftButton, px(127), px(127));
        QCOMPARE(f->form.LabelInsdel->text(), number);
        f->mouse.move(px(150), px(140));
        QCOMPARE(int(f->ed().PointX[index]), 150);
        QCOMPARE(int(f->ed().PointY[index]), 140);
        // A point that shared the start spot, to show that only one point was dragged.
        const int neighbour = index == 0 ? 1 : index - 1;
        QCOMPARE(int(f->ed().PointX[neighbour]), 127);
    }

    void leftClickOnPointChoosesItAndStopsGeneration()
    {
        f->ed().PointX[7] = 40;
        f->ed().PointY[7] = 50;
        f->ed().FigureType = FigureKind::Circle;
        // A figure in progress and undo off, so the press can be seen to stop generation and take
        // a snapshot.
        f->ed().FigureButtonDown = FigureButton::Cucle;
        f->ed().SpeedButtonUndoEnabled = false;
        f->sync();
        QVERIFY(f->form.SpeedButtonCucle->isButtonDown());

        // (41, 48) is within 3 of (40, 50).
        f->mouse.press(Qt::LeftButton, px(41), px(48));
        QCOMPARE(f->form.LabelInsdel->text(), QString("8"));
        QCOMPARE(f->ed().CurrentPoint, 7);
        QCOMPARE(f->ed().FigureType, FigureKind::None);
        QVERIFY(f->form.SpeedButtonOffMade->isButtonDown());
        QVERIFY(!f->form.SpeedButtonCucle->isButtonDown());
        QVERIFY(f->form.SpeedButtonUndo->isEnabled());
        // The snapshot is taken at the press, before any move, so it equals the picture.
        QVERIFY(f->ed().UndoX == f->ed().PointX && f->ed().UndoY == f->ed().PointY);
        QCOMPARE(f->cursor(), Qt::DragMoveCursor);
        QVERIFY(!f->showsCurrentState());  // the press does not redraw

        // A release without a move leaves the point in place, clears the point label and redraws.
        f->mouse.release(Qt::LeftButton, px(41), px(48));
        QCOMPARE(int(f->ed().PointX[7]), 40);
        QCOMPARE(int(f->ed().PointY[7]), 50);
        QCOMPARE(f->form.LabelPoint->text(), QString(" "));
        QCOMPARE(f->cursor(), Qt::ArrowCursor);
        QVERIFY(f->showsCurrentState());
    }

    void hoverNamesPointUnderCursorAndKeepsNameUntilRelease()
    {
        placeAway(f->ed());
        f->ed().PointX[4] = 50;
        f->ed().PointY[4] = 50;
        f->ed().PointX[9] = 100;
        f->ed().PointY[9] = 100;
        f->mouse.move(px(51), px(49));
        QCOMPARE(f->form.LabelPoint->text(), QString(" Point 5"));
        f->mouse.move(px(10), px(10));
        // Moving to empty space keeps the last name; only another point or the release replaces
        // it.
        QCOMPARE(f->form.LabelPoint->text(), QString(" Point 5"));
        f->mouse.move(px(100), px(102));
        QCOMPARE(f->form.LabelPoint->text(), QString(" Point 10"));

        // A press away from the hovered point neither chooses nor drags it.
        f->mouse.move(px(10), px(10));
        f->mouse.press(Qt::LeftButton, px(10), px(10));
        // Nothing within 3 of (10, 10), so no point is chosen.
        QCOMPARE(f->form.LabelInsdel->text(), QString("501"));
        f->mouse.move(px(20), px(20));
        // The drag passes nowhere near point 10 at (100, 100), so it stays.
        QCOMPARE(int(f->ed().PointX[9]), 100);
        QCOMPARE(f->form.LabelPoint->text(), QString(" Point 10"));
        f->mouse.release(Qt::LeftButton, px(20), px(20));
        // Release clears the name.
        QCOMPARE(f->form.LabelPoint->text(), QString(" "));
    }

    void dragStopsAtTheEdges()
    {
        f->mouse.press(Qt::LeftButton, px(127), px(127));
        // The press takes index 0, as in the first test; pixels off the surface clamp it to 0.
        f->mouse.move(-50, -50);
        QCOMPARE(int(f->ed().PointX[0]), 0);
        QCOMPARE(int(f->ed().PointY[0]), 0);
        // The lime start marker, clipped to pixels 0..3, beside the path to the centre.
        QCOMPARE(f->pixel(3, 0), QRgb(0x00FF00));
        // Only the axis that leaves the surface is clamped: pixel 300 still gives 150.
        f->mouse.move(700, 300);
        QCOMPARE(int(f->ed().PointX[0]), 255);
        QCOMPARE(int(f->ed().PointY[0]), 150);
        f->mouse.move(300, 9999);
        QCOMPARE(int(f->ed().PointX[0]), 150);
        QCOMPARE(int(f->ed().PointY[0]), 255);
        // The marker follows the clamped point to the last pixel row, 511.
        QCOMPARE(f->pixel(300, 511), QRgb(0x00FF00));
        f->mouse.release(Qt::LeftButton, 300, 9999);
        // The release redraws to the final state.
        QVERIFY(f->showsCurrentState());
    }

    void dragFromEmptySpaceCatchesFirstPointInReach()
    {
        // No point within 3 of (50, 50): nothing chosen.
        f->mouse.press(Qt::LeftButton, px(50), px(50));
        QCOMPARE(f->form.LabelInsdel->text(), QString("501"));
        f->mouse.move(px(120), px(120));
        // At (120, 120) the shared spot is still 7 away, out of reach.
        QCOMPARE(int(f->ed().PointX[0]), 127);
        f->mouse.move(px(124), px(125));  // point 1 comes within reach and jumps here
        QCOMPARE(int(f->ed().PointX[0]), 124);
        QCOMPARE(int(f->ed().PointY[0]), 125);
        f->mouse.move(px(200), px(30));  // and follows, past every other point
        QCOMPARE(int(f->ed().PointX[0]), 200);
        QCOMPARE(int(f->ed().PointY[0]), 30);
        QCOMPARE(int(f->ed().PointX[1]), 127);
        // Catching a point during the drag does not make it the chosen point.
        QCOMPARE(f->form.LabelInsdel->text(), QString("501"));
        f->mouse.release(Qt::LeftButton, px(200), px(30));
        QVERIFY(f->showsCurrentState());

        // Undo returns index 0 to (127, 127), the picture before it was caught.
        QTest::mouseClick(f->form.SpeedButtonUndo, Qt::LeftButton);
        QCOMPARE(int(f->ed().PointX[0]), 127);
        QCOMPARE(int(f->ed().PointY[0]), 127);
    }

    void middleButtonDuringDragEndsIt()
    {
        f->mouse.press(Qt::LeftButton, px(127), px(127));
        f->mouse.move(px(150), px(150));
        // The middle press and release end the drag; the cursor goes back to the arrow.
        f->mouse.press(Qt::MiddleButton, px(150), px(150));
        f->mouse.release(Qt::MiddleButton, px(150), px(150));
        QCOMPARE(f->cursor(), Qt::ArrowCursor);
        // The left button is still held, but the drag is over: moves only hover.
        f->mouse.move(px(160), px(160));
        // Index 0 stays where the drag left it.
        QCOMPARE(int(f->ed().PointX[0]), 150);
        f->mouse.release(Qt::LeftButton, px(160), px(160));
        // The middle press took the snapshot of the half-dragged picture.
        QTest::mouseClick(f->form.SpeedButtonUndo, Qt::LeftButton);
        QCOMPARE(int(f->ed().PointX[0]), 150);
        QCOMPARE(int(f->ed().PointY[0]), 150);
    }

    void firstMoveAfterStartRedraws()
    {
        // A display change the surface has not been redrawn for: only a redraw removes
        // the grid.
        f->ed().SpeedButtonWebDown = false;
        // Flipping the flag alone does not redraw.
        QVERIFY(!f->showsCurrentState());
        f->mouse.move(px(20), px(20));
        QVERIFY(f->showsCurrentState());
        // After the redraw the Shown copies equal the point arrays.
        QVERIFY(f->ed().ShownX == f->ed().PointX && f->ed().ShownY == f->ed().PointY);

        // Nothing changed since: further moves do not redraw.
        f->ed().SpeedButtonWebDown = true;
        f->mouse.move(px(22), px(20));
        // The grid flag changed back, but with the points unchanged the move does not redraw.
        QVERIFY(!f->showsCurrentState());
    }

    void changeElsewhereIsCompletedAtNextMove()
    {
        f->mouse.move(px(20), px(20));
        // What a figure leaves behind: a new first half, the 128 button down, no redraw.
        f->ed().SpeedButton128Down = true;
        f->ed().PointX[0] = 10;
        f->ed().PointY[0] = 20;
        f->ed().PointX[127] = 200;
        f->ed().PointY[127] = 30;
        f->sync();
        // sync alone does not rebuild the second half: index 128 still holds 127.
        QCOMPARE(int(f->ed().PointX[128]), 127);

        f->mouse.move(px(21), px(20));
        // The move rebuilds index j from 255 - j: 128 copies 127's (200, 30), 255 copies 0's (10,
        // 20), then redraws.
        QCOMPARE(int(f->ed().PointX[128]), 200);
        QCOMPARE(int(f->ed().PointY[128]), 30);
        QCOMPARE(int(f->ed().PointX[255]), 10);
        QCOMPARE(int(f->ed().PointY[255]), 20);
        QVERIFY(f->ed().ShownX == f->ed().PointX && f->ed().ShownY == f->ed().PointY);
        QVERIFY(f->showsCurrentState());
    }

    void insertAndDeleteButtonsActOnChosenPoint()
    {
        // Neighbours differ by 8 in Y, so the press finds exactly the point aimed at.
        for (int i = 0; i < kPointCount; ++i) {
            f->ed().PointX[i] = i;
            // Point 40 lands at (40, 68), since 8 * 40 + 4 = 324 and 324 & 255 = 68.
            f->ed().PointY[i] = (8 * i + 4) & 255;
        }
        // Mode 12 gives an insert offset of +7.
        f->ed().ScrollBarMode.Position = 12;
        f->sync();
        // Chooses index 40, shown as 41.
        f->mouse.click(Qt::LeftButton, px(40), px(68));
        QCOMPARE(f->form.LabelInsdel->text(), QString("41"));

        QTest::mouseClick(f->form.SpeedButtonInsertPoint, Qt::LeftButton);
        // The inserted point is point 40 plus 7: (47, 75); the old one moves to 41.
        QCOMPARE(int(f->ed().PointX[40]), 47);
        QCOMPARE(int(f->ed().PointY[40]), 75);
        QCOMPARE(int(f->ed().PointX[41]), 40);
        QVERIFY(f->showsCurrentState());

        QTest::mouseClick(f->form.SpeedButtonUndo, Qt::LeftButton);
        // Undo restores the picture from before the insert.
        QCOMPARE(int(f->ed().PointX[40]), 40);
        QCOMPARE(int(f->ed().PointX[41]), 41);

        QTest::mouseClick(f->form.SpeedButtonDeletePoint, Qt::LeftButton);
        // Delete drops index 40, moves the rest down and keeps the last: indexes 254 and 255 both
        // hold 255 in X.
        QCOMPARE(int(f->ed().PointX[40]), 41);
        QCOMPARE(int(f->ed().PointX[254]), 255);
        QCOMPARE(int(f->ed().PointX[255]), 255);
        QVERIFY(f->form.SpeedButtonUndo->isEnabled());
        QVERIFY(f->showsCurrentState());
        // The chosen point stays 40 after both edits.
        QCOMPARE(f->form.LabelInsdel->text(), QString("41"));
    }
};

// A full application object, since the real main window is built.
QTEST_MAIN(TestSurfaceMouse)
#include "test_surface_mouse.moc"
