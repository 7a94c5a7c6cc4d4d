// The two point formats the export writes, in big-endian order.
#include "ilda/ilda_writer.h"

#include <algorithm>

#include "ilda/ilda_mapping.h"

namespace orved {

namespace {

// Puts the high byte first, as the format's big-endian order needs: 0x1234 gives 0x12, then 0x34.
void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
}

// Always exactly 8 bytes: the text's first 8 bytes, then zeros; "ab" gives 'a', 'b' and six zeros.
void putText(std::vector<uint8_t>& out, const std::string& text)
{
    for (size_t i = 0; i < 8; ++i)
        out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// Writes 32 bytes in all: 8 for the signature and format, 8 each for name and company, then three
// 16-bit fields and two single bytes.
void putHeader(std::vector<uint8_t>& out, const IldaWriteOptions& o, uint8_t format, uint16_t count, uint16_t number)
{
    out.insert(out.end(), {'I', 'L', 'D', 'A', 0, 0, 0, format});
    putText(out, o.name);
    putText(out, o.company);
    put16(out, count);
    put16(out, number);
    put16(out, 1);     // total frames
    out.push_back(0);  // projector
    out.push_back(0);  // reserved
}

// Russian letters а..я in Latin letters, as passports spell them.
const char* const kLatinOfCyrillic[32] = {"a",  "b",  "v",  "g",    "d", "e", "zh", "z", "i",  "y", "k",
                                          "l",  "m",  "n",  "o",    "p", "r", "s",  "t", "u",  "f", "kh",
                                          "ts", "ch", "sh", "shch", "",  "y", "",   "e", "yu", "ya"};

// The Latin spelling of a Cyrillic letter given as a code point; empty for other letters.
std::string latinOf(unsigned code)
{
    bool upper = false;
    std::string latin;
    // Ё and ё lie outside the contiguous block, so they are handled apart.
    if (code == 0x401 || code == 0x451) {
        upper = code == 0x401;
        latin = "yo";
    } else if (code >= 0x410 && code <= 0x44F) {
        upper = code < 0x430;
        // The upper half (0x410..0x42F) and the lower half (0x430..0x44F) share one table through
        // % 32; 0x431 gives index 1, "b".
        latin = kLatinOfCyrillic[(code - 0x410) % 32];
    }
    // Only the first Latin letter is raised, so "zh" becomes "Zh"; the letters with an empty
    // spelling stay empty.
    if (upper && !latin.empty())
        latin[0] = static_cast<char>(latin[0] - 'a' + 'A');
    return latin;
}

void trimSpaces(std::string& s)
{
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
}

}  // namespace

std::string ildaName(const std::string& text)
{
    std::string name;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Control bytes and DEL are dropped.
            if (c >= 0x20 && c < 0x7F)
                name.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length from the lead byte, continuation bytes after it.
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // Only two-byte sequences are decoded; bytes D0 96 give ((0x10 << 6) | 0x16) = 0x416,
        // index 6, "Zh". Longer sequences, and stray continuation bytes (length 1), add nothing.
        if (length == 2 && i + 1 < text.size())
            name += latinOf(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu));
        i += length;
    }
    trimSpaces(name);
    name.resize(std::min<size_t>(name.size(), 8));
    // Trimmed again because the cut can end on a space: "abcdefg x" is cut to "abcdefg " and
    // becomes "abcdefg".
    trimSpaces(name);
    return name;
}

std::vector<uint8_t> writeIldaPicture(const Points& x, const Points& y, const IldaWriteOptions& o)
{
    // Any format other than the indexed one is written as true colour.
    const uint8_t format = o.format == kIlda2dIndexed ? kIlda2dIndexed : kIlda2dTrue;
    std::vector<uint8_t> out;
    out.reserve(2 * kIldaHeaderSize + kPointCount * ildaRecordSize(format));
    putHeader(out, o, format, kPointCount, 0);
    for (int i = 0; i < kPointCount; ++i) {
        put16(out, static_cast<uint16_t>(ildaXFromPicture(x[i])));
        put16(out, static_cast<uint16_t>(ildaYFromPicture(y[i])));
        // Only the last point carries the status flag; every other status byte is 0, which leaves
        // the point lit.
        out.push_back(i == kPointCount - 1 ? kIldaLastPoint : 0);
        if (format == kIlda2dIndexed) {
            out.push_back(kIldaGreenIndex);
        } else {
            // Format 5 stores the colour as blue, green, red.
            out.push_back(o.colour.b);
            out.push_back(o.colour.g);
            out.push_back(o.colour.r);
        }
    }
    // The end header has a point count of 0 and frame number 1.
    putHeader(out, o, format, 0, 1);
    return out;
}

}  // namespace orved
