// Reading and writing pictures by extension.
#include "picture_io.h"

#include <algorithm>
#include <iostream>

#include "export/picture_png.h"
#include "files/atomic_file.h"
#include "files/picture_file.h"
#include "font_session.h"
#include "ilda/ilda_frame_summary.h"
#include "ilda/ilda_import.h"
#include "ilda/ilda_messages.h"
#include "ilda/ilda_writer.h"
#include "ilda/picture_svg.h"
#include "printable.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

namespace ovptool {

using namespace orved;

namespace {

constexpr int kMaxScale = 16;

std::string quoted(const std::string& path)
{
    return "'" + printable(path) + "'";
}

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

std::string stem(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

void checkInputOptions(const std::string& path, const Args& args)
{
    const std::string ext = extensionOf(path);
    if (ext != "ovp" && ext != "ild" && ext != "svg")
        throw UsageError("cannot read " + quoted(path) + ": input must be an .ovp, .ild or .svg file");
    if (args.has("--frame") && ext != "ild")
        throw UsageError("option --frame applies only to ILDA input");
    if (args.has("--margin") && ext != "svg")
        throw UsageError("option --margin applies only to SVG input");
    if (args.has("--keep-order") && ext != "ild")
        throw UsageError("option --keep-order applies only to ILDA input");
    args.number("--frame", 1, 65536, 1);
    args.number("--margin", 0, kMaxMargin, kDefaultMargin);
}

void checkOutputOptions(const std::string& path, const Args& args)
{
    const std::string ext = extensionOf(path);
    if (ext != "ovp" && ext != "ild" && ext != "svg" && ext != "png")
        throw UsageError("cannot write " + quoted(path) + ": output must be an .ovp, .ild, .svg or .png file");
    if ((args.has("--format") || args.has("--color")) && ext != "ild")
        throw UsageError("options --format and --color apply only to ILDA output");
    if (args.has("--scale") && ext != "svg" && ext != "png")
        throw UsageError("option --scale applies only to SVG and PNG output");
    const std::string format = args.value("--format", "5");
    if (format != "5" && format != "1")
        throw UsageError("option --format must be 5 (true colour) or 1 (palette), not '" + format + "'");
    if (args.has("--color")) {
        if (format == "1")
            throw UsageError("option --color applies only to format 5; format 1 is always green");
        parseColour(args.value("--color"));
    }
    args.number("--scale", 1, kMaxScale, 1);
}

IldaInput openIldaInput(const std::string& path)
{
    IldaInput in;
    int err = 0;
    in.src = FileSource::open(path, &err);
    if (!in.src)
        throw Failure("cannot read " + quoted(path) + ": " + ioErrorText(ioResultFromErrno(err)));
    in.scan = ScanIlda(*in.src);
    const IldaScan& scan = in.scan;
    if (scan.frames.empty())
        throw Failure(quoted(path) + ": " + IldaProblemTextEn(scan.problem, scan.problemOffset));
    if (scan.problem != IldaProblem::None)
        std::cerr << "ovptool: warning: " << quoted(path) << ": " << IldaScanWarningEn(scan.problem, scan.problemOffset)
                  << '\n';
    if (scan.skippedSections > 0)
        std::cerr << "ovptool: warning: " << quoted(path) << ": " << scan.skippedSections
                  << " section(s) of unknown format skipped\n";
    return in;
}

int chosenFrame(const std::string& path, const IldaInput& in, const Args& args)
{
    const int count = static_cast<int>(in.scan.frames.size());
    if (!args.has("--frame"))
        return static_cast<int>(FirstLitFrame(*in.src, in.scan.frames)) + 1;
    const int frame = args.number("--frame", 1, 65536, 1);
    if (frame > count)
        throw Failure(quoted(path) + " has " + std::to_string(count) + " frame(s); --frame " + std::to_string(frame) +
                      " does not exist");
    return frame;
}

IldaProblem loadFrame(const std::string& path, const IldaInput& in, int frame, const Args& args, Picture& p)
{
    IldaImportOptions options;
    options.keepOrder = args.flag("--keep-order");
    IldaImportReport report;
    const IldaProblem problem =
        LoadIldaFrame(*in.src, in.scan.frames[static_cast<size_t>(frame - 1)], p.x, p.y, options, &report);
    if (problem == IldaProblem::None && report.changed())
        std::cerr << "ovptool: " << quoted(path) << ", frame " << frame << ": " << IldaImportReportEn(report) << '\n';
    return problem;
}

Picture readPicture(const std::string& path, const Args& args)
{
    Picture p;
    if (extensionOf(path) == "ovp") {
        FileContent content{};
        const IoResult r = readPictureFile(path, content);
        if (r.code == kIoReadBeyondEnd && !r.systemCode)
            throw Failure(quoted(path) + " is not a picture file: it is shorter than 2048 bytes");
        if (!r.ok())
            throw Failure("cannot read " + quoted(path) + ": " + ioErrorText(r));
        FileImageBytes image{};
        std::copy(content.begin(), content.end(), image.begin());
        takePoints(image, p.x, p.y);
        return p;
    }
    if (extensionOf(path) == "svg") {
        const FontSession fonts;  // for text inside the drawing
        std::vector<Outline> drawing;
        int64_t detail = 0;
        DrawingProblem problem = readSvgDrawing(path, drawing, &detail);
        IldaImportReport report;
        if (problem == DrawingProblem::None)
            problem = drawingToPicture(drawing, args.number("--margin", 0, kMaxMargin, kDefaultMargin), p.x, p.y,
                                       nullptr, &report);
        if (problem == DrawingProblem::NotFound || problem == DrawingProblem::ReadFailed)
            throw Failure("cannot read " + quoted(path) + ": " + drawingProblemTextEn(problem, detail));
        if (problem != DrawingProblem::None)
            throw Failure(quoted(path) + ": " + drawingProblemTextEn(problem, detail));
        if (report.changed())
            std::cerr << "ovptool: " << quoted(path) << ": " << drawingReportTextEn(report) << '\n';
        return p;
    }
    const IldaInput in = openIldaInput(path);
    const int frame = chosenFrame(path, in, args);
    if (const IldaProblem problem = loadFrame(path, in, frame, args, p); problem != IldaProblem::None)
        throw Failure(quoted(path) + ", frame " + std::to_string(frame) + ": " + IldaProblemTextEn(problem, 0));
    return p;
}

void writePicture(const std::string& path, const Picture& p, const Args& args)
{
    const std::string ext = extensionOf(path);
    std::vector<uint8_t> bytes;
    if (ext == "ovp") {
        // As the editor saves before any file was opened: every other byte 127.
        FileImageBytes image{};
        image.fill(127);
        putPoints(image, p.x, p.y);
        bytes.assign(image.begin(), image.begin() + kFileSize);
    } else if (ext == "ild") {
        IldaWriteOptions o;
        o.format = args.value("--format", "5") == "1" ? kIlda2dIndexed : kIlda2dTrue;
        if (args.has("--color"))
            o.colour = parseColour(args.value("--color"));
        o.name = IldaName(stem(path));
        bytes = WriteIldaPicture(p.x, p.y, o);
    } else if (ext == "svg") {
        const std::string svg = PictureSvg(p.x, p.y, args.number("--scale", 1, kMaxScale, 1));
        bytes.assign(svg.begin(), svg.end());
    } else {
        const QByteArray png = PicturePng(p.x, p.y, args.number("--scale", 1, kMaxScale, 1));
        if (png.isEmpty())
            throw Failure("cannot encode the PNG image for " + quoted(path));
        bytes.assign(png.begin(), png.end());
    }
    if (const IoResult r = writeFileAtomically(path, bytes.data(), bytes.size()); !r.ok())
        throw Failure("cannot write " + quoted(path) + ": " + ioErrorText(r));
}

}  // namespace ovptool
