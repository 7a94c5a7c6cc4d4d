// One table of the picture formats (.ovp, ILDA 5, ILDA 1, SVG, PNG), one descriptor each:
// how its files are read, its writer, its extension and its entries in the file dialogs.
// The editor's open, import and export dialogs, its dropped files, the export and ovptool's
// checks, messages and readers all derive from it; each file's extension is found here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ilda/ilda_format.h"
#include "io/io_error.h"
#include "model/picture.h"
#include "path/change_report.h"

namespace orved {

enum class PictureFormat { Ovp, Ilda5, Ilda1, Svg, Png };

// How a picture is taken from files of a format: the open command's read of a picture file,
// the ILDA import of a show (the open command also finds it by its magic), the SVG import of
// a drawing, or not at all.
enum class PictureReading { None, PictureFile, IldaShow, Drawing };

// The raster drawing needs a graphics library, which the core does not link: the caller
// hands one in.
class PngEncoder {
public:
    virtual ~PngEncoder() = default;
    // PNG file content, 256 * scale pixels square; empty when encoding fails.
    virtual std::vector<uint8_t> encodePng(const Picture& picture, int scale) const = 0;
};

// Why a drawing gave no picture: the file could not be read, the drawing makes no picture,
// or the reader itself failed (the decoding process).
enum class DrawingFailure { None, NotDrawing, Unreadable, NoPicture, ReaderFailed };

// What a drawing's reader made of a file: the picture and what making it changed in the
// drawing, or the failure with its reason in the reader's own words.
struct DrawingRead {
    Picture picture;
    ChangeReport report;
    DrawingFailure failure = DrawingFailure::None;
    std::string reason;
};

// Drawings are parsed by a graphics library, which the core does not link, and decoded away
// from the caller: the caller hands a reader in.
class DrawingReader {
public:
    virtual ~DrawingReader() = default;
    // The picture the drawing in the file makes with margin free picture units on every side.
    virtual DrawingRead readDrawing(const std::string& path, int margin) const = 0;
};

struct EncodeOptions {
    PictureFormat format = PictureFormat::Ovp;
    int scale = 1;          // SVG and PNG: pixels per coordinate step
    Rgb colour{0, 255, 0};  // ILDA 5: colour of the points
    std::string name;       // ILDA: frame name; empty takes the file's stem
};

// A format's writer: the file's bytes, empty when the PNG encoder failed.
using PictureWriter = std::vector<uint8_t> (*)(const Picture&, const EncodeOptions&, const PngEncoder&);

// One entry of the export dialog's kind list: its text before the pattern, and the scale.
struct ExportKind {
    const char* description = nullptr;  // nullptr: no entry
    int scale = 1;
};

struct PictureFormatInfo {
    PictureFormat format;
    const char* extension;  // lower case, without the dot
    PictureReading reading;
    PictureWriter write;
    const char* filterName;  // the file dialogs' entry, before its patterns
    const char* patterns;    // "*.ild *.ILD"
    bool scaled;             // written at a number of pixels per step
    std::array<ExportKind, 2> exports;
};

// Every format, in the table's order.
std::span<const PictureFormatInfo> pictureFormats();

const PictureFormatInfo& formatInfo(PictureFormat format);

// The descriptor of the file's format by its extension (ILDA: format 5), or nullptr.
const PictureFormatInfo* formatOfFile(const std::string& path);

// How a picture is taken from the file, by its extension.
PictureReading readingOf(const std::string& path);

// ILDA format 5 or 1.
bool isIlda(PictureFormat format);

// The extension that names the format ("ovp", "ild", "svg", "png").
const char* formatExtension(PictureFormat format);

// The format a file of this extension is written in (ILDA: format 5), or nullopt.
std::optional<PictureFormat> formatForExtension(const std::string& extension);

// True when a picture is also read from files of this extension (.ovp, ILDA, SVG drawings).
bool isReadableExtension(const std::string& extension);

// The extensions of the formats read (read true) or written, for messages:
// ".ovp, .ild or .svg".
std::string extensionsText(bool read);

// The file name's extension, lower case, without the dot ("" when there is none). A name
// that starts with a dot (a hidden file) has none unless it has a second dot.
std::string fileExtension(const std::string& path);

// The path with its extension, if any, replaced by ext (without the dot).
std::string withExtension(const std::string& path, const std::string& ext);

// The file dialogs' entries: the format's own ("Файл ILDA (*.ild *.ILD)"), the open dialog's
// (what the open command reads together, then each on its own, then all files), the save
// dialog's, and an import's (its format, then all files).
std::string dialogFilter(PictureFormat format);
std::vector<std::string> openPicFilters();
std::vector<std::string> savePicFilters();
std::vector<std::string> importFilters(PictureFormat format);

// The file name without its folder and without its last extension.
std::string fileStem(const std::string& path);

// The file's bytes; empty when the PNG encoder failed.
std::vector<uint8_t> encodePicture(const Picture& picture, const EncodeOptions& options, const PngEncoder& png);

// The picture of a file whose format reads drawings (SVG), made by the reader; NotDrawing,
// without asking the reader, for any other file.
DrawingRead readDrawingPicture(const std::string& path, int margin, const DrawingReader& reader);

// Encodes and writes the file whole or not at all; a failed encoding reports EIO.
IoResult writePictureAs(const std::string& path, const Picture& picture, const EncodeOptions& options,
                        const PngEncoder& png);

}  // namespace orved
