// Cost of one live scroll-bar step of the Lissajous figure (snapshot, generation, completion
// and redraw) against the redraw alone, measured in the same run. Target: the step costs
// at most 1.5 times the redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "display/full_return.h"
#include "figures/figure_controls.h"
#include "files/undo.h"

namespace {

using namespace orved;

// Draws onto off-screen surfaces, as the window does.
class SurfaceHost : public EditorHost {
public:
    explicit SurfaceHost(const EditorState& s) : m_state(s) {}
    void FullReturn(int mode) override { orved::FullReturn(mode, m_state, SceneColors{}, nullptr, m_surfaces); }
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
        SetScrollBarPosition(ed, ScrollBarId::Mode, 12);
    }
};

double g_stepNs = 0;
double g_redrawNs = 0;

void BM_RedrawOnly(benchmark::State& state)
{
    LiveFigure f;
    for (auto _ : state) {
        f.ed.FullReturn(1);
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
        SetScrollBarPosition(f.ed, ScrollBarId::Option, option);
        benchmark::DoNotOptimize(f.host.surfaces().draw.constBits());
    }
}

// Runs both in one process and reports the ratio of their mean CPU times, which other
// processes on a busy machine disturb less than the wall-clock times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double ns = run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations);
            if (run.benchmark_name().rfind("BM_LiveStep", 0) == 0)
                g_stepNs = ns;
            else if (run.benchmark_name().rfind("BM_RedrawOnly", 0) == 0)
                g_redrawNs = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_RedrawOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_redrawNs > 0 && g_stepNs > 0) {
        const double ratio = g_stepNs / g_redrawNs;
        std::printf("live step / redraw = %.3f (generation adds %.1f%% to the redraw; target at most 50%%)\n", ratio,
                    (ratio - 1) * 100);
    }
    return 0;
}
