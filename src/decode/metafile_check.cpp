// Record-chain walks over EMF and WMF streams.
#include "decode/metafile_check.h"

#include <cstdint>
#include <cstring>

namespace orved {

namespace {

// Little-endian: byte at+3 is shifted in first, so the bytes 01 00 00 00 give 1. The value is read
// without a bounds check, so callers must ensure at + 4 <= d.size().
uint32_t u32(const QByteArray& d, qsizetype at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(d[at + i]);
    return v;
}

// Little-endian 16-bit read; needs at + 2 <= d.size().
uint16_t u16(const QByteArray& d, qsizetype at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(d[at]) | (static_cast<uint8_t>(d[at + 1]) << 8));
}

constexpr uint32_t kEmrHeader = 1;
constexpr uint32_t kEmrEof = 14;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
// 88 serves three purposes: the smallest file, the smallest first record and the lowest
// description offset accepted.
constexpr qsizetype kEmfHeaderMin = 88;
constexpr qsizetype kEmfDescriptionCount = 60;   // UTF-16 characters
constexpr qsizetype kEmfDescriptionOffset = 64;  // from the start of the header
constexpr uint32_t kWmfPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kWmfPlaceableSize = 22;
constexpr qsizetype kWmfHeaderSize = 18;

// The header's description string must lie inside the header record: the converter reads it
// wherever its offset points, also when its length is 0.
bool isDescriptionInside(const QByteArray& d, uint32_t headerSize)
{
    // Both are read at fixed byte positions, 60 and 64, which isSoundEmf has already checked lie
    // inside the file. Using 64 bits keeps 2 * count from wrapping.
    const uint64_t count = u32(d, kEmfDescriptionCount);
    const uint64_t offset = u32(d, kEmfDescriptionOffset);
    if (count == 0 && offset == 0)
        return true;
    // With a header of 108 bytes, offset 88 and count 10 end at byte 108 and pass, while count 11
    // ends at byte 110 and is refused.
    return offset >= kEmfHeaderMin && offset + 2 * count <= headerSize;
}

}  // namespace

bool isSoundEmf(const QByteArray& data)
{
    const qsizetype n = data.size();
    // Both fixed fields lie within the 88 bytes checked first.
    if (n < kEmfHeaderMin || u32(data, 0) != kEmrHeader || u32(data, 40) != kEmfSignature)
        return false;
    qsizetype at = 0;
    while (at + 8 <= n) {
        const uint32_t type = u32(data, at);
        const uint32_t size = u32(data, at + 4);
        // A size counts from this record's start and must fit in the bytes left. The loop's at + 8
        // <= n keeps n - at positive, so a size of 12 at position 92 of a 100-byte file is
        // refused.
        if (size < 8 || size % 4 != 0 || size > static_cast<uint64_t>(n - at))
            return false;
        if (at == 0 && (size < kEmfHeaderMin || !isDescriptionInside(data, size)))
            return false;
        if (at > 0 && type == kEmrHeader)
            return false;
        // Bytes after the first end-of-file record are not examined; a chain that runs out without
        // one falls through to false.
        if (type == kEmrEof)
            return true;
        at += size;
    }
    return false;
}

bool isSoundWmf(const QByteArray& data)
{
    const qsizetype n = data.size();
    qsizetype at = 0;
    // A placeable header, recognised by its first four bytes, is skipped, and the standard 18-byte
    // header is read after it.
    if (n >= 4 && u32(data, 0) == kWmfPlaceableKey)
        at = kWmfPlaceableSize;
    if (n < at + kWmfHeaderSize)
        return false;
    const uint16_t type = u16(data, at);
    const uint16_t headerWords = u16(data, at + 2);
    const uint32_t maxRecordWords = u32(data, at + 12);
    if ((type != 1 && type != 2) || headerWords != 9)
        return false;
    // The player allocates a buffer of the largest record size the header names.
    if (maxRecordWords < 3 || static_cast<uint64_t>(maxRecordWords) * 2 > static_cast<uint64_t>(n))
        return false;
    at += kWmfHeaderSize;
    while (at + 6 <= n) {
        const uint32_t words = u32(data, at);
        const uint16_t function = u16(data, at + 4);
        if (words < 3 || words > maxRecordWords || static_cast<uint64_t>(words) * 2 > static_cast<uint64_t>(n - at))
            return false;
        // A zero function ends the chain and is accepted only as a 3-word record (6 bytes); any
        // other size makes the whole file unsound.
        if (function == 0)
            return words == 3;
        at += static_cast<qsizetype>(words) * 2;
    }
    return false;
}

}  // namespace orved
