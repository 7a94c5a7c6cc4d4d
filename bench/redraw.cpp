// Cost of a full redraw of both surfaces, which runs on every mouse move of a drag,
// against only filling the two surfaces, measured in the same run.
#include <benchmark/benchmark.h>

#include "bench_ratio.h"
#include "busy_picture.h"
#include "display/full_return.h"

using namespace orved;

namespace {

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
    bench::fullRedraws(state);
}
BENCHMARK(BM_FullReturn);

}  // namespace

int main(int argc, char** argv)
{
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_FullReturn", "BM_FillOnly", "full redraw / bare fill", "target at most 4");
    return 0;
}
