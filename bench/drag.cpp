// Cost of mouse editing measured against the full redraw in the same run: one drag move
// (conversion, search, move, change detection, completion, redraw) should cost little more
// than the redraw it ends with, also while the projector window is open and follows the
// picture on its timer, and an area shift of 255 units with every point selected less
// than one redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

#include "bench_ratio.h"
#include "display/full_return.h"
#include "editing/area_mode.h"
#include "editing/surface_mouse.h"
#include "figures/made_half.h"
#include "shell/projector_window.h"

using namespace orved;

namespace {

// The display's redraw onto off-screen surfaces, as the main window does it.
class SurfaceHost : public EditorHost {
public:
    explicit SurfaceHost(const EditorState& state) : m_state(state) {}
    void FullReturn(Redraw mode) override { orved::FullReturn(mode, m_state, m_colors, nullptr, m_surfaces); }

private:
    const EditorState& m_state;
    SceneColors m_colors;
    Surfaces m_surfaces;
};

// A circle drawn by the first half, completed into the second with the 128 button down.
void circlePicture(EditorState& s)
{
    for (int i = 0; i < 128; ++i) {
        const double a = 2 * std::numbers::pi * i / 128;
        s.PointX[i] = static_cast<uint8_t>(127 + std::lround(100 * std::cos(a)));
        s.PointY[i] = static_cast<uint8_t>(127 + std::lround(100 * std::sin(a)));
    }
    s.SpeedButton128Down = true;
    MadeHalf(s);
}

void BM_Redraw(benchmark::State& state)
{
    Editor ed;
    SurfaceHost host(ed);
    ed.host = &host;
    circlePicture(ed);
    for (auto _ : state)
        ed.FullReturn(Redraw::Restore);
}
BENCHMARK(BM_Redraw);

void BM_DragMove(benchmark::State& state)
{
    Editor ed;
    SurfaceHost host(ed);
    ed.host = &host;
    circlePicture(ed);
    const int x = 2 * ed.PointX[40];
    const int y = 2 * ed.PointY[40];
    PaintBoxDrawMouseDown(ed, MouseButton::Left, x, y);
    int step = 0;
    for (auto _ : state) {
        // Alternating between two neighbouring coordinates moves the point on every move.
        PaintBoxDrawMouseMove(ed, x + 2 * (step++ & 1), y);
    }
    if (ed.HitPoint != 40 || ed.PointX[40] == ed.PointX[39])
        state.SkipWithError("the drag did not hold point 41");
}
BENCHMARK(BM_DragMove);

// The same drag with the events let through after every move, as the editor's event
// loop does, with the projector window shown or not: the window's timer runs when due.
void dragWithEvents(benchmark::State& state, bool projectorOpen)
{
    Editor ed;
    SurfaceHost host(ed);
    ed.host = &host;
    circlePicture(ed);
    ProjectorWindow projector(ed);
    if (projectorOpen)
        projector.show();
    QCoreApplication::processEvents();
    const int x = 2 * ed.PointX[40];
    const int y = 2 * ed.PointY[40];
    PaintBoxDrawMouseDown(ed, MouseButton::Left, x, y);
    int step = 0;
    for (auto _ : state) {
        PaintBoxDrawMouseMove(ed, x + 2 * (step++ & 1), y);
        QCoreApplication::processEvents();
    }
    if (ed.HitPoint != 40 || (projectorOpen && projector.readout().points != kPointCount))
        state.SkipWithError("the drag did not hold point 41, or the projector never drew");
}

void BM_DragMoveEvents(benchmark::State& state)
{
    dragWithEvents(state, false);
}
BENCHMARK(BM_DragMoveEvents);

void BM_DragMoveProjectorOpen(benchmark::State& state)
{
    dragWithEvents(state, true);
}
BENCHMARK(BM_DragMoveProjectorOpen);

void BM_AreaShift255(benchmark::State& state)
{
    EditorState s;
    for (int i = 0; i < kPointCount; ++i) {
        s.PointX[i] = 0;
        s.PointY[i] = static_cast<uint8_t>(i);
    }
    s.AreaMode = true;
    s.AreaLeft = 0;
    s.AreaRight = 0;
    s.AreaTop = 0;
    s.AreaBottom = 255;
    areaMouseDown(s, MouseButton::Left, 0, 127);
    int step = 0;
    for (auto _ : state) {
        // Across the whole surface and back: 255 units each time.
        SdvigXY(s, (step++ & 1) ? 0 : 255, 127);
        benchmark::DoNotOptimize(s.PointX.data());
    }
    if (s.PointX[0] != s.AreaLeft)
        state.SkipWithError("the selected points did not move with the rectangle");
}
BENCHMARK(BM_AreaShift255);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_DragMove", "BM_Redraw", "drag move / redraw", "target at most 1.2");
    orved::bench::printRatio(t, "BM_DragMoveProjectorOpen", "BM_Redraw", "drag move, projector open / redraw",
                             "target at most 1.2");
    orved::bench::printRatio(t, "BM_DragMoveProjectorOpen", "BM_DragMoveEvents",
                             "drag move with events, projector open / closed", "target near 1");
    orved::bench::printRatio(t, "BM_AreaShift255", "BM_Redraw", "area shift of 255 units / redraw", "target below 1");
    return 0;
}
