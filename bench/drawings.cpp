// Cost of making a picture from an SVG logo of a few thousand path segments (check, Qt Svg
// parse and render onto the recorder, flattening, merging of fills, fit, resampling)
// against Qt Svg parsing the same document alone; and of a ten-letter line of text against
// QPainterPath::addText alone, measured in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

#include "bench_ratio.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

using namespace orved;

namespace {

const QString kText = QStringLiteral("ЛАЗЕР show");

// A gear with rounded teeth and a hole, a ring of stroked waves and a row of filled
// blobs: lines, arcs, cubic and quadratic curves, groups and transforms.
QByteArray logo(int* segments = nullptr)
{
    int count = 0;
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-120 -120 240 240'>";
    QByteArray gear = "<path fill-rule='evenodd' d='";
    const int teeth = 240;
    for (int k = 0; k < teeth; ++k) {
        const double a0 = 2 * M_PI * k / teeth, a1 = 2 * M_PI * (k + 0.5) / teeth;
        const auto at = [](double r, double a) {
            return QByteArray::number(r * std::cos(a), 'f', 3) + " " + QByteArray::number(r * std::sin(a), 'f', 3);
        };
        gear += (k == 0 ? "M" : "L") + at(80, a0) + " L" + at(95, a0) + " A 2 2 0 0 1 " + at(95, a1) + " L" +
                at(80, a1) + " ";
        count += 4;
    }
    gear += "Z M 30 0 A 30 30 0 1 0 -30 0 A 30 30 0 1 0 30 0 Z' fill='#204080'/>";
    count += 4;
    svg += "<g transform='rotate(7)'>" + gear + "</g>";
    for (int ring = 0; ring < 6; ++ring) {
        QByteArray wave =
            "<path fill='none' stroke='red' stroke-width='1.5' d='M -110 " + QByteArray::number(-100 + ring * 40) + " ";
        for (int k = 0; k < 300; ++k)
            wave += "q 0.37 " + QByteArray::number(k % 2 ? 6 : -6) + " 0.73 0 ";
        count += 300;
        svg += "<g transform='translate(0 " + QByteArray::number(ring) + ")'>" + wave + "'/></g>";
    }
    for (int k = 0; k < 40; ++k)
        svg += "<path d='M" + QByteArray::number(-100 + 5 * k) + " 100 c 2 -8 6 -8 4 0 s -4 8 -4 0 z' fill='green'/>";
    count += 40 * 3;
    if (segments)
        *segments = count;
    return svg + "</svg>";
}

void BM_SvgLoad(benchmark::State& state)
{
    const QByteArray svg = logo();
    for (auto _ : state) {
        QSvgRenderer renderer;
        benchmark::DoNotOptimize(renderer.load(svg));
    }
}

void BM_SvgImport(benchmark::State& state)
{
    const QByteArray svg = logo();
    for (auto _ : state) {
        std::vector<Outline> drawing;
        Points x{}, y{};
        if (svgDrawing(svg, drawing) != DrawingProblem::None ||
            drawingToPicture(drawing, kDefaultMargin, x, y) != DrawingProblem::None)
            state.SkipWithError("the logo made no picture");
        benchmark::DoNotOptimize(x);
    }
}

void BM_AddText(benchmark::State& state)
{
    const QFont font(QStringLiteral("DejaVu Sans"), kTextPointSize);
    for (auto _ : state) {
        QPainterPath path;
        path.addText(0, 0, font, kText);
        benchmark::DoNotOptimize(path);
    }
}

void BM_TextPicture(benchmark::State& state)
{
    const QFont font(QStringLiteral("DejaVu Sans"), kTextPointSize);
    for (auto _ : state) {
        Points x{}, y{};
        if (textToPicture(kText, font, kDefaultMargin, x, y) != DrawingProblem::None)
            state.SkipWithError("the text made no picture");
        benchmark::DoNotOptimize(x);
    }
}

BENCHMARK(BM_SvgLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // fonts
    int segments = 0;
    const QByteArray svg = logo(&segments);
    std::printf("logo: %lld bytes, %d path segments\n", static_cast<long long>(svg.size()), segments);
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_SvgImport", "BM_SvgLoad", "SVG import / QSvgRenderer::load", "target < 5");
    orved::bench::printRatio(t, "BM_TextPicture", "BM_AddText", "text picture / QPainterPath::addText",
                             "reported; under 20 ms is plenty");
    if (t.count("BM_TextPicture"))
        std::printf("text picture of \"%s\": %.2f ms\n", kText.toUtf8().constData(), t.at("BM_TextPicture"));
    return 0;
}
