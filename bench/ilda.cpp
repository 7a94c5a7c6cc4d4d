// Cost of importing a long ILDA frame (reading it, walking its sections, decoding the
// points and resampling them to 256 with corners kept) against reading the file alone,
// measured in the same run. A section holds at most 65 535 records, so the file carries
// the longest frame the format allows; the resampling alone is also measured on a path of
// 100 000 points against copying those points once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bench_ratio.h"
#include "ilda/ilda_frame_picture.h"
#include "ilda/ilda_import.h"
#include "io/atomic_file.h"
#include "io/byte_source.h"

using namespace orved;

namespace {

constexpr int kFilePoints = 65535;
constexpr int kPathPoints = 100000;

// A star with rounded arms and a dark jump every few thousand points: corners, curves,
// blanking and dwell, as show files have them.
std::vector<IldaPoint> longFrame(int n)
{
    std::vector<IldaPoint> points(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = 20000 + 9000 * std::cos(5 * a) + 2000 * std::sin(37 * a);
        IldaPoint& p = points[static_cast<size_t>(i)];
        p.x = static_cast<int16_t>(r * std::sin(a));
        p.y = static_cast<int16_t>(r * std::cos(a));
        if (i % 3000 == 2999)
            p.x = static_cast<int16_t>(-p.x);
        p.blanked = i % 3000 >= 2998;
        p.colour = {0, 255, 0};
    }
    return points;
}

std::vector<uint8_t> fileBytes(const std::vector<IldaPoint>& points)
{
    std::vector<uint8_t> f = {'I', 'L', 'D', 'A', 0, 0, 0, 5, 'b', 'e', 'n', 'c', 'h', 0, 0, 0};
    f.resize(32, 0);
    f[24] = static_cast<uint8_t>(points.size() >> 8);
    f[25] = static_cast<uint8_t>(points.size() & 0xFF);
    f[29] = 1;
    for (const IldaPoint& p : points) {
        f.insert(f.end(), {uint8_t(uint16_t(p.x) >> 8), uint8_t(p.x & 0xFF), uint8_t(uint16_t(p.y) >> 8),
                           uint8_t(p.y & 0xFF), uint8_t(p.blanked ? 0x40 : 0), p.colour.b, p.colour.g, p.colour.r});
    }
    f[32 + (points.size() - 1) * 8 + 4] |= 0x80;
    return f;
}

class BenchFile {
public:
    BenchFile()
    {
        char name[] = "/tmp/orved-bench-XXXXXX.ild";
        const int fd = ::mkstemps(name, 4);
        if (fd >= 0)
            ::close(fd);
        path = name;
        const std::vector<uint8_t> bytes = fileBytes(longFrame(kFilePoints));
        if (!writeFileAtomically(path, bytes.data(), bytes.size()).ok())
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    ~BenchFile() { ::unlink(path.c_str()); }
    std::string path;
};

const BenchFile& benchFile()
{
    static const BenchFile file;
    return file;
}

void BM_ReadFileAlone(benchmark::State& state)
{
    const std::string& path = benchFile().path;
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        int err = 0;
        const auto src = FileSource::open(path, &err);
        bytes.resize(src->size());
        src->read(0, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadFileAlone);

void BM_ImportFrame(benchmark::State& state)
{
    const std::string& path = benchFile().path;
    Points x{}, y{};
    for (auto _ : state) {
        int err = 0;
        const auto src = FileSource::open(path, &err);
        const IldaScan scan = scanIlda(*src);
        loadIldaFrame(*src, scan.frames.at(0), x, y);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_ImportFrame);

void BM_CopyPath100k(benchmark::State& state)
{
    const std::vector<IldaPoint> frame = longFrame(kPathPoints);
    std::vector<IldaPoint> copy;
    for (auto _ : state) {
        copy = frame;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyPath100k);

void BM_Resample100k(benchmark::State& state)
{
    const std::vector<IldaPoint> frame = longFrame(kPathPoints);
    Points x{}, y{};
    for (auto _ : state) {
        ildaFrameToPicture(frame, x, y);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_Resample100k);

}  // namespace

int main(int argc, char** argv)
{
    const auto t = orved::bench::runBenchmarks(argc, argv);
    orved::bench::printRatio(t, "BM_ImportFrame", "BM_ReadFileAlone",
                             "import of a 65535-point frame / reading the file alone", "target at most 400");
    orved::bench::printRatio(t, "BM_Resample100k", "BM_CopyPath100k", "resampling 100000 points to 256 / copying them",
                             "target at most 600");
    return 0;
}
