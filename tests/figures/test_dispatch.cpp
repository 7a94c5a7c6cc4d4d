// The figure dispatch and the scroll-bar setter: what runs with no figure selected, and
// when a position set from code runs its change handler.
#include <QTest>

#include "figure_fixture.h"
#include "figures/figure_controls.h"
#include "figures/figure_greate.h"

using namespace orved;
using namespace orved::testing;

// Runs the figure dispatch and the scroll-bar setter on a bare Editor with a recording host and no
// window, so each slot can see from the points, the undo copy, the status label and the redraw
// list what a call did.
class TestDispatch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void noFigureOnlySnapshots();
    void setterClampsAndRunsHandler_data();
    void setterClampsAndRunsHandler();
    void unchangedPositionRunsNothing();
    void offsetBarRunsNoFigure();
    void button128WithNoFigureRedrawsOnly();

private:
    Editor m_ed;
    std::unique_ptr<DrawRecorder> m_recorder;
};

// Each slot starts here, so the state is rebuilt every time rather than carried over from the
// previous slot.
void TestDispatch::init()
{
    m_ed = Editor{};
    clearEditor(m_ed);
    // A picture that differs from its snapshot, with the undo button spent.
    m_ed.FigureType = FigureKind::Star;
    FigureGreate(m_ed);
    m_ed.FigureType = FigureKind::None;
    // Makes the points differ from the star's snapshot, so UndoX equals PointX again only if a new
    // snapshot is taken.
    m_ed.PointX[3] = 1;
    // Undo disabled and a marker status text let a slot tell whether the dispatch ran: a run
    // re-enables undo and writes a single space over the marker.
    m_ed.SpeedButtonUndoEnabled = false;
    m_ed.LabelStatus = "LabelStatus";
    // The recorder is installed after the star was generated, so its list starts empty and holds
    // only redraws made by the slot.
    m_recorder = std::make_unique<DrawRecorder>(m_ed);
    m_ed.host = m_recorder.get();
}

void TestDispatch::noFigureOnlySnapshots()
{
    const Picture before = pictureOf(m_ed);
    // With no figure selected the dispatch leaves the points alone and redraws nothing, yet it
    // still copies them into UndoX/UndoY, enables undo and resets the status.
    FigureGreate(m_ed);
    QVERIFY(pictureOf(m_ed) == before);
    QVERIFY(m_recorder->drawn.empty());
    QCOMPARE(m_ed.LabelStatus, std::string(" "));
    QVERIFY(m_ed.SpeedButtonUndoEnabled);
    QCOMPARE(m_ed.UndoX, before.x);
    QCOMPARE(m_ed.UndoY, before.y);
}

void TestDispatch::setterClampsAndRunsHandler_data()
{
    // Each row gives a bar, the position asked for, the position expected after clamping and the
    // label text that should show it, for example Option 300 is held to 254 and shown as "254".
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::newRow("option above range") << int(ScrollBarId::Option) << 300 << 254 << "254";
    QTest::newRow("option below range") << int(ScrollBarId::Option) << -5 << 1 << "1";
    QTest::newRow("mode") << int(ScrollBarId::Mode) << 12 << 12 << "12";
    QTest::newRow("size in") << int(ScrollBarId::SizeIn) << 0 << 1 << "1";
}

void TestDispatch::setterClampsAndRunsHandler()
{
    QFETCH(int, bar);
    QFETCH(int, requested);
    QFETCH(int, position);
    QFETCH(QString, label);
    const auto id = static_cast<ScrollBarId>(bar);
    // A true result means the position changed; the checks below then show that the bar's handler
    // ran.
    QVERIFY(setScrollBarPosition(m_ed, id, requested));
    QCOMPARE(scrollBar(m_ed, id).Position, position);
    const std::string& shown = id == ScrollBarId::Option ? m_ed.LabelOption
                               : id == ScrollBarId::Mode ? m_ed.LabelMode
                                                         : m_ed.LabelSizeIn;
    QCOMPARE(QString::fromStdString(shown), label);
    // The handler ran the dispatch: snapshot and status label.
    QVERIFY(m_ed.SpeedButtonUndoEnabled);
    QCOMPARE(m_ed.LabelStatus, std::string(" "));
}

void TestDispatch::unchangedPositionRunsNothing()
{
    // 400 clamps to 250, the size bar's position already.
    m_ed.ScrollBarGorzFigura.Position = 250;
    m_ed.LabelSizeX = "x";
    // A false result means the clamped value equals the current position, and none of the
    // handler's effects below may appear.
    QVERIFY(!setScrollBarPosition(m_ed, ScrollBarId::GorzFigura, 400));
    QVERIFY(!setScrollBarPosition(m_ed, ScrollBarId::Option, m_ed.ScrollBarOption.Position));
    QCOMPARE(m_ed.LabelSizeX, std::string("x"));
    QCOMPARE(m_ed.LabelStatus, std::string("LabelStatus"));
    QVERIFY(!m_ed.SpeedButtonUndoEnabled);
    // Still differs only because of the point init changed after the star's snapshot; a snapshot
    // would have made them equal.
    QVERIFY(m_ed.UndoX != m_ed.PointX);
}

void TestDispatch::offsetBarRunsNoFigure()
{
    // The offset bar clamps -30 to -10 and reports a change, but its handler does not run the
    // dispatch: undo stays disabled and the marker status remains.
    QVERIFY(setScrollBarPosition(m_ed, ScrollBarId::Half128, -30));
    QCOMPARE(m_ed.ScrollBarHalf128.Position, -10);
    QVERIFY(!m_ed.SpeedButtonUndoEnabled);
    QCOMPARE(m_ed.LabelStatus, std::string("LabelStatus"));
}

void TestDispatch::button128WithNoFigureRedrawsOnly()
{
    // With the 128 button down and no figure, the completion of the second half is skipped.
    m_ed.SpeedButton128Down = true;
    const Picture before = pictureOf(m_ed);
    SpeedButton128Click(m_ed);
    // Not completed now: the picture is only snapshotted and redrawn.
    QVERIFY(pictureOf(m_ed) == before);
    QVERIFY(m_ed.SpeedButtonUndoEnabled);
    QCOMPARE(m_ed.UndoX, before.x);
    // The click still redraws once, and what it draws is the unchanged picture.
    QVERIFY(!m_recorder->drawn.empty());
    QVERIFY(m_recorder->drawn.back() == before);
}

QTEST_APPLESS_MAIN(TestDispatch)
#include "test_dispatch.moc"
