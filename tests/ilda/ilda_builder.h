// ILDA files made by hand for the tests, byte by byte, independently of the program's own
// writer: headers with any field, point records of every format, palettes, raw bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ilda/ilda_format.h"
#include "model/picture.h"

namespace orved::testing {

struct TestPoint {
    int x = 0;
    int y = 0;
    int z = 0;
    bool blanked = false;
    uint8_t index = 24;            // indexed formats
    Rgb colour{0x11, 0xEE, 0x22};  // true-colour formats
};

class IldaBuilder {
public:
    std::vector<uint8_t> bytes;

    // A header with any field; reserved fills bytes 4..6.
    IldaBuilder& header(uint8_t format, int count, int number = 0, int total = 1, const char* name = "frame",
                        uint8_t reserved = 0)
    {
        put("ILDA", 4);
        bytes.insert(bytes.end(), {reserved, reserved, reserved, format});
        putName(name);
        putName("tests");
        put16(count);
        put16(number);
        put16(total);
        bytes.push_back(0);
        bytes.push_back(0);
        return *this;
    }

    // A frame: its header and its records; the last point carries status bit 7 unless
    // lastBitAt says which point does.
    IldaBuilder& frame(uint8_t format, const std::vector<TestPoint>& points, int number = 0, int lastBitAt = -1)
    {
        header(format, static_cast<int>(points.size()), number);
        if (lastBitAt < 0)
            lastBitAt = static_cast<int>(points.size()) - 1;
        for (size_t i = 0; i < points.size(); ++i)
            record(format, points[i], static_cast<int>(i) == lastBitAt);
        return *this;
    }

    IldaBuilder& record(uint8_t format, const TestPoint& p, bool last = false)
    {
        put16(p.x);
        put16(p.y);
        if (format == kIlda3dIndexed || format == kIlda3dTrue)
            put16(p.z);
        bytes.push_back(static_cast<uint8_t>((last ? 0x80 : 0) | (p.blanked ? 0x40 : 0)));
        if (format == kIlda3dIndexed || format == kIlda2dIndexed) {
            bytes.push_back(p.index);
        } else {
            bytes.push_back(p.colour.b);
            bytes.push_back(p.colour.g);
            bytes.push_back(p.colour.r);
        }
        return *this;
    }

    IldaBuilder& palette(const std::vector<Rgb>& colours)
    {
        header(kIldaPalette, static_cast<int>(colours.size()));
        for (const Rgb& c : colours)
            bytes.insert(bytes.end(), {c.r, c.g, c.b});
        return *this;
    }

    IldaBuilder& end(uint8_t format = kIlda2dTrue) { return header(format, 0); }

    IldaBuilder& raw(std::initializer_list<uint8_t> b)
    {
        bytes.insert(bytes.end(), b);
        return *this;
    }

    IldaBuilder& cut(size_t n)
    {
        bytes.resize(bytes.size() - n);
        return *this;
    }

    QByteArray toByteArray() const { return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }

private:
    void put(const char* s, size_t n) { bytes.insert(bytes.end(), s, s + n); }
    void putName(const char* s)
    {
        const std::string name(s);
        for (size_t i = 0; i < 8; ++i)
            bytes.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    }
    void put16(int v)
    {
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    }
};

// ILDA coordinates of picture coordinates, written out here so that the tests do not
// borrow the program's own mapping.
inline int gridX(int x)
{
    return 256 * x - 32640;
}
inline int gridY(int y)
{
    return 32640 - 256 * y;
}

// A picture on the byte grid written as an exact 256-point frame; each seed gives another.
inline std::vector<TestPoint> gridFrame(int seed)
{
    std::vector<TestPoint> pts;
    for (int i = 0; i < 256; ++i)
        pts.push_back({gridX((i * 7 + seed) % 256), gridY((i * 13 + 3 * seed) % 256)});
    return pts;
}

// The picture a frame on the byte grid stands for, point for point.
inline Picture gridPicture(const std::vector<TestPoint>& frame)
{
    Picture p;
    for (size_t i = 0; i < p.x.size(); ++i) {
        p.x[i] = static_cast<uint8_t>((frame[i].x + 32640) / 256);
        p.y[i] = static_cast<uint8_t>((32640 - frame[i].y) / 256);
    }
    return p;
}

// Two dashes 90 long, both drawn left to right, 40 apart, each after a dark move.
inline std::vector<TestPoint> twoDashes()
{
    std::vector<TestPoint> dashes;
    for (int y : {10, 50}) {
        dashes.push_back({gridX(10), gridY(y), 0, true});
        for (int x = 10; x <= 100; x += 2)
            dashes.push_back({gridX(x), gridY(y)});
    }
    return dashes;
}

}  // namespace orved::testing
