// Cost of one frame of the projector window (256 points at 30 kpps simulated and drawn
// into the window's image, lag rings included) against one full redraw of the editor's
// surfaces, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench_ratio.h"
#include "display/beam_image.h"
#include "display/full_return.h"
#include "scanner/scan_readout.h"

using namespace orved;

namespace {

// A Lissajous figure over the whole field: long lines, fast turns, crossings.
EditorState busyPicture()
{
    EditorState s;
    for (int i = 0; i < kPointCount; ++i) {
        const double a = i * 2 * std::numbers::pi / kPointCount;
        s.PointX[i] = static_cast<uint8_t>(127 + 120 * std::sin(3 * a));
        s.PointY[i] = static_cast<uint8_t>(127 + 120 * std::cos(2 * a));
    }
    return s;
}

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

void BM_SimulatedFrame(benchmark::State& state)
{
    const EditorState s = busyPicture();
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
