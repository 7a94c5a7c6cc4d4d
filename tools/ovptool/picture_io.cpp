// Reading and writing pictures by extension.
#include "picture_io.h"

#include <iostream>

#include "export/png_picture_encoder.h"
#include "files/picture_encoders.h"
#include "files/tracing/child_drawing_reader.h"
#include "font_session.h"
#include "ilda/ilda_messages.h"
#include "path/stroke_picture.h"
#include "printable.h"
#include "vector/drawing_problem.h"

namespace ovptool {

using namespace orved;

namespace {

// The upper bound of --scale, used both when the option is checked and when it is read for
// writing.
constexpr int kMaxScale = 16;

std::string quoted(const std::string& path)
{
    // Appended step by step: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string q = "'";
    q += printable(path);
    q += '\'';
    return q;
}

// Accepts RRGGBB with an optional leading #, in either case. "#FF8000" gives v = 0xFF8000, so red
// 0xFF, green 0x80 and blue 0x00; each uint8_t cast keeps the low byte of the shifted value.
Rgb parseColour(const std::string& text)
{
    std::string hex = text;
    if (!hex.empty() && hex[0] == '#')
        hex.erase(0, 1);
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw UsageError("option --color must be six hexadecimal digits RRGGBB, not '" + text + "'");
    const unsigned long v = std::stoul(hex, nullptr, 16);
    const Rgb c{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    if (c == Rgb{})
        throw UsageError("option --color 000000 would blank every point");
    return c;
}

}  // namespace

// Checks the input options against what readingOf gives for the path, before any file is opened,
// so misplaced options fail as usage errors.
void checkInputOptions(const std::string& path, const Args& args)
{
    const PictureReading reading = readingOf(path);
    if (reading == PictureReading::None)
        throw UsageError("cannot read " + quoted(path) + ": input must be an " + extensionsText(true) + " file");
    if (args.has("--frame") && reading != PictureReading::IldaShow)
        throw UsageError("option --frame applies only to ILDA input");
    if (args.has("--margin") && reading != PictureReading::Drawing)
        throw UsageError("option --margin applies only to SVG input");
    if (args.has("--keep-order") && reading != PictureReading::IldaShow)
        throw UsageError("option --keep-order applies only to ILDA input");
    // These calls only check the ranges; the values are dropped and read again where they are
    // used.
    args.number("--frame", 1, 65536, 1);
    args.number("--margin", 0, kMaxMargin, kDefaultMargin);
}

void checkOutputOptions(const std::string& path, const Args& args)
{
    const PictureFormatInfo* out = formatOfFile(path);
    if (!out)
        throw UsageError("cannot write " + quoted(path) + ": output must be an " + extensionsText(false) + " file");
    // --format and --color need ILDA output, and --scale needs a scaled output (SVG or PNG).
    if ((args.has("--format") || args.has("--color")) && !isIlda(out->format))
        throw UsageError("options --format and --color apply only to ILDA output");
    if (args.has("--scale") && !out->scaled)
        throw UsageError("option --scale applies only to SVG and PNG output");
    // --format defaults to 5; format 1 takes no colour option.
    const std::string format = args.value("--format", "5");
    if (format != "5" && format != "1")
        throw UsageError("option --format must be 5 (true colour) or 1 (palette), not '" + format + "'");
    if (args.has("--color")) {
        if (format == "1")
            throw UsageError("option --color applies only to format 5; format 1 is always green");
        // Parsed here only to reject a bad colour early; writePicture parses it again.
        parseColour(args.value("--color"));
    }
    args.number("--scale", 1, kMaxScale, 1);
}

// Opens the file and sorts its scan result. A file that will not open, or has no frames, is a
// failure. A problem with frames still present, or skipped sections, only warns, and the file is
// used.
IldaFile openIldaInput(const std::string& path)
{
    IldaFile in(path);
    if (!in.opened())
        throw Failure("cannot read " + quoted(path) + ": " + ioErrorText(in.io()));
    const IldaScan& scan = in.scan();
    if (scan.frames.empty())
        throw Failure(quoted(path) + ": " + ildaProblemTextEn(scan.problem, scan.problemOffset));
    if (scan.problem != IldaProblem::None)
        std::cerr << "ovptool: warning: " << quoted(path) << ": " << ildaScanWarningEn(scan.problem, scan.problemOffset)
                  << '\n';
    if (scan.skippedSections > 0)
        std::cerr << "ovptool: warning: " << quoted(path) << ": " << scan.skippedSections
                  << " section(s) of unknown format skipped\n";
    return in;
}

int chosenFrame(const std::string& path, const IldaFile& in, const Args& args)
{
    if (!args.has("--frame"))
        return in.firstLitFrame();
    const int frame = args.number("--frame", 1, 65536, 1);
    if (frame > in.frameCount())
        throw Failure(quoted(path) + " has " + std::to_string(in.frameCount()) + " frame(s); --frame " +
                      std::to_string(frame) + " does not exist");
    return frame;
}

// The ILDA import report is printed only when the load succeeded. The problem is returned so each
// caller chooses: info lets NoVisiblePoints pass, and readIldaShow fails on any problem.
IldaProblem loadFrame(const std::string& path, const IldaFile& in, int frame, const Args& args, Picture& p)
{
    IldaImportOptions options;
    options.keepOrder = args.flag("--keep-order");
    ChangeReport report;
    const IldaProblem problem = in.loadFrame(frame, p, options, &report);
    if (problem == IldaProblem::None && report.changed())
        std::cerr << "ovptool: " << quoted(path) << ", frame " << frame << ": " << ildaImportReportEn(report) << '\n';
    return problem;
}

namespace {

Picture readPictureFile(const std::string& path)
{
    Picture p;
    const IoResult r = readOvpPicture(path, p);
    // A read past the end with no system error code means the file ended early, so it gets its own
    // message instead of the generic one.
    if (r.code == kIoReadBeyondEnd && !r.systemCode)
        throw Failure(quoted(path) + " is not a picture file: it is shorter than 2048 bytes");
    if (!r.ok())
        throw Failure("cannot read " + quoted(path) + ": " + ioErrorText(r));
    return p;
}

Picture readIldaShow(const std::string& path, const Args& args)
{
    Picture p;
    const IldaFile in = openIldaInput(path);
    const int frame = chosenFrame(path, in, args);
    if (const IldaProblem problem = loadFrame(path, in, frame, args, p); problem != IldaProblem::None)
        throw Failure(quoted(path) + ", frame " + std::to_string(frame) + ": " + ildaProblemTextEn(problem, 0));
    return p;
}

Picture readDrawing(const std::string& path, const Args& args)
{
    const FontSession fonts;  // the decoding process's answer comes through its event loop
    const DrawingRead read = readDrawingPicture(path, args.number("--margin", 0, kMaxMargin, kDefaultMargin),
                                                ChildDrawingReader(DrawingWords::English));
    // Unreadable files get the "cannot read" wording; other failures give only the reader's
    // reason.
    if (read.failure == DrawingFailure::Unreadable)
        throw Failure("cannot read " + quoted(path) + ": " + read.reason);
    if (read.failure != DrawingFailure::None)
        throw Failure(quoted(path) + ": " + read.reason);
    if (read.report.changed())
        std::cerr << "ovptool: " << quoted(path) << ": " << drawingReportTextEn(read.report) << '\n';
    return read.picture;
}

}  // namespace

// Dispatches on the reading. None, or any value the switch does not return on, falls through to
// the usage error below.
Picture readPicture(const std::string& path, const Args& args)
{
    // The reader is the one the format table names for the file.
    switch (readingOf(path)) {
        case PictureReading::PictureFile:
            return readPictureFile(path);
        case PictureReading::IldaShow:
            return readIldaShow(path, args);
        case PictureReading::Drawing:
            return readDrawing(path, args);
        case PictureReading::None:
            break;
    }
    throw UsageError("cannot read " + quoted(path) + ": input must be an " + extensionsText(true) + " file");
}

void writePicture(const std::string& path, const Picture& p, const Args& args)
{
    EncodeOptions o;
    // The format follows the extension and falls back to .ovp when the extension is unknown; ILDA
    // format 5 becomes format 1 on --format 1.
    o.format = formatForExtension(fileExtension(path)).value_or(PictureFormat::Ovp);
    if (o.format == PictureFormat::Ilda5 && args.value("--format", "5") == "1")
        o.format = PictureFormat::Ilda1;
    // Without --color, the colour stays at the EncodeOptions default.
    if (args.has("--color"))
        o.colour = parseColour(args.value("--color"));
    o.scale = args.number("--scale", 1, kMaxScale, 1);
    if (const IoResult r = writePictureAs(path, p, o, PngPictureEncoder()); !r.ok())
        throw Failure("cannot write " + quoted(path) + ": " + ioErrorText(r));
}

}  // namespace ovptool
