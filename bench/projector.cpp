// Cost of one frame of the projector window (256 points at 30 kpps simulated and drawn
// into the window's image, lag rings included) against one full redraw of the editor's
// surfaces, measured in the same run.
#include <benchmark/benchmark.h>

#include "bench_ratio.h"
#include "busy_picture.h"
#include "display/beam_image.h"
#include "display/full_return.h"
#include "scanner/scan_readout.h"

using namespace orved;

namespace {

void BM_FullReturn(benchmark::State& state)
{
    bench::fullRedraws(state);
}
BENCHMARK(BM_FullReturn);

void BM_SimulatedFrame(benchmark::State& state)
{
    const EditorState s = bench::busyPicture();
    const ScannerModel scanner = scannerFromRating(kDefaultScannerRating);
    BeamImage beam(2);  // the window's own zoom
    for (auto _ : state) {
        const ScanFrame frame = frameFromPicture(s.PointX, s.PointY);
        const ScanTrace trace = simulateScan(frame, 30000, scanner);
        const ScanReadout readout = readScan(frame, trace, scanner);
        // With persistence, as the window draws while the picture changes.
        beam.expose(trace, 0.45f);
        beam.markPoints(frame, readout.lagging);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SimulatedFrame);

}  // namespace

int main(int argc, char** argv)
{
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_SimulatedFrame", "BM_FullReturn", "projector frame / redraw", "target below 1");
    return 0;
}
