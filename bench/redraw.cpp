// Cost of a full redraw of both surfaces, which runs on every mouse move of a drag,
// against only filling the two surfaces, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_ratio.h"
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
        FullReturn(Redraw::Restore, s, {0xD4D0C8, 0x000000}, nullptr, out);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullReturn);

}  // namespace

int main(int argc, char** argv)
{
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_FullReturn", "BM_FillOnly", "full redraw / bare fill", "target at most 4");
    return 0;
}
