// ovptool info: what a projector makes of a picture, and the frames of an ILDA file.
#include <iostream>

#include "commands.h"
#include "files/picture_encoders.h"
#include "ilda/ilda_messages.h"
#include "model/picture_stats.h"
#include "picture_io.h"
#include "printable.h"
#include "scan_report.h"

namespace ovptool {

namespace {

void printStats(const Picture& p)
{
    // measurePicture works on the two coordinate arrays; longestJumpFrom is a zero-based point
    // index, which is why it is printed as from + 1.
    const orved::PictureStats st = orved::measurePicture(p.x, p.y);
    const int from = st.longestJumpFrom;
    // The jump's end point wraps around the loop. With from at 255 it prints (256 % kPointCount) +
    // 1, and with 256 points that is "from point 256 to point 1", the closing jump.
    std::cout << "points: " << st.points << " (" << st.distinctPositions << " distinct positions)\n"
              << "path length: " << fixed1(st.pathLength) << " steps, closed from point 256 back to point 1\n"
              << "longest jump: " << fixed1(st.longestJump) << " steps, from point " << from + 1 << " to point "
              << (from + 1) % orved::kPointCount + 1 << '\n'
              << "frame rate: " << fixed1(orved::frameRateAt(12000)) << " frames/s at 12k points/s, "
              << fixed1(orved::frameRateAt(30000)) << " frames/s at 30k points/s\n";
}

// "1 corner", "3 corners".
std::string counted(int n, const std::string& thing)
{
    // The plural is a bare "s": counted(0, "corner") gives "0 corners" and counted(1, "corner")
    // gives "1 corner".
    return std::to_string(n) + ' ' + thing + (n == 1 ? "" : "s");
}

void printFrames(const orved::IldaFile& in)
{
    std::cout << "frames: " << in.frameCount() << '\n';
    for (int i = 0; i < in.frameCount(); ++i) {
        // The scan's frame list is indexed from 0 while summary takes the frame number from 1, so
        // i and i + 1 name the same frame.
        const orved::IldaFrameInfo& f = in.scan().frames[static_cast<size_t>(i)];
        const orved::IldaFrameSummary sum = in.summary(i + 1);
        std::cout << "  frame " << i + 1 << ": name \"" << printable(f.name) << "\", format " << int(f.format) << ", "
                  << f.count << " points, ";
        // When the summary cannot read the frame, "unreadable" replaces the lit, dark-move and
        // corner figures, but the line still ends with the company.
        if (sum.readable)
            std::cout << sum.litPoints << " lit, " << counted(sum.darkMoves, "dark move") << ", "
                      << counted(sum.corners, "corner");
        else
            std::cout << "unreadable";
        std::cout << ", company \"" << printable(f.company) << "\"\n";
    }
}

// The figures of a picture and what a projector makes of it.
void printPicture(const Picture& p, const Args& args)
{
    printStats(p);
    const ScanSettings settings = scanSettings(args);
    const orved::ScanFrame scanFrame = orved::frameFromPicture(p.x, p.y);
    const orved::ScannerModel scanner = orved::scannerFromRating(settings.rating);
    printScanReport(
        std::cout, settings,
        orved::readScan(scanFrame, orved::simulateScan(scanFrame, settings.pointsPerSecond, scanner), scanner));
}

}  // namespace

int commandInfo(const std::vector<std::string>& argv)
{
    std::set<std::string> options = kInputOptions;
    options.insert(kScanOptions.begin(), kScanOptions.end());
    // Input options and scan options are accepted together, because both the reading of the file
    // and the projector report take their settings from args.
    const Args args(argv, options, kInputFlags);
    if (args.positional().size() != 1)
        throw UsageError("info takes one file");
    const std::string& path = args.positional()[0];
    checkInputOptions(path, args);
    // Anything other than an ILDA show is read as one picture and reported directly, with no frame
    // list.
    if (orved::readingOf(path) != orved::PictureReading::IldaShow) {
        const Picture p = readPicture(path, args);
        std::cout << "file: " << printable(path) << '\n';
        printPicture(p, args);
        return kExitOk;
    }
    // Every frame is listed; only a file without any is a failure.
    const orved::IldaFile in = openIldaInput(path);
    std::cout << "file: " << printable(path) << '\n';
    printFrames(in);
    // Without --frame this is the file's first lit frame; with it, a number past the frame count
    // is a failure.
    const int frame = chosenFrame(path, in, args);
    Picture p;
    const orved::IldaProblem problem = loadFrame(path, in, frame, args, p);
    // A frame with nothing visible is reported, and info still exits 0 after listing the frames.
    if (problem == orved::IldaProblem::NoVisiblePoints) {
        std::cout << "frame " << frame << " as a picture: none, " << orved::ildaProblemTextEn(problem, 0) << '\n';
        return kExitOk;
    }
    // Any other load problem is a failure that names the file and the frame.
    if (problem != orved::IldaProblem::None)
        throw Failure("'" + printable(path) + "', frame " + std::to_string(frame) + ": " +
                      orved::ildaProblemTextEn(problem, 0));
    std::cout << "frame " << frame << " as a picture:\n";
    printPicture(p, args);
    return kExitOk;
}

}  // namespace ovptool
