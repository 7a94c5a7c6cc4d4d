// Cost of one live scroll-bar step of the Lissajous figure (snapshot, generation, completion
// and redraw) against the redraw alone, measured in the same run. Target: the step costs
// at most 1.5 times the redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "bench_ratio.h"
#include "display/full_return.h"
#include "figures/figure_controls.h"
#include "model/undo.h"

namespace {

using namespace orved;

// Draws onto off-screen surfaces, as the window does.
class SurfaceHost : public EditorHost {
public:
    explicit SurfaceHost(const EditorState& s) : m_state(s) {}
    void FullReturn(Redraw mode) override { orved::FullReturn(mode, m_state, SceneColors{}, nullptr, m_surfaces); }
    const Surfaces& surfaces() const { return m_surfaces; }

private:
    const EditorState& m_state;
    Surfaces m_surfaces;
};

// The full Lissajous curve at its largest vertical factor, selected as the circle button
// leaves it.
struct LiveFigure {
    Editor ed;
    SurfaceHost host{ed};
    LiveFigure()
    {
        ed.host = &host;
        ClearPicture(ed);
        SpeedButtonCucleClick(ed);
        setScrollBarPosition(ed, ScrollBarId::Mode, 12);
    }
};

void BM_RedrawOnly(benchmark::State& state)
{
    LiveFigure f;
    for (auto _ : state) {
        f.ed.FullReturn(Redraw::Restore);
        benchmark::DoNotOptimize(f.host.surfaces().draw.constBits());
    }
}

// Each step moves the option bar by one, as dragging the thumb does.
void BM_LiveStep(benchmark::State& state)
{
    LiveFigure f;
    int option = 100;
    for (auto _ : state) {
        option = option == 100 ? 101 : 100;
        setScrollBarPosition(f.ed, ScrollBarId::Option, option);
        benchmark::DoNotOptimize(f.host.surfaces().draw.constBits());
    }
}

}  // namespace

BENCHMARK(BM_RedrawOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_LiveStep", "BM_RedrawOnly", "live step / redraw",
                             "target at most 1.5: generating adds at most 50%");
    return 0;
}
