// The format table, the file names and dialog entries made from it, and the write through it.
#include "files/picture_encoders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "files/picture_file.h"
#include "files/picture_svg.h"
#include "ilda/ilda_writer.h"
#include "io/atomic_file.h"

namespace orved {

namespace {

// Takes the PictureWriter signature so the format table can point at it, although the options and
// the PNG encoder play no part in an .ovp file.
std::vector<uint8_t> encodeOvp(const Picture& p, const EncodeOptions&, const PngEncoder&)
{
    // As the editor saves before any file was opened: every other byte 127.
    FileImageBytes image{};
    // The fill must come before putPoints, which writes only the point bytes, so every byte that
    // is not a point keeps 127.
    image.fill(127);
    putPoints(image, p.x, p.y);
    // Only the first kFileSize bytes of the image become the file's content.
    return {image.begin(), image.begin() + kFileSize};
}

// Both ILDA writers share this and differ only in the format byte. When the call comes through
// writePictureAs, an empty name has already been replaced by the file's stem before ildaName gets
// it.
std::vector<uint8_t> encodeIlda(const Picture& p, const EncodeOptions& o, uint8_t format)
{
    IldaWriteOptions w;
    w.format = format;
    w.colour = o.colour;
    w.name = ildaName(o.name);
    return writeIldaPicture(p.x, p.y, w);
}

std::vector<uint8_t> encodeIlda5(const Picture& p, const EncodeOptions& o, const PngEncoder&)
{
    return encodeIlda(p, o, kIlda2dTrue);
}

std::vector<uint8_t> encodeIlda1(const Picture& p, const EncodeOptions& o, const PngEncoder&)
{
    return encodeIlda(p, o, kIlda2dIndexed);
}

// The SVG text's characters are copied byte for byte into the file content. pictureSvg raises a
// scale below 1 to 1.
std::vector<uint8_t> encodeSvg(const Picture& p, const EncodeOptions& o, const PngEncoder&)
{
    const std::string svg = pictureSvg(p.x, p.y, o.scale);
    return {svg.begin(), svg.end()};
}

// The encoder is handed in by the caller. An empty result is what makes writePictureAs report EIO.
std::vector<uint8_t> encodePng(const Picture& p, const EncodeOptions& o, const PngEncoder& png)
{
    return png.encodePng(p, o.scale);
}

// kOpenTogether titles the open dialog's first entry, which gathers every pattern the open command
// reads. kAllFiles closes both the open list and each import list.
constexpr char kOpenTogether[] = "Картинки и файлы ILDA";
constexpr char kAllFiles[] = "Все файлы (*)";

// ILDA 5 before ILDA 1: an ".ild" name alone means format 5, and a show is read whatever
// its format.
constexpr PictureFormatInfo kFormats[] = {
    {PictureFormat::Ovp, "ovp", PictureReading::PictureFile, &encodeOvp, "Картинка для Orvanta", "*.ovp", false, {}},
    {PictureFormat::Ilda5,
     "ild",
     PictureReading::IldaShow,
     &encodeIlda5,
     "Файл ILDA",
     "*.ild *.ILD",
     false,
     {{{"ILDA, формат 5: цвет", 1}}}},
    {PictureFormat::Ilda1,
     "ild",
     PictureReading::IldaShow,
     &encodeIlda1,
     "Файл ILDA",
     "*.ild *.ILD",
     false,
     {{{"ILDA, формат 1: палитра, для старых проигрывателей", 1}}}},
    {PictureFormat::Svg,
     "svg",
     PictureReading::Drawing,
     &encodeSvg,
     "Рисунок SVG",
     "*.svg *.SVG",
     true,
     {{{"Рисунок SVG", 1}}}},
    {PictureFormat::Png,
     "png",
     PictureReading::None,
     &encodePng,
     "Рисунок PNG",
     "*.png *.PNG",
     true,
     {{{"Рисунок PNG 256×256", 1}, {"Рисунок PNG 1024×1024", 4}}}},
};

// Where the extension of the file name starts (its dot), or npos.
size_t extensionDot(const std::string& path)
{
    // The dot has to lie after the start of the last name. This excludes dots in folder names and
    // a leading dot. For example, "dir/pic.ovp" gives slash 3, name 4 and dot 7, so the result is
    // 7. "/x/.profile" gives name 3 and dot 3, so the result is npos.
    const size_t slash = path.find_last_of('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    return dot == std::string::npos || dot <= name ? std::string::npos : dot;
}

}  // namespace

// Callers depend on the table's order. Lookups by extension return the first match, so "ild"
// always gives the Ilda5 row.
std::span<const PictureFormatInfo> pictureFormats()
{
    return kFormats;
}

const PictureFormatInfo& formatInfo(PictureFormat format)
{
    // Every PictureFormat value has a row. The fallback to row 0 (Ovp) is therefore reached only
    // for a value outside the enum.
    for (const PictureFormatInfo& f : kFormats)
        if (f.format == format)
            return f;
    return kFormats[0];
}

const PictureFormatInfo* formatOfFile(const std::string& path)
{
    // fileExtension lower-cases the extension, so "STAR.ILD" matches "ild" and gets the Ilda5 row.
    // A name without an extension gives "", which matches no row and returns nullptr.
    const std::string extension = fileExtension(path);
    for (const PictureFormatInfo& f : kFormats)
        if (extension == f.extension)
            return &f;
    return nullptr;
}

PictureReading readingOf(const std::string& path)
{
    const PictureFormatInfo* f = formatOfFile(path);
    // An unknown extension reads as None, the same as PNG.
    return f ? f->reading : PictureReading::None;
}

bool isIlda(PictureFormat format)
{
    return format == PictureFormat::Ilda5 || format == PictureFormat::Ilda1;
}

const char* formatExtension(PictureFormat format)
{
    // Both ILDA formats give "ild".
    return formatInfo(format).extension;
}

std::optional<PictureFormat> formatForExtension(const std::string& extension)
{
    // The comparison is exact, so the caller must pass the extension in lower case and without the
    // dot. "ILD" finds nothing.
    for (const PictureFormatInfo& f : kFormats)
        if (extension == f.extension)
            return f.format;
    return std::nullopt;
}

bool isReadableExtension(const std::string& extension)
{
    const std::optional<PictureFormat> format = formatForExtension(extension);
    // PNG has a row, but its reading is None, so it gives false. An unknown extension gives
    // nullopt, which also gives false.
    return format && formatInfo(*format).reading != PictureReading::None;
}

std::string extensionsText(bool read)
{
    // Each ".ext" is collected once, in table order. The second "ild" row is dropped by the find.
    // With read true, PNG is skipped, giving ".ovp, .ild or .svg". With read false, the result is
    // ".ovp, .ild, .svg or .png".
    std::vector<std::string> names;
    for (const PictureFormatInfo& f : kFormats) {
        const std::string name = std::string(".") + f.extension;
        if ((f.reading != PictureReading::None || !read) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

std::string fileExtension(const std::string& path)
{
    const size_t dot = extensionDot(path);
    if (dot == std::string::npos)
        return {};
    std::string ext = path.substr(dot + 1);
    // The cast to unsigned char keeps bytes above 127 within what tolower accepts.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string withExtension(const std::string& path, const std::string& ext)
{
    // When there is no extension, substr with npos keeps the whole path, so ext is appended. For
    // example, "a/.rc" becomes "a/.rc.png".
    return path.substr(0, extensionDot(path)) + "." + ext;
}

std::string dialogFilter(PictureFormat format)
{
    const PictureFormatInfo& f = formatInfo(format);
    // For example, the SVG row gives its filterName followed by " (*.svg *.SVG)".
    return std::string(f.filterName) + " (" + f.patterns + ")";
}

std::vector<std::string> openPicFilters()
{
    // What the open command reads: pictures, and shows found by their magic.
    std::vector<std::string> own;
    std::string patterns;
    // Only rows read by the open command count: PictureFile and IldaShow. SVG (Drawing) and PNG
    // (None) are left out. The result is the combined entry with "*.ovp *.ild *.ILD", then the
    // .ovp entry, then the ILDA entry, then all files.
    for (const PictureFormatInfo& f : kFormats) {
        const bool opened = f.reading == PictureReading::PictureFile || f.reading == PictureReading::IldaShow;
        // The two ILDA rows build the same filter text. The second is skipped before it adds its
        // patterns, so "*.ild *.ILD" appears once.
        if (!opened || std::find(own.begin(), own.end(), dialogFilter(f.format)) != own.end())
            continue;
        own.push_back(dialogFilter(f.format));
        if (!patterns.empty())
            patterns += ' ';
        patterns += f.patterns;
    }
    std::vector<std::string> filters{std::string(kOpenTogether) + " (" + patterns + ")"};
    filters.insert(filters.end(), own.begin(), own.end());
    filters.push_back(kAllFiles);
    return filters;
}

std::vector<std::string> savePicFilters()
{
    // The save dialog offers only the .ovp format.
    return {dialogFilter(PictureFormat::Ovp)};
}

std::vector<std::string> importFilters(PictureFormat format)
{
    return {dialogFilter(format), kAllFiles};
}

std::string fileStem(const std::string& path)
{
    // The dot is looked for only within the name, so folder dots never count. A name such as ".rc"
    // gives an empty stem, and "pic.tar.ovp" gives "pic.tar".
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::vector<uint8_t> encodePicture(const Picture& picture, const EncodeOptions& options, const PngEncoder& png)
{
    // The call goes through the row's write pointer. A format with no row would fall back to the
    // Ovp writer through formatInfo.
    return formatInfo(options.format).write(picture, options, png);
}

DrawingRead readDrawingPicture(const std::string& path, int margin, const DrawingReader& reader)
{
    // The format is decided by the extension alone, before the reader is asked. Any other file
    // gets NotDrawing, with an empty picture and reason.
    if (readingOf(path) != PictureReading::Drawing) {
        DrawingRead none;
        none.failure = DrawingFailure::NotDrawing;
        return none;
    }
    return reader.readDrawing(path, margin);
}

IoResult writePictureAs(const std::string& path, const Picture& picture, const EncodeOptions& options,
                        const PngEncoder& png)
{
    // The options are copied so the caller's stay unchanged. An empty name takes the stem, so
    // "/shows/star.ild" names its frame "star".
    EncodeOptions o = options;
    if (o.name.empty())
        o.name = fileStem(path);
    const std::vector<uint8_t> bytes = encodePicture(picture, o, png);
    // Writers return no bytes only when PNG encoding failed. That case is turned into an
    // errno-based result without touching the file.
    if (bytes.empty())
        return ioResultFromErrno(EIO);
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace orved
