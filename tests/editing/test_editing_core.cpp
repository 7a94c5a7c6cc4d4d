// Editing logic without a window: the area shift and point insertion and deletion.
#include <QRect>
#include <QTest>

#include "editing/area_mode.h"
#include "editing/insert_delete.h"
#include "editing/surface_mouse.h"
#include "model/picture.h"

using namespace orved;

namespace {

// The window the logic runs in, reduced to what it was last asked to draw.
struct DrawnPicture : EditorHost {
    // Keeps a reference to the state, so the state must outlive this host; FullReturn reads the
    // point arrays at the moment it is called.
    explicit DrawnPicture(const EditorState& state) : s(state) {}
    // Records the requested redraw as an int and copies the current point arrays, so a test can
    // check both the kind of redraw and that it was asked for after the edit.
    void FullReturn(Redraw m) override
    {
        mode = static_cast<int>(m);
        picture = {s.PointX, s.PointY};
    }
    const EditorState& s;
    // -1 means no redraw since the test last reset it; insertDelete resets it before each click.
    int mode = -1;
    Picture picture;
};

// One expected coordinate at one index, so a row checks only the indexes that matter to it.
struct PointAt {
    int index;
    int x;
    int y;
};

}  // namespace

// Needed so QList<PointAt> can be a QTest data column.
Q_DECLARE_METATYPE(QList<PointAt>)

class TestEditingCore : public QObject {
    Q_OBJECT

private slots:
    void areaShift_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<QPoint>("selected");
        QTest::addColumn<QRect>("areaAfter");
        QTest::addColumn<QPoint>("selectedAfter");
        // Corners are inclusive: left 10, top 10, right 20, bottom 20.
        const QRect a({10, 10}, QPoint(20, 20));
        // The shift is mouse minus anchor, here (-3, 0): the area becomes 7..17 and the selected
        // point 12 goes to 9.
        QTest::newRow("left") << a << QPoint(15, 15) << QPoint(12, 15) << QPoint(12, 12)
                              << QRect({7, 10}, QPoint(17, 20)) << QPoint(9, 12);
        // Asked for -8, but the area's left edge can only go from 3 to 0, so everything moves by
        // -3: the area becomes 0..10 and the selected point 5 goes to 2.
        QTest::newRow("left, stops at 0") << QRect({3, 10}, QPoint(13, 20)) << QPoint(8, 15) << QPoint(0, 15)
                                          << QPoint(5, 15) << QRect({0, 10}, QPoint(10, 20)) << QPoint(2, 15);
        // The right edge is already 255, so the +5 move is cut to 0 and nothing moves.
        QTest::newRow("right, blocked at 255")
            << QRect({240, 10}, QPoint(255, 20)) << QPoint(250, 15) << QPoint(255, 15) << QPoint(250, 15)
            << QRect({240, 10}, QPoint(255, 20)) << QPoint(250, 15);
        QTest::newRow("up, stops at 0") << QRect({10, 2}, QPoint(20, 12)) << QPoint(15, 10) << QPoint(15, 0)
                                        << QPoint(15, 5) << QRect({10, 0}, QPoint(20, 10)) << QPoint(15, 3);
        QTest::newRow("down") << a << QPoint(15, 15) << QPoint(15, 40) << QPoint(15, 15)
                              << QRect({10, 35}, QPoint(20, 45)) << QPoint(15, 40);
        // +10 is cut to +5 by the bottom edge at 250; the selected point 250 lands on 255.
        QTest::newRow("down, stops at 255") << QRect({10, 240}, QPoint(20, 250)) << QPoint(15, 245) << QPoint(15, 255)
                                            << QPoint(15, 250) << QRect({10, 245}, QPoint(20, 255)) << QPoint(15, 255);
        // Both axes at once: (+10, -10) moves the area to 20..30 by 0..10.
        QTest::newRow("diagonal") << a << QPoint(15, 15) << QPoint(25, 5) << QPoint(15, 15)
                                  << QRect({20, 0}, QPoint(30, 10)) << QPoint(25, 5);
        // Selected points outside the rectangle (moved there by the second-half completion)
        // stop at 0 and 255 instead of wrapping around.
        QTest::newRow("selected point at 0 moving left") << a << QPoint(15, 15) << QPoint(10, 15) << QPoint(0, 15)
                                                         << QRect({5, 10}, QPoint(15, 20)) << QPoint(0, 15);
        // 3 - 5 would be -2; the point clamps to 0 on its own while the area still moves the full
        // -5.
        QTest::newRow("selected point near 0 moving left") << a << QPoint(15, 15) << QPoint(10, 15) << QPoint(3, 15)
                                                           << QRect({5, 10}, QPoint(15, 20)) << QPoint(0, 15);
        // 253 + 5 would be 258; the point clamps to 255 while the area moves the full +5.
        QTest::newRow("selected point at 255 moving down") << a << QPoint(15, 15) << QPoint(15, 20) << QPoint(15, 253)
                                                           << QRect({10, 15}, QPoint(20, 25)) << QPoint(15, 255);
    }
    void areaShift()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, mouse);
        QFETCH(QPoint, selected);
        QFETCH(QRect, areaAfter);
        QFETCH(QPoint, selectedAfter);
        EditorState s;
        // Every point starts on the selected spot; only the one marked in AreaSelected is expected
        // to move.
        s.PointX.fill(static_cast<uint8_t>(selected.x()));
        s.PointY.fill(static_cast<uint8_t>(selected.y()));
        s.AreaSelected[0] = 1;  // point 1 lies on the same spot but is not selected
        s.AreaLeft = area.left();
        s.AreaTop = area.top();
        s.AreaRight = area.right();
        s.AreaBottom = area.bottom();
        s.AnchorX = anchor.x();
        s.AnchorY = anchor.y();

        // Shifts by mouse minus anchor, limited as the rows show.
        SdvigXY(s, mouse.x(), mouse.y());

        // Rebuilt from the four edges so it compares inclusive corners, as the data rows are
        // written.
        QCOMPARE(QRect(QPoint(s.AreaLeft, s.AreaTop), QPoint(s.AreaRight, s.AreaBottom)), areaAfter);
        QCOMPARE(QPoint(s.PointX[0], s.PointY[0]), selectedAfter);
        QCOMPARE(QPoint(s.PointX[1], s.PointY[1]), selected);
        // Movement lost at an edge is not made up later.
        QCOMPARE(QPoint(s.AnchorX, s.AnchorY), mouse);
    }

    void insertDelete_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("half128");
        QTest::addColumn<QList<PointAt>>("expected");
        // The picture before: point i at (i, 255 - i).
        QTest::newRow("delete at 0") << false << 0 << 5 << 1 << false
                                     << QList<PointAt>{
                                            {0, 1, 254}, {252, 253, 2}, {253, 254, 1}, {254, 255, 0}, {255, 255, 0}};
        // Deleting at c moves every point after c down by one and keeps the last point where it
        // was, so indexes 254 and 255 both end at (255, 0); the row before shows the same shift
        // with c = 0.
        QTest::newRow("delete at 252") << false << 252 << 5 << 1 << false
                                       << QList<PointAt>{{251, 251, 4}, {252, 253, 2}, {254, 255, 0}, {255, 255, 0}};
        // From 253 up the delete leaves the picture as it was, and 500 stands for no chosen point;
        // the click still snapshots and redraws, as insertDelete checks for every row.
        for (int c : {253, 254, 255, 500})
            QTest::addRow("delete at %d changes nothing", c)
                << false << c << 5 << 1 << false
                << QList<PointAt>{{0, 0, 255}, {252, 252, 3}, {253, 253, 2}, {254, 254, 1}, {255, 255, 0}};
        // Insert moves the points from current on up by one, dropping the last, and puts at
        // current the old point plus an offset that is mode minus 5 in these rows: mode 12 gives
        // +7, so (0, 255) becomes (7, 262 mod 256 = 6).
        QTest::newRow("insert at 0, +7 wraps Y")
            << true << 0 << 12 << 1 << false << QList<PointAt>{{0, 7, 6}, {1, 0, 255}, {255, 254, 1}};
        // Mode 1 gives -4: old point 2 at (2, 253) becomes (-2 → 254, 249), and the old point
        // moves to index 3.
        QTest::newRow("insert at 2, -4 wraps X")
            << true << 2 << 1 << 1 << false << QList<PointAt>{{1, 1, 254}, {2, 254, 249}, {3, 2, 253}};
        // 250 + 7 = 257 wraps to X 1; Y 5 + 7 = 12.
        QTest::newRow("insert at 250, +7 wraps X")
            << true << 250 << 12 << 1 << false << QList<PointAt>{{250, 1, 12}, {251, 250, 5}, {255, 254, 1}};
        // Mode 5 gives offset 0, so the new point duplicates the old one.
        QTest::newRow("insert at 252") << true << 252 << 5 << 1 << false
                                       << QList<PointAt>{{252, 252, 3}, {253, 252, 3}, {254, 253, 2}, {255, 254, 1}};
        // From 253 up nothing shifts; the current point itself moves by the offset, +2 here: (253,
        // 2) becomes (255, 4).
        QTest::newRow("insert at 253 only displaces")
            << true << 253 << 7 << 1 << false << QList<PointAt>{{252, 252, 3}, {253, 255, 4}, {254, 254, 1}};
        // (255, 0) moved by -4 wraps to (251, 252).
        QTest::newRow("insert at 255 only displaces")
            << true << 255 << 1 << 1 << false << QList<PointAt>{{254, 254, 1}, {255, 251, 252}};
        QTest::newRow("insert, no point chosen")
            << true << 500 << 12 << 1 << false << QList<PointAt>{{0, 0, 255}, {255, 255, 0}};
        // CurrentPoint stays at 100, so each insert offsets the point just inserted again: X goes
        // 100, 103, 106, 109, with the earlier ones pushed up to 101..103.
        QTest::newRow("three inserts at 100, +3")
            << true << 100 << 8 << 3 << false
            << QList<PointAt>{{99, 99, 156},   {100, 109, 164}, {101, 106, 161}, {102, 103, 158},
                              {103, 100, 155}, {104, 101, 154}, {255, 252, 3}};
        // The shift runs through index 255; the next move then rebuilds 128..255 from 0..127.
        QTest::newRow("insert at 10, 128 down")
            << true << 10 << 5 << 1 << true
            << QList<PointAt>{{10, 10, 245}, {11, 10, 245}, {127, 126, 129}, {128, 126, 129}, {255, 0, 255}};
        // In both 128-down rows, index j for j in 128..255 ends as a copy of index 255 - j: after
        // this delete 127 holds old 128 (128, 127), which 128 copies, and 255 copies 0's (0, 255).
        QTest::newRow("delete at 10, 128 down")
            << false << 10 << 5 << 1 << true
            << QList<PointAt>{{10, 11, 244}, {127, 128, 127}, {128, 128, 127}, {255, 0, 255}};
    }
    void insertDelete()
    {
        QFETCH(bool, insert);
        QFETCH(int, current);
        QFETCH(int, mode);
        QFETCH(int, times);
        QFETCH(bool, half128);
        QFETCH(QList<PointAt>, expected);
        // The editor is passed where DrawnPicture takes an EditorState, so the host reads the
        // editor's own arrays.
        Editor ed;
        DrawnPicture drawn(ed);
        // The clicks report their redraw through this host.
        ed.host = &drawn;
        for (int i = 0; i < kPointCount; ++i) {
            ed.PointX[i] = static_cast<uint8_t>(i);
            ed.PointY[i] = static_cast<uint8_t>(255 - i);
        }
        ed.CurrentPoint = current;
        // Chooses the insert offset.
        ed.ScrollBarMode.Position = mode;
        ed.SpeedButton128Down = half128;
        // Off at first, so the check after each click shows the click itself turned undo on.
        ed.SpeedButtonUndoEnabled = false;

        for (int n = 0; n < times; ++n) {
            // Copied before each click, because each click's undo must hold the picture just
            // before it, not the first one.
            const Points beforeX = ed.PointX;
            const Points beforeY = ed.PointY;
            drawn.mode = -1;
            if (insert)
                SpeedButtonInsertPointClick(ed);
            else
                SpeedButtonDeletePointClick(ed);
            QVERIFY(ed.SpeedButtonUndoEnabled);
            QVERIFY(ed.UndoX == beforeX && ed.UndoY == beforeY);
            // 1 is the redraw mode the click asks for; -1 would mean none.
            QCOMPARE(drawn.mode, 1);
            // The drawn copy equals the state after the click, so the redraw came after the edit.
            QVERIFY(drawn.picture == (Picture{ed.PointX, ed.PointY}));
        }
        // Neither button moves the chosen point, even after three inserts.
        QCOMPARE(ed.CurrentPoint, current);
        if (half128)
            redrawIfChanged(ed);  // what the next move over the surface does
        for (const PointAt& p : expected) {
            // Only the listed indexes are checked; the message gives both coordinates.
            if (ed.PointX[p.index] != p.x || ed.PointY[p.index] != p.y)
                QFAIL(qPrintable(QString("point index %1 is (%2, %3), expected (%4, %5)")
                                     .arg(p.index)
                                     .arg(ed.PointX[p.index])
                                     .arg(ed.PointY[p.index])
                                     .arg(p.x)
                                     .arg(p.y)));
        }
    }
};

// No QApplication: this logic needs no window.
QTEST_APPLESS_MAIN(TestEditingCore)
#include "test_editing_core.moc"
