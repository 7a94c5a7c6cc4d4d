// How much of a picture's path is lit joins between strokes, over frames generated in many
// shapes, with the strokes in the file's order and in the chosen order (the median share of
// each is printed); and the cost of choosing the order for the frame with the most strokes
// the format allows, against importing it in the file's order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "bench_ratio.h"
#include "ilda/ilda_frame_picture.h"

using namespace orved;

namespace {

IldaPoint pointAt(double x, double y, bool blanked)
{
    IldaPoint p;
    p.x = static_cast<int16_t>(std::lround(256 * std::clamp(x, 0.0, 255.0) - 32640));
    p.y = static_cast<int16_t>(std::lround(32640 - 256 * std::clamp(y, 0.0, 255.0)));
    p.blanked = blanked;
    p.colour = {0, 255, 0};
    return p;
}

using Stroke = std::vector<std::pair<double, double>>;

// One stroke of a kind: a dash, an arc, a wandering line, a dot, a small closed shape.
Stroke randomStroke(std::mt19937& rng, double cx, double cy, double size)
{
    std::uniform_real_distribution<double> u(-1, 1);
    Stroke s;
    switch (rng() % 5) {
        case 0:  // dash
            for (int i = 0; i <= 8; ++i)
                s.emplace_back(cx + size * i / 8.0, cy + size * u(rng) * 0.2 * i / 8.0);
            break;
        case 1: {  // arc
            const double a0 = u(rng) * M_PI, span = M_PI * (0.5 + u(rng) * 0.4);
            for (int i = 0; i <= 16; ++i)
                s.emplace_back(cx + size * std::cos(a0 + span * i / 16), cy + size * std::sin(a0 + span * i / 16));
            break;
        }
        case 2: {  // wandering line
            double x = cx, y = cy;
            for (int i = 0; i < 12; ++i) {
                s.emplace_back(x, y);
                x += size * u(rng) * 0.4;
                y += size * u(rng) * 0.4;
            }
            break;
        }
        case 3:  // dot
            s.emplace_back(cx, cy);
            s.emplace_back(cx, cy);
            break;
        default:  // closed shape
            for (int i = 0; i <= 6; ++i)
                s.emplace_back(cx + size * std::cos(i * M_PI / 3), cy + size * std::sin(i * M_PI / 3));
            break;
    }
    return s;
}

// A frame of strokes spread over the picture or gathered in clusters (as letters and
// details are), in a shuffled order or in reading order (as many converters write them),
// each stroke reached by a dark move.
std::vector<IldaPoint> generatedFrame(unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> at(20, 235);
    const int strokes = 2 + static_cast<int>(rng() % 40);
    const bool clustered = rng() % 2;
    std::vector<std::pair<double, double>> centres{{at(rng), at(rng)}, {at(rng), at(rng)}, {at(rng), at(rng)}};
    std::vector<Stroke> all;
    for (int k = 0; k < strokes; ++k) {
        double cx = at(rng), cy = at(rng);
        if (clustered) {
            const auto& c = centres[rng() % centres.size()];
            cx = c.first + (at(rng) - 127.5) / 5;
            cy = c.second + (at(rng) - 127.5) / 5;
        }
        all.push_back(randomStroke(rng, cx, cy, 5 + at(rng) / 8));
    }
    if (rng() % 2)  // reading order: by rows of 32 units, then left to right
        std::sort(all.begin(), all.end(), [](const Stroke& a, const Stroke& b) {
            return std::make_pair(int(a[0].second / 32), a[0].first) <
                   std::make_pair(int(b[0].second / 32), b[0].first);
        });
    std::vector<IldaPoint> frame;
    for (const Stroke& s : all) {
        frame.push_back(pointAt(s[0].first, s[0].second, true));
        for (const auto& [x, y] : s)
            frame.push_back(pointAt(x, y, false));
    }
    return frame;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void printJoinShares()
{
    constexpr unsigned kFrames = 400;
    std::vector<double> fileShares, chosen;
    for (unsigned seed = 1; seed <= kFrames; ++seed) {
        const std::vector<IldaPoint> frame = generatedFrame(seed);
        Points x{}, y{};
        ChangeReport kept, ordered;
        ildaFrameToPicture(frame, x, y, {true}, &kept);
        ildaFrameToPicture(frame, x, y, {false}, &ordered);
        fileShares.push_back(kept.joinShare);
        chosen.push_back(ordered.joinShare);
    }
    std::printf(
        "median share of the path in joins over %u generated frames: file order %.1f %%, chosen order %.1f %%\n",
        kFrames, 100 * median(fileShares), 100 * median(chosen));
}

// Every other point dark: 32 768 strokes of one point each, scattered.
std::vector<IldaPoint> mostStrokes()
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> at(0, 255);
    std::vector<IldaPoint> frame;
    for (int i = 0; i < 65535; ++i)
        frame.push_back(pointAt(at(rng), at(rng), i % 2 == 1));
    return frame;
}

void BM_ImportMostStrokesKeptOrder(benchmark::State& state)
{
    const std::vector<IldaPoint> frame = mostStrokes();
    Points x{}, y{};
    for (auto _ : state) {
        ildaFrameToPicture(frame, x, y, {true});
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_ImportMostStrokesKeptOrder)->Unit(benchmark::kMillisecond);

void BM_ImportMostStrokes(benchmark::State& state)
{
    const std::vector<IldaPoint> frame = mostStrokes();
    Points x{}, y{};
    for (auto _ : state) {
        ildaFrameToPicture(frame, x, y);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_ImportMostStrokes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    printJoinShares();
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_ImportMostStrokes", "BM_ImportMostStrokesKeptOrder",
                             "import of a frame of 32768 strokes, order chosen / the file's order kept",
                             "bounded by the order's work budget");
    return 0;
}
