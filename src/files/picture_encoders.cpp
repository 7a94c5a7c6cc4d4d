// The encoder table and the write through it.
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

using Encode = std::vector<uint8_t> (*)(const Picture&, const EncodeOptions&, const PngEncoder&);

std::vector<uint8_t> encodeOvp(const Picture& p, const EncodeOptions&, const PngEncoder&)
{
    // As the editor saves before any file was opened: every other byte 127.
    FileImageBytes image{};
    image.fill(127);
    putPoints(image, p.x, p.y);
    return {image.begin(), image.begin() + kFileSize};
}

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

std::vector<uint8_t> encodeSvg(const Picture& p, const EncodeOptions& o, const PngEncoder&)
{
    const std::string svg = pictureSvg(p.x, p.y, o.scale);
    return {svg.begin(), svg.end()};
}

std::vector<uint8_t> encodePng(const Picture& p, const EncodeOptions& o, const PngEncoder& png)
{
    return png.encodePng(p, o.scale);
}

struct Encoder {
    PictureFormat format;
    const char* extension;
    Encode encode;
    bool read;  // pictures are also read from such files
};

// ILDA 5 before ILDA 1: an ".ild" name alone means format 5.
constexpr Encoder kEncoders[] = {
    {PictureFormat::Ovp, "ovp", &encodeOvp, true},     {PictureFormat::Ilda5, "ild", &encodeIlda5, true},
    {PictureFormat::Ilda1, "ild", &encodeIlda1, true}, {PictureFormat::Svg, "svg", &encodeSvg, true},
    {PictureFormat::Png, "png", &encodePng, false},
};

const Encoder& encoderOf(PictureFormat format)
{
    for (const Encoder& e : kEncoders)
        if (e.format == format)
            return e;
    return kEncoders[0];
}

}  // namespace

const char* formatExtension(PictureFormat format)
{
    return encoderOf(format).extension;
}

std::optional<PictureFormat> formatForExtension(const std::string& extension)
{
    for (const Encoder& e : kEncoders)
        if (extension == e.extension)
            return e.format;
    return std::nullopt;
}

bool isReadableExtension(const std::string& extension)
{
    for (const Encoder& e : kEncoders)
        if (e.read && extension == e.extension)
            return true;
    return false;
}

std::string extensionsText(bool read)
{
    std::vector<std::string> names;
    for (const Encoder& e : kEncoders) {
        const std::string name = std::string(".") + e.extension;
        if ((e.read || !read) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

std::string fileExtension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string fileStem(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::vector<uint8_t> encodePicture(const Picture& picture, const EncodeOptions& options, const PngEncoder& png)
{
    return encoderOf(options.format).encode(picture, options, png);
}

IoResult writePictureAs(const std::string& path, const Picture& picture, const EncodeOptions& options,
                        const PngEncoder& png)
{
    EncodeOptions o = options;
    if (o.name.empty())
        o.name = fileStem(path);
    const std::vector<uint8_t> bytes = encodePicture(picture, o, png);
    if (bytes.empty())
        return ioResultFromErrno(EIO);
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace orved
