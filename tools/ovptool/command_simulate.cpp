// ovptool simulate: the picture as the projector will draw it, written as a PNG image,
// and the figures that decide it. An ILDA frame is taken as it is, blanking and all,
// unless --picture asks for the 256-point picture the editor makes of it.
#include <QBuffer>
#include <iostream>

#include "commands.h"
#include "display/beam_image.h"
#include "files/atomic_file.h"
#include "files/io_error.h"
#include "ilda/byte_source.h"
#include "picture_io.h"
#include "printable.h"
#include "scan_report.h"

namespace ovptool {

namespace {

orved::ScanFrame readIldaFrameAsItIs(const std::string& path, const Args& args)
{
    const IldaInput in = openIldaInput(path);
    const int frame = chosenFrame(path, in, args);
    if (frame > static_cast<int>(in.scan.frames.size()))
        throw Failure("'" + printable(path) + "' has " + std::to_string(in.scan.frames.size()) + " frame(s); --frame " +
                      std::to_string(frame) + " does not exist");
    std::vector<orved::IldaPoint> points;
    if (!orved::ReadIldaPoints(*in.src, in.scan.frames[static_cast<size_t>(frame - 1)], points) || points.empty())
        throw Failure("'" + printable(path) + "', frame " + std::to_string(frame) + ": the points cannot be read");
    return orved::FrameFromIlda(points);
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
    const std::string out = args.value("--output");
    if (out.empty())
        throw UsageError("simulate needs -o FILE.png");
    if (extensionOf(out) != "png")
        throw UsageError("cannot write '" + out + "': the simulation is written as a .png image");
    const bool ilda = extensionOf(path) == "ild";
    if (args.flag("--picture") && !ilda)
        throw UsageError("option --picture applies only to ILDA input");
    const ScanSettings settings = scanSettings(args);
    const int zoom = args.number("--zoom", orved::kMinBeamZoom, orved::kMaxBeamZoom, 2);

    orved::ScanFrame frame;
    if (ilda && !args.flag("--picture")) {
        frame = readIldaFrameAsItIs(path, args);
    } else {
        const Picture p = readPicture(path, args);
        frame = orved::FrameFromPicture(p.x, p.y);
    }
    const orved::ScannerModel scanner = orved::ScannerFromRating(settings.rating);
    const orved::ScanTrace trace = orved::SimulateScan(frame, settings.pointsPerSecond, scanner);
    const orved::ScanReadout readout = orved::ReadScan(frame, trace, scanner);
    orved::BeamImage beam(zoom);
    beam.expose(trace);
    beam.markPoints(frame, readout.lagging);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!beam.image().save(&buffer, "PNG"))
        throw Failure("cannot encode the PNG image for '" + out + "'");
    if (const orved::IoResult r = orved::writeFileAtomically(out, reinterpret_cast<const uint8_t*>(png.constData()),
                                                             static_cast<size_t>(png.size()));
        !r.ok())
        throw Failure("cannot write '" + out + "': " + orved::ioErrorText(r));
    std::cout << "file: " << printable(path) << '\n';
    printScanReport(std::cout, settings, readout);
    return kExitOk;
}

}  // namespace ovptool
