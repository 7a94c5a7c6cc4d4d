// Cost of a full redraw of both surfaces, which runs on every mouse move of a drag,
// against only filling the two surfaces, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>

#include "display/full_return.h"

using namespace orved;

namespace {

EditorState busyPicture()
{
    EditorState s;
    for (int i = 0; i < kPointCount; ++i) {
        const double a = i * 2 * M_PI / kPointCount;
        s.PointX[i] = static_cast<uint8_t>(127 + 120 * std::sin(3 * a));
        s.PointY[i] = static_cast<uint8_t>(127 + 120 * std::cos(2 * a));
    }
    return s;
}

void BM_FillOnly(benchmark::State& state)
{
    Surfaces out;
    for (auto _ : state) {
        out.draw.fill(0xFFD4D0C8);
        out.view.fill(0xFF000000);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillOnly);

void BM_FullReturn(benchmark::State& state)
{
    const EditorState s = busyPicture();
    Surfaces out;
    for (auto _ : state) {
        FullReturn(1, s, {0xD4D0C8, 0x000000}, nullptr, out);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullReturn);

// Prints the ratio of the two measurements above.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            times_[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double fill = times_["BM_FillOnly"];
        const double full = times_["BM_FullReturn"];
        if (fill > 0)
            std::printf("ratio full redraw / bare fill (CPU time): %.2f (target at most 4)\n", full / fill);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
