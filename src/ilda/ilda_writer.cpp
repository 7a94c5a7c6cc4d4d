// The two point formats the export writes, in big-endian order.
#include "ilda/ilda_writer.h"

#include <algorithm>

#include "ilda/ilda_mapping.h"

namespace orved {

namespace {

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
}

void putText(std::vector<uint8_t>& out, const std::string& text)
{
    for (size_t i = 0; i < 8; ++i)
        out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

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

}  // namespace

std::string IldaName(const std::string& text)
{
    std::string name;
    for (char c : text)
        if (c >= 0x20 && c < 0x7F && name.size() < 8)
            name.push_back(c);
    return name;
}

std::vector<uint8_t> WriteIldaPicture(const Points& x, const Points& y, const IldaWriteOptions& o)
{
    const uint8_t format = o.format == kIlda2dIndexed ? kIlda2dIndexed : kIlda2dTrue;
    std::vector<uint8_t> out;
    out.reserve(2 * kIldaHeaderSize + kPointCount * IldaRecordSize(format));
    putHeader(out, o, format, kPointCount, 0);
    for (int i = 0; i < kPointCount; ++i) {
        put16(out, static_cast<uint16_t>(IldaXFromPicture(x[i])));
        put16(out, static_cast<uint16_t>(IldaYFromPicture(y[i])));
        out.push_back(i == kPointCount - 1 ? kIldaLastPoint : 0);
        if (format == kIlda2dIndexed) {
            out.push_back(kIldaGreenIndex);
        } else {
            out.push_back(o.colour.b);
            out.push_back(o.colour.g);
            out.push_back(o.colour.r);
        }
    }
    putHeader(out, o, format, 0, 1);
    return out;
}

}  // namespace orved
