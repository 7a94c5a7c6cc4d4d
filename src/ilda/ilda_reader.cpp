// The section walk and the point records of formats 0, 1, 4 and 5.
#include "ilda/ilda_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace orved {

namespace {

uint16_t be16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

int16_t be16s(const uint8_t* p)
{
    return static_cast<int16_t>(be16(p));
}

std::string field(const uint8_t* p, size_t n)
{
    std::string s(reinterpret_cast<const char*>(p), n);
    s.erase(std::find(s.begin(), s.end(), '\0'), s.end());
    return s;
}

bool allZero(const uint8_t* p, size_t n)
{
    return std::all_of(p, p + n, [](uint8_t b) { return b == 0; });
}

// Offset of the next "ILDA" at or after from, or the size when there is none within
// kIldaMaxSkip. Reads in chunks that overlap by three bytes so that a signature across a
// boundary is found.
uint64_t findSignature(const ByteSource& src, uint64_t from)
{
    constexpr size_t kChunk = 64 * 1024;
    static const char kMagic[4] = {'I', 'L', 'D', 'A'};
    std::vector<uint8_t> buf(kChunk);
    const uint64_t size = src.size();
    const uint64_t limit = from + kIldaMaxSkip;
    while (from + 4 <= size && from < limit) {
        // A signature must start before the limit.
        const size_t n = static_cast<size_t>(std::min<uint64_t>({kChunk, size - from, limit + 3 - from}));
        if (!src.read(from, buf.data(), n))
            return size;
        const auto end = buf.begin() + static_cast<std::ptrdiff_t>(n);
        const auto hit = std::search(buf.begin(), end, std::begin(kMagic), std::end(kMagic));
        if (hit != end)
            return from + static_cast<uint64_t>(hit - buf.begin());
        if (n < 4)
            return size;
        from += n - 3;
    }
    return size;
}

// What the header at one position says: a section to take, the end of the file, or a fault.
struct SectionHeader {
    enum class Kind { Section, End, Fault } kind = Kind::End;
    IldaProblem problem = IldaProblem::None;
    std::array<uint8_t, kIldaHeaderSize> bytes{};
    uint8_t format = 0;
    uint16_t count = 0;
};

SectionHeader readSectionHeader(const ByteSource& src, uint64_t pos)
{
    SectionHeader h;
    const auto fault = [&h](IldaProblem p) {
        h.kind = SectionHeader::Kind::Fault;
        h.problem = p;
        return h;
    };
    const size_t have = static_cast<size_t>(std::min<uint64_t>(kIldaHeaderSize, src.size() - pos));
    if (!src.read(pos, h.bytes.data(), have))
        return fault(IldaProblem::ReadFailed);
    // Zero bytes in place of the end header end the file as well.
    if (allZero(h.bytes.data(), std::min<size_t>(have, 4)))
        return h;
    if (have >= 4 && std::memcmp(h.bytes.data(), "ILDA", 4) != 0)
        return fault(IldaProblem::NotIlda);
    if (have < kIldaHeaderSize)
        return fault(IldaProblem::TruncatedHeader);
    h.format = h.bytes[kIldaFormatOffset];
    h.count = be16(&h.bytes[kIldaCountOffset]);
    if (h.count != 0)  // a count of zero is the end header
        h.kind = SectionHeader::Kind::Section;
    return h;
}

struct PaletteSeen {
    bool has = false;
    uint64_t offset = 0;
    uint16_t count = 0;
};

IldaFrameInfo frameInfo(const SectionHeader& h, uint64_t pos, const PaletteSeen& palette)
{
    IldaFrameInfo f;
    f.offset = pos;
    f.format = h.format;
    f.count = h.count;
    f.name = field(&h.bytes[8], 8);
    f.company = field(&h.bytes[16], 8);
    f.frameNumber = be16(&h.bytes[26]);
    f.totalFrames = be16(&h.bytes[28]);
    f.projector = h.bytes[30];
    f.hasPalette = palette.has;
    f.paletteOffset = palette.offset;
    f.paletteCount = palette.count;
    return f;
}

// The problem that ends the walk at pos, or None when the section there was taken.
IldaProblem takeSection(const ByteSource& src, uint64_t& pos, IldaScan& scan, PaletteSeen& palette)
{
    const SectionHeader h = readSectionHeader(src, pos);
    if (h.kind == SectionHeader::Kind::Fault)
        return h.problem;
    if (h.kind == SectionHeader::Kind::End) {
        pos = src.size();
        return IldaProblem::None;
    }
    const size_t recordSize = ildaRecordSize(h.format);
    if (recordSize == 0) {
        // The records of an unknown format have no known size: go on at the next header.
        ++scan.skippedSections;
        pos = findSignature(src, pos + kIldaHeaderSize);
        return IldaProblem::None;
    }
    const uint64_t dataSize = uint64_t{h.count} * recordSize;
    if (dataSize > src.size() - pos - kIldaHeaderSize)
        return IldaProblem::TruncatedSection;
    if (h.format == kIldaPalette) {
        palette = {true, pos, h.count};
    } else {
        if (scan.frames.size() >= kIldaMaxFrames)
            return IldaProblem::TooManyFrames;
        scan.frames.push_back(frameInfo(h, pos, palette));
    }
    pos += kIldaHeaderSize + dataSize;
    return IldaProblem::None;
}

}  // namespace

IldaScan scanIlda(const ByteSource& src)
{
    IldaScan scan;
    if (src.size() == 0) {
        scan.problem = IldaProblem::Empty;
        return scan;
    }
    PaletteSeen palette;
    uint64_t pos = 0;
    for (size_t sections = 1; pos < src.size(); ++sections) {
        const IldaProblem p =
            sections > kIldaMaxSections ? IldaProblem::TooManyFrames : takeSection(src, pos, scan, palette);
        if (p != IldaProblem::None) {
            scan.problem = p;
            scan.problemOffset = pos;
            break;
        }
    }
    if (scan.frames.empty() && scan.problem == IldaProblem::None)
        scan.problem = IldaProblem::NoFrames;
    return scan;
}

bool readIldaPoints(const ByteSource& src, const IldaFrameInfo& frame, std::vector<IldaPoint>& points)
{
    const size_t recordSize = ildaRecordSize(frame.format);
    if (!isIldaPointFormat(frame.format))
        return false;
    std::vector<uint8_t> data(size_t{frame.count} * recordSize);
    if (!src.read(frame.offset + kIldaHeaderSize, data.data(), data.size()))
        return false;
    std::vector<uint8_t> palette;
    if (frame.hasPalette) {
        palette.resize(size_t{frame.paletteCount} * 3);
        if (!src.read(frame.paletteOffset + kIldaHeaderSize, palette.data(), palette.size()))
            return false;
    }
    // An index past the palette has no colour to say it is dark: it is taken as lit.
    auto indexed = [&](uint8_t index) -> Rgb {
        if (frame.hasPalette) {
            if (size_t{index} < frame.paletteCount)
                return {palette[index * 3u], palette[index * 3u + 1], palette[index * 3u + 2]};
            return {255, 255, 255};
        }
        return index < kIldaDefaultPaletteSize ? kIldaDefaultPalette[index] : Rgb{255, 255, 255};
    };
    points.resize(frame.count);
    const uint8_t* r = data.data();
    for (IldaPoint& p : points) {
        p.x = be16s(r);
        p.y = be16s(r + 2);
        size_t at = 4;
        if (frame.format == kIlda3dIndexed || frame.format == kIlda3dTrue) {
            p.z = be16s(r + 4);
            at = 6;
        }
        p.blanked = (r[at] & kIldaBlanked) != 0;
        if (frame.format == kIlda3dIndexed || frame.format == kIlda2dIndexed)
            p.colour = indexed(r[at + 1]);
        else
            p.colour = {r[at + 3], r[at + 2], r[at + 1]};
        r += recordSize;
    }
    return true;
}

}  // namespace orved
