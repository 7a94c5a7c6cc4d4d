// ovptool simulate: the picture as the projector will draw it, written as a PNG image,
// and the figures that decide it. An ILDA frame is taken as it is, blanking and all,
// unless --picture asks for the 256-point picture the editor makes of it.
#include <iostream>

#include "commands.h"
#include "display/beam_image.h"
#include "export/png_picture_encoder.h"
#include "files/picture_encoders.h"
#include "picture_io.h"
#include "printable.h"
#include "scan_report.h"

namespace ovptool {

namespace {

// Reads one ILDA frame without making it into a 256-point picture, so its blanking and point count
// reach the scan unchanged.
orved::ScanFrame readIldaFrameAsItIs(const std::string& path, const Args& args)
{
    const orved::IldaFile in = openIldaInput(path);
    const int frame = chosenFrame(path, in, args);
    // Without --frame the number comes from firstLitFrame, and this check covers that case too.
    if (frame > in.frameCount())
        throw Failure("'" + printable(path) + "' has " + std::to_string(in.frameCount()) + " frame(s); --frame " +
                      std::to_string(frame) + " does not exist");
    std::vector<orved::IldaPoint> points;
    // A frame that fails to read or holds no points leaves nothing to scan.
    if (!in.readPoints(frame, points) || points.empty())
        throw Failure("'" + printable(path) + "', frame " + std::to_string(frame) + ": the points cannot be read");
    return orved::frameFromIlda(points);
}

}  // namespace

int commandSimulate(const std::vector<std::string>& argv)
{
    std::set<std::string> options = kInputOptions;
    options.insert(kScanOptions.begin(), kScanOptions.end());
    options.insert({"--output", "--zoom"});
    std::set<std::string> flags = kInputFlags;
    flags.insert("--picture");
    const Args args(argv, options, flags);
    if (args.positional().size() != 1)
        throw UsageError("simulate takes one file");
    const std::string& path = args.positional()[0];
    checkInputOptions(path, args);
    // The output is checked before any input is read, so a wrong -o fails before any work is done.
    const std::string out = args.value("--output");
    if (out.empty())
        throw UsageError("simulate needs -o FILE.png");
    // Only a .png output is accepted; formatOfFile returns null for an unknown extension.
    if (const orved::PictureFormatInfo* f = orved::formatOfFile(out); !f || f->format != orved::PictureFormat::Png)
        throw UsageError("cannot write '" + out + "': the simulation is written as a .png image");
    const bool ilda = orved::readingOf(path) == orved::PictureReading::IldaShow;
    if (args.flag("--picture") && !ilda)
        throw UsageError("option --picture applies only to ILDA input");
    const ScanSettings settings = scanSettings(args);
    const int zoom = args.number("--zoom", orved::kMinBeamZoom, orved::kMaxBeamZoom, 2);

    orved::ScanFrame frame;
    // ILDA input is taken as it is unless --picture is given; any other input is always read as a
    // 256-point picture.
    if (ilda && !args.flag("--picture")) {
        frame = readIldaFrameAsItIs(path, args);
    } else {
        const Picture p = readPicture(path, args);
        frame = orved::frameFromPicture(p.x, p.y);
    }
    const orved::ScannerModel scanner = orved::scannerFromRating(settings.rating);
    // The trace and the readout share one frame and one scanner. The readout compares the intended
    // points with where the simulated beam went, and its lagging points are marked on the image.
    const orved::ScanTrace trace = orved::simulateScan(frame, settings.pointsPerSecond, scanner);
    const orved::ScanReadout readout = orved::readScan(frame, trace, scanner);
    orved::BeamImage beam(zoom);
    beam.expose(trace);
    beam.markPoints(frame, readout.lagging);

    // The report is printed only after the image is written, so a failed write prints no report.
    if (const orved::IoResult r = orved::writePngFile(out, beam.image()); !r.ok())
        throw Failure("cannot write '" + out + "': " + orved::ioErrorText(r));
    std::cout << "file: " << printable(path) << '\n';
    printScanReport(std::cout, settings, readout);
    return kExitOk;
}

}  // namespace ovptool
