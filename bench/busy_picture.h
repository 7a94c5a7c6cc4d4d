// The picture the redraw benchmarks draw, and the full redraw they measure against.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "display/full_return.h"

namespace orved::bench {

// A Lissajous figure over the whole field: long lines, fast turns, crossings.
inline EditorState busyPicture()
{
    EditorState s;
    for (int i = 0; i < kPointCount; ++i) {
        const double a = i * 2 * std::numbers::pi / kPointCount;
        s.PointX[i] = static_cast<uint8_t>(127 + 120 * std::sin(3 * a));
        s.PointY[i] = static_cast<uint8_t>(127 + 120 * std::cos(2 * a));
    }
    return s;
}

// Full redraws of both surfaces of busyPicture, as each mouse move of a drag ends.
inline void fullRedraws(benchmark::State& state)
{
    const EditorState s = busyPicture();
    Surfaces out;
    for (auto _ : state) {
        FullReturn(Redraw::Restore, s, {0xD4D0C8, 0x000000}, nullptr, out);
        benchmark::ClobberMemory();
    }
}

}  // namespace orved::bench
