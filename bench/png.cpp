// Cost of drawing the busiest picture for the PNG export (256 random points, every line
// crossing the image, at the largest scale) against filling an image of the same size,
// measured in the same run. Encoding the PNG file is measured too, for scale.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <random>

#include "bench_ratio.h"
#include "export/picture_png.h"

using namespace orved;

namespace {

constexpr int kScale = 16;

struct RandomPicture {
    Points x{};
    Points y{};
    RandomPicture()
    {
        std::mt19937 rng(2024);
        for (int i = 0; i < kPointCount; ++i) {
            x[i] = static_cast<uint8_t>(rng());
            y[i] = static_cast<uint8_t>(rng());
        }
    }
};

void BM_FillImage(benchmark::State& state)
{
    const int side = kPointCount * kScale;
    for (auto _ : state) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::black);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FillImage)->Unit(benchmark::kMillisecond);

void BM_DrawRandomPicture(benchmark::State& state)
{
    const RandomPicture p;
    for (auto _ : state) {
        const QImage image = pictureImage(p.x, p.y, kScale);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawRandomPicture)->Unit(benchmark::kMillisecond);

void BM_PngRandomPicture(benchmark::State& state)
{
    const RandomPicture p;
    for (auto _ : state) {
        const QByteArray png = picturePng(p.x, p.y, kScale);
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_PngRandomPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // as both front ends draw: with a GUI application
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_DrawRandomPicture", "BM_FillImage",
                             "drawing 256 random points at scale 16 / filling the image", "target under 10");
    orved::bench::printRatio(t, "BM_PngRandomPicture", "BM_FillImage", "the whole PNG file of it / filling the image",
                             "for scale: encoding included");
    return 0;
}
