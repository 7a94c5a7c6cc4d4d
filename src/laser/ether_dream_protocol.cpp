// The Ether Dream wire format: little-endian fields written and read one by one, so that
// nothing depends on the host's byte order or on structure packing.
#include "laser/ether_dream_protocol.h"

namespace orved::etherdream {

namespace {

// Low byte first, so 0x1234 goes out as 0x34 then 0x12.
void put16(Bytes& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first, so 0x12345678 goes out as 78 56 34 12.
void put32(Bytes& out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// Reads little-endian fields from a span already known to be long enough.
class Reader {
public:
    // Nothing is bounds-checked here, so each caller checks the span's length against the fixed
    // size before it reads.
    explicit Reader(std::span<const uint8_t> in) : m_in(in) {}
    uint8_t u8() { return m_in[m_at++]; }
    uint16_t u16()
    {
        // The low byte is read in its own statement because in u8() | (u8() << 8) the order of the
        // two calls would be unspecified.
        const uint16_t lo = u8();
        return static_cast<uint16_t>(lo | (u8() << 8));
    }
    uint32_t u32()
    {
        // The low half is read first for the same reason: a separate statement fixes the order.
        const uint32_t lo = u16();
        return lo | (static_cast<uint32_t>(u16()) << 16);
    }

private:
    std::span<const uint8_t> m_in;
    size_t m_at = 0;
};

// Writes 4 single bytes, four 16-bit and two 32-bit fields: 4 + 8 + 8 = 20 bytes, which is
// kStatusSize. getStatus must read in exactly this order.
void putStatus(Bytes& out, const DacStatus& s)
{
    out.push_back(s.protocol);
    out.push_back(static_cast<uint8_t>(s.lightEngine));
    out.push_back(static_cast<uint8_t>(s.playback));
    out.push_back(s.source);
    put16(out, s.lightEngineFlags);
    put16(out, s.playbackFlags);
    put16(out, s.sourceFlags);
    put16(out, s.bufferFullness);
    put32(out, s.pointRate);
    put32(out, s.pointCount);
}

DacStatus getStatus(Reader& in)
{
    DacStatus s;
    s.protocol = in.u8();
    s.lightEngine = static_cast<LightEngine>(in.u8());
    s.playback = static_cast<Playback>(in.u8());
    s.source = in.u8();
    s.lightEngineFlags = in.u16();
    s.playbackFlags = in.u16();
    s.sourceFlags = in.u16();
    s.bufferFullness = in.u16();
    s.pointRate = in.u32();
    s.pointCount = in.u32();
    return s;
}

// Nine 16-bit fields give 18 bytes, which is kPointSize. Signed x and y are sent as their
// two's-complement bit pattern, so -1 goes out as 0xFFFF.
void putPoint(Bytes& out, const DacPoint& p)
{
    put16(out, p.control);
    put16(out, static_cast<uint16_t>(p.point.x));
    put16(out, static_cast<uint16_t>(p.point.y));
    put16(out, p.point.r);
    put16(out, p.point.g);
    put16(out, p.point.b);
    put16(out, p.point.i);
    put16(out, 0);  // u1, u2: the two user channels stay at zero
    put16(out, 0);
}

DacPoint getPoint(Reader& in)
{
    DacPoint p;
    p.control = in.u16();
    p.point.x = static_cast<int16_t>(in.u16());
    p.point.y = static_cast<int16_t>(in.u16());
    p.point.r = in.u16();
    p.point.g = in.u16();
    p.point.b = in.u16();
    p.point.i = in.u16();
    // The two user channels are read and dropped, so the reader stays aligned on the next point.
    in.u16();
    in.u16();
    return p;
}

}  // namespace

void appendPing(Bytes& out)
{
    out.push_back(kPing);
}
void appendPrepare(Bytes& out)
{
    out.push_back(kPrepare);
}
void appendStop(Bytes& out)
{
    out.push_back(kStop);
}
void appendEmergencyStop(Bytes& out)
{
    out.push_back(kEmergencyStop);
}
void appendClearEmergencyStop(Bytes& out)
{
    out.push_back(kClearEmergencyStop);
}

// One byte, then a 16-bit and a 32-bit field: 1 + 2 + 4 = 7 bytes, which is kBeginSize.
void appendBegin(Bytes& out, uint16_t lowWaterMark, uint32_t pointRate)
{
    out.push_back(kBegin);
    put16(out, lowWaterMark);
    put32(out, pointRate);
}

void appendQueueRate(Bytes& out, uint32_t pointRate)
{
    out.push_back(kQueueRate);
    put32(out, pointRate);
}

// A 3-byte header of the command byte and the 16-bit count, then 18 bytes per point, so 100 points
// take 3 + 1800 bytes.
void appendData(Bytes& out, std::span<const DacPoint> points)
{
    out.push_back(kData);
    put16(out, static_cast<uint16_t>(points.size()));
    for (const DacPoint& p : points)
        putPoint(out, p);
}

void appendResponse(Bytes& out, const DacResponse& response)
{
    out.push_back(response.response);
    out.push_back(response.command);
    putStatus(out, response.status);
}

// 6 + 2 + 2 + 2 + 4 = 16 bytes before the 20-byte status, 36 in all, which is kBroadcastSize.
void appendBroadcast(Bytes& out, const DacBroadcast& b)
{
    out.insert(out.end(), b.mac.begin(), b.mac.end());
    put16(out, b.hwRevision);
    put16(out, b.swRevision);
    put16(out, b.bufferCapacity);
    put32(out, b.maxPointRate);
    putStatus(out, b.status);
}

// On too few bytes, response is left as it was. Bytes past the first 22 are not read, so the
// caller steps through a stream of replies by kResponseSize.
bool readResponse(std::span<const uint8_t> in, DacResponse& response)
{
    if (in.size() < kResponseSize)
        return false;
    Reader r(in);
    response.response = r.u8();
    response.command = r.u8();
    response.status = getStatus(r);
    return true;
}

bool readBroadcast(std::span<const uint8_t> in, DacBroadcast& b)
{
    if (in.size() < kBroadcastSize)
        return false;
    Reader r(in);
    for (uint8_t& m : b.mac)
        m = r.u8();
    b.hwRevision = r.u16();
    b.swRevision = r.u16();
    b.bufferCapacity = r.u16();
    b.maxPointRate = r.u32();
    b.status = getStatus(r);
    return true;
}

size_t readCommand(std::span<const uint8_t> in, DacCommand& command)
{
    if (in.empty())
        return 0;
    Reader r(in);
    command.code = r.u8();
    command.points.clear();
    switch (command.code) {
        case kBegin:
            if (in.size() < kBeginSize)
                return 0;
            command.lowWaterMark = r.u16();
            command.pointRate = r.u32();
            return kBeginSize;
        case kQueueRate:
            if (in.size() < kQueueRateSize)
                return 0;
            command.pointRate = r.u32();
            return kQueueRateSize;
        case kData: {
            if (in.size() < kDataHeaderSize)
                return 0;
            const size_t count = r.u16();
            // Data with a count of 2 needs 3 + 2 × 18 = 39 bytes; with 38 bytes present it returns
            // 0.
            const size_t size = kDataHeaderSize + count * kPointSize;
            if (in.size() < size)
                return 0;
            command.points.reserve(count);
            for (size_t k = 0; k < count; ++k)
                command.points.push_back(getPoint(r));
            return size;
        }
        default:
            // Commands with no fields (ping, prepare, stop, the estop bytes, clear) and any
            // unknown byte all take one byte here.
            return 1;
    }
}

}  // namespace orved::etherdream
