// The ILDA image transfer format (.ild): big-endian sections, each a 32-byte header
// followed by point or colour records. The constants and the default palette live here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orved {

inline constexpr size_t kIldaHeaderSize = 32;
inline constexpr size_t kIldaFormatOffset = 7;  // the format code's byte; bytes 4..6 are reserved
inline constexpr size_t kIldaCountOffset = 24;
inline constexpr uint8_t kIldaLastPoint = 0x80;  // status bit 7
inline constexpr uint8_t kIldaBlanked = 0x40;    // status bit 6

// Format codes.
inline constexpr uint8_t kIlda3dIndexed = 0;
inline constexpr uint8_t kIlda2dIndexed = 1;
inline constexpr uint8_t kIldaPalette = 2;
inline constexpr uint8_t kIlda3dTrue = 4;
inline constexpr uint8_t kIlda2dTrue = 5;

// Bytes of one record of that format; 0 for codes the format does not define.
constexpr size_t ildaRecordSize(uint8_t format)
{
    switch (format) {
        case kIlda3dIndexed:
            return 8;
        case kIlda2dIndexed:
            return 6;
        case kIldaPalette:
            return 3;
        case kIlda3dTrue:
            return 10;
        case kIlda2dTrue:
            return 8;
        default:
            return 0;
    }
}

constexpr bool isIldaPointFormat(uint8_t format)
{
    return format == kIlda3dIndexed || format == kIlda2dIndexed || format == kIlda3dTrue || format == kIlda2dTrue;
}

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// The palette indexed frames use until the file brings one of its own.
inline constexpr size_t kIldaDefaultPaletteSize = 64;
extern const std::array<Rgb, kIldaDefaultPaletteSize> kIldaDefaultPalette;
inline constexpr uint8_t kIldaGreenIndex = 24;

}  // namespace orved
