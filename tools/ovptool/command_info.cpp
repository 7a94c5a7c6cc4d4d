// ovptool info: what a projector makes of a picture, and the frames of an ILDA file.
#include <cstdio>
#include <iostream>

#include "commands.h"
#include "ilda/byte_source.h"
#include "ilda/picture_stats.h"
#include "picture_io.h"
#include "printable.h"

namespace ovptool {

namespace {

std::string fixed1(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

void printStats(const Picture& p)
{
    const orved::PictureStats st = orved::MeasurePicture(p.x, p.y);
    const int from = st.longestJumpFrom;
    std::cout << "points: " << st.points << " (" << st.distinctPositions << " distinct positions)\n"
              << "path length: " << fixed1(st.pathLength) << " steps, closed from point 256 back to point 1\n"
              << "longest jump: " << fixed1(st.longestJump) << " steps, from point " << from + 1 << " to point "
              << (from + 1) % orved::kPointCount + 1 << '\n'
              << "frame rate: " << fixed1(orved::FrameRate(12000)) << " frames/s at 12k points/s, "
              << fixed1(orved::FrameRate(30000)) << " frames/s at 30k points/s\n";
}

void printFrames(const std::string& path)
{
    int err = 0;
    const auto src = orved::FileSource::open(path, &err);
    if (!src)
        return;  // readPicture has already said why
    const orved::IldaScan scan = ScanIlda(*src);
    std::cout << "frames: " << scan.frames.size() << '\n';
    for (size_t i = 0; i < scan.frames.size(); ++i) {
        const orved::IldaFrameInfo& f = scan.frames[i];
        std::cout << "  frame " << i + 1 << ": format " << int(f.format) << ", " << f.count << " points, name \""
                  << printable(f.name) << "\", company \"" << printable(f.company) << "\"\n";
    }
}

}  // namespace

int commandInfo(const std::vector<std::string>& argv)
{
    const Args args(argv, kInputOptions, {});
    if (args.positional().size() != 1)
        throw UsageError("info takes one file");
    const std::string& path = args.positional()[0];
    checkInputOptions(path, args);
    const Picture p = readPicture(path, args);
    std::cout << "file: " << printable(path) << '\n';
    if (extensionOf(path) == "ild") {
        printFrames(path);
        std::cout << "frame " << args.number("--frame", 1, 65536, 1) << " as a picture:\n";
    }
    printStats(p);
    return kExitOk;
}

}  // namespace ovptool
