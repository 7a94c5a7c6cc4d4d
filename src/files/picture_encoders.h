// One table of the formats a picture is written in (.ovp, ILDA 5, ILDA 1, SVG, PNG), which
// also says which of them are read: each turns the picture into the file's bytes, which then
// go to disk in one atomic write. The editor's export and ovptool both write through it, and
// ovptool's checks of its file names and their messages come from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ilda/ilda_format.h"
#include "io/io_error.h"
#include "model/picture.h"

namespace orved {

enum class PictureFormat { Ovp, Ilda5, Ilda1, Svg, Png };

// The raster drawing needs a graphics library, which the core does not link: the caller
// hands one in.
class PngEncoder {
public:
    virtual ~PngEncoder() = default;
    // PNG file content, 256 * scale pixels square; empty when encoding fails.
    virtual std::vector<uint8_t> encodePng(const Picture& picture, int scale) const = 0;
};

struct EncodeOptions {
    PictureFormat format = PictureFormat::Ovp;
    int scale = 1;          // SVG and PNG: pixels per coordinate step
    Rgb colour{0, 255, 0};  // ILDA 5: colour of the points
    std::string name;       // ILDA: frame name; empty takes the file's stem
};

// The extension that names the format ("ovp", "ild", "svg", "png").
const char* formatExtension(PictureFormat format);

// The format a file of this extension is written in (ILDA: format 5), or nullopt.
std::optional<PictureFormat> formatForExtension(const std::string& extension);

// True when a picture is also read from files of this extension (.ovp, ILDA, SVG drawings).
bool isReadableExtension(const std::string& extension);

// The extensions of the formats read (read true) or written, for messages:
// ".ovp, .ild or .svg".
std::string extensionsText(bool read);

// The file name's extension, lower case, without the dot ("" when there is none).
std::string fileExtension(const std::string& path);

// The file name without its folder and without its last extension.
std::string fileStem(const std::string& path);

// The file's bytes; empty when the PNG encoder failed.
std::vector<uint8_t> encodePicture(const Picture& picture, const EncodeOptions& options, const PngEncoder& png);

// Encodes and writes the file whole or not at all; a failed encoding reports EIO.
IoResult writePictureAs(const std::string& path, const Picture& picture, const EncodeOptions& options,
                        const PngEncoder& png);

}  // namespace orved
