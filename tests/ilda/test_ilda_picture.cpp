// From picture to ILDA and back: the layout of the exported file, exact round trips, and
// the conversion of frames of any length to 256 points (dwell, blanking, corners).
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <random>

#include "ilda/ilda_frame_picture.h"
#include "ilda/ilda_mapping.h"
#include "ilda/ilda_writer.h"
#include "ilda_builder.h"
#include "io/atomic_file.h"
#include "io/byte_source.h"
#include "model/picture.h"

using namespace orved;
using namespace orved::testing;

class TestIldaPicture : public QObject {
    Q_OBJECT
private slots:
    void exportLayout_data();
    void exportLayout();
    void mirrorIsNegation();
    void frameNames_data();
    void frameNames();
    void roundTrip_data();
    void roundTrip();
    void roundTripThroughFile();
    void dwellCollapsed();
    void blankedMovesBecomeJumps();
    void resampledWithCorners_data();
    void resampledWithCorners();
    void denseCircleHasNoFalseCorners();
    void moreCornersThanPoints();
    void degenerateFrames();
};

Q_DECLARE_METATYPE(orved::Picture)

namespace {

Picture randomPicture(unsigned seed)
{
    std::mt19937 rng(seed);
    Picture p;
    for (int i = 0; i < kPointCount; ++i) {
        p.x[i] = static_cast<uint8_t>(rng());
        p.y[i] = static_cast<uint8_t>(rng());
    }
    return p;
}

// The picture read back from exported bytes.
Picture readBack(const std::vector<uint8_t>& file)
{
    MemorySource src(file);
    const IldaScan scan = scanIlda(src);
    Picture p;
    std::vector<IldaPoint> points;
    if (scan.frames.size() == 1 && readIldaPoints(src, scan.frames[0], points))
        ildaFrameToPicture(points, p.x, p.y);
    return p;
}

uint16_t be16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

// A point of a path given in picture units, as an ILDA point.
IldaPoint ildaAt(double x, double y, bool blanked = false)
{
    IldaPoint p;
    p.x = static_cast<int16_t>(std::lround(256 * x - 32640));
    p.y = static_cast<int16_t>(std::lround(32640 - 256 * y));
    p.blanked = blanked;
    p.colour = {0, 255, 0};
    return p;
}

struct Vertex {
    double x;
    double y;
};

// The closed polygon through the vertices, sampled with n points at even spacing along it
// (each vertex among them when n is a multiple of the vertex count and the edges are equal).
std::vector<IldaPoint> sampledPolygon(const std::vector<Vertex>& v, int perEdge)
{
    std::vector<IldaPoint> frame;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& a = v[i];
        const Vertex& b = v[(i + 1) % v.size()];
        for (int k = 0; k < perEdge; ++k) {
            const double t = double(k) / perEdge;
            frame.push_back(ildaAt(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t));
        }
    }
    return frame;
}

// Five-pointed star drawn in one stroke: ten vertices, every turn sharp.
std::vector<Vertex> star()
{
    std::vector<Vertex> v;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 120 : 50;
        const double a = i * 3.14159265358979 / 5;
        v.push_back({std::round(127.5 + r * std::sin(a)), std::round(127.5 - r * std::cos(a))});
    }
    return v;
}

double distanceToSegment(double px, double py, const Vertex& a, const Vertex& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Index of the polygon edge nearest to the point, and the point's distance from it.
std::pair<int, double> nearestEdge(const std::vector<Vertex>& v, double px, double py)
{
    std::pair<int, double> best{-1, 1e9};
    for (size_t i = 0; i < v.size(); ++i) {
        const double d = distanceToSegment(px, py, v[i], v[(i + 1) % v.size()]);
        if (d < best.second)
            best = {static_cast<int>(i), d};
    }
    return best;
}

int indexOf(const Picture& p, const Vertex& v)
{
    for (int i = 0; i < kPointCount; ++i)
        if (p.x[i] == v.x && p.y[i] == v.y)
            return i;
    return -1;
}

}  // namespace

void TestIldaPicture::exportLayout_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("recordSize");
    QTest::newRow("format 5") << 5 << 8;
    QTest::newRow("format 1") << 1 << 6;
}

// One frame of 256 records, bit 7 on the last one only, every point lit, then the end
// header; the points at their ILDA coordinates, big-endian.
void TestIldaPicture::exportLayout()
{
    QFETCH(int, format);
    QFETCH(int, recordSize);
    const Picture p = randomPicture(7);
    IldaWriteOptions o;
    o.format = static_cast<uint8_t>(format);
    o.colour = {0x12, 0x34, 0x56};
    o.name = "pic";
    const std::vector<uint8_t> f = writeIldaPicture(p.x, p.y, o);
    QCOMPARE(f.size(), size_t(32 + 256 * recordSize + 32));
    const std::vector<uint8_t> magic{'I', 'L', 'D', 'A', 0, 0, 0, uint8_t(format), 'p', 'i', 'c', 0};
    QVERIFY(std::equal(magic.begin(), magic.end(), f.begin()));
    QCOMPARE(be16(f, 24), uint16_t{256});
    QCOMPARE(be16(f, 26), uint16_t{0});
    QCOMPARE(be16(f, 28), uint16_t{1});
    for (int i = 0; i < kPointCount; ++i) {
        const size_t r = 32 + size_t(i) * recordSize;
        QCOMPARE(int16_t(be16(f, r)), int16_t(gridX(p.x[i])));
        QCOMPARE(int16_t(be16(f, r + 2)), int16_t(gridY(p.y[i])));
        QCOMPARE(f[r + 4], uint8_t(i == 255 ? 0x80 : 0));
        if (format == 1) {
            QCOMPARE(f[r + 5], uint8_t{24});
        } else {
            QCOMPARE(f[r + 5], uint8_t{0x56});  // B, G, R
            QCOMPARE(f[r + 6], uint8_t{0x34});
            QCOMPARE(f[r + 7], uint8_t{0x12});
        }
    }
    const size_t end = f.size() - 32;
    QCOMPARE(f[end + 7], uint8_t(format));
    QCOMPARE(be16(f, end + 24), uint16_t{0});
}

void TestIldaPicture::mirrorIsNegation()
{
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<uint8_t>(v);
        const auto m = static_cast<uint8_t>(255 - v);
        QCOMPARE(int(ildaXFromPicture(m)), -int(ildaXFromPicture(b)));
        QCOMPARE(int(ildaYFromPicture(m)), -int(ildaYFromPicture(b)));
    }
    QCOMPARE(ildaXFromPicture(0), int16_t(-32640));
    QCOMPARE(ildaYFromPicture(0), int16_t(32640));
}

void TestIldaPicture::frameNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII") << "pic"
                           << "pic";
    QTest::newRow("Russian") << "Круг 1"
                             << "Krug 1";
    QTest::newRow("letters of two and four") << "ЩиЁж"
                                             << "ShchiYoz";
    QTest::newRow("cut at 8, spaces trimmed") << "  Большой круг"
                                              << "Bolshoy";
    QTest::newRow("soft and hard signs") << "ъьЪЬя"
                                         << "ya";
    QTest::newRow("other scripts dropped") << "日本 pic"
                                           << "pic";
    QTest::newRow("control characters dropped") << "a\tb\x7f"
                                                << "ab";
}

// Frame names are 8 bytes of ASCII: a Russian file name gives a readable one.
void TestIldaPicture::frameNames()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(ildaName(text.toStdString())), name);
}

void TestIldaPicture::roundTrip_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("format");
    Picture centre;
    centre.x.fill(127);
    centre.y.fill(127);
    Picture corners;  // the edges of the byte range, and runs of repeated points
    for (int i = 0; i < kPointCount; ++i) {
        corners.x[i] = (i / 8) % 2 ? 255 : 0;
        corners.y[i] = (i / 16) % 2 ? 0 : 255;
    }
    Picture backAndForth;  // a line traced out and back: points 127 and 128 equal
    for (int i = 0; i < 128; ++i) {
        backAndForth.x[i] = backAndForth.x[255 - i] = static_cast<uint8_t>(2 * i);
        backAndForth.y[i] = backAndForth.y[255 - i] = 243;
    }
    for (int format : {5, 1}) {
        const QByteArray f = QByteArray::number(format);
        QTest::newRow("random, format " + f) << randomPicture(1) << format;
        QTest::newRow("all in the centre, format " + f) << centre << format;
        QTest::newRow("range edges and dwell, format " + f) << corners << format;
        QTest::newRow("out and back, format " + f) << backAndForth << format;
    }
}

// ovp -> ild -> ovp keeps every point, repeated points included.
void TestIldaPicture::roundTrip()
{
    QFETCH(Picture, picture);
    QFETCH(int, format);
    IldaWriteOptions o;
    o.format = static_cast<uint8_t>(format);
    QCOMPARE(readBack(writeIldaPicture(picture.x, picture.y, o)), picture);
}

void TestIldaPicture::roundTripThroughFile()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("pic.ild").toStdString();
    const Picture p = randomPicture(99);
    const std::vector<uint8_t> bytesOut = writeIldaPicture(p.x, p.y);
    QVERIFY(writeFileAtomically(path, bytesOut.data(), bytesOut.size()).ok());
    int err = 0;
    auto src = FileSource::open(path, &err);
    QVERIFY(src);
    QCOMPARE(src->size(), uint64_t{32 + 256 * 8 + 32});
    std::vector<uint8_t> bytes(src->size());
    QVERIFY(src->read(0, bytes.data(), bytes.size()));
    QCOMPARE(readBack(bytes), p);
    QVERIFY(!src->read(1, bytes.data(), bytes.size()));  // never past the end
}

// Points repeated where the beam dwells count once: the picture is the same as without them.
void TestIldaPicture::dwellCollapsed()
{
    const std::vector<Vertex> square{{40, 40}, {200, 40}, {200, 200}, {40, 200}};
    const std::vector<IldaPoint> plain = sampledPolygon(square, 5);
    std::vector<IldaPoint> dwelling;
    for (size_t i = 0; i < plain.size(); ++i)
        for (int k = 0; k < (i % 5 == 0 ? 9 : 1); ++k)
            dwelling.push_back(plain[i]);
    dwelling.push_back(plain[0]);  // and back at the start
    Picture a, b;
    QVERIFY(ildaFrameToPicture(plain, a.x, a.y));
    QVERIFY(ildaFrameToPicture(dwelling, b.x, b.y));
    QCOMPARE(b, a);
    for (const Vertex& v : square)
        QVERIFY(indexOf(a, v) >= 0);
}

// Two squares joined by blanked moves: no point on the dark way between them, every corner
// of both kept, and the path enters the second square where the beam came back on.
void TestIldaPicture::blankedMovesBecomeJumps()
{
    const std::vector<Vertex> left{{10, 10}, {90, 10}, {90, 90}, {10, 90}};
    const std::vector<Vertex> right{{160, 160}, {240, 160}, {240, 240}, {160, 240}};
    std::vector<IldaPoint> frame;
    for (int i = 0; i < 6; ++i)  // dark way in from the centre
        frame.push_back(ildaAt(127 - i * 23.4, 127 - i * 23.4, true));
    for (const IldaPoint& p : sampledPolygon(left, 30))
        frame.push_back(p);
    frame.push_back(ildaAt(10, 10));
    for (int i = 1; i <= 8; ++i)  // dark way across
        frame.push_back(ildaAt(10 + i * 18.75, 10 + i * 18.75, true));
    for (const IldaPoint& p : sampledPolygon(right, 30))
        frame.push_back(p);
    frame.push_back(ildaAt(160, 160));
    QCOMPARE(frame.size(), size_t(6 + 120 + 1 + 8 + 120 + 1));
    Picture p;
    QVERIFY(ildaFrameToPicture(frame, p.x, p.y));
    QCOMPARE(indexOf(p, left[0]), 0);
    for (const Vertex& v : left)
        QVERIFY(indexOf(p, v) >= 0);
    for (const Vertex& v : right)
        QVERIFY(indexOf(p, v) >= 0);
    for (int i = 0; i < kPointCount; ++i) {
        const double dl = nearestEdge(left, p.x[i], p.y[i]).second;
        const double dr = nearestEdge(right, p.x[i], p.y[i]).second;
        QVERIFY2(std::min(dl, dr) <= 0.75, qPrintable(QString("point %1 off both squares").arg(i)));
    }
    // Each square is traced once and whole: the left one first.
    const int firstRight = indexOf(p, right[0]);
    for (int i = 0; i < kPointCount; ++i)
        QCOMPARE(i < firstRight, nearestEdge(left, p.x[i], p.y[i]).second <= 0.75);
}

void TestIldaPicture::resampledWithCorners_data()
{
    QTest::addColumn<int>("perEdge");
    QTest::addColumn<int>("extraPoints");  // points appended after the sampled polygon
    QTest::newRow("40 points") << 4 << 0;
    QTest::newRow("1191 points") << 119 << 1;
    QTest::newRow("the editor's own 256") << 25 << 6;
}

// A star sampled with any number of points becomes 256 points on its outline, in path
// order, with every tip and notch among them and no long gap anywhere.
void TestIldaPicture::resampledWithCorners()
{
    QFETCH(int, perEdge);
    QFETCH(int, extraPoints);
    const std::vector<Vertex> v = star();
    std::vector<IldaPoint> frame = sampledPolygon(v, perEdge);
    for (int i = 0; i < extraPoints; ++i)  // dwell at the start, as many frames end
        frame.push_back(frame.front());
    Picture p;
    QVERIFY(ildaFrameToPicture(frame, p.x, p.y));
    QCOMPARE(indexOf(p, v[0]), 0);
    int previous = 0;
    for (size_t k = 1; k < v.size(); ++k) {
        const int at = indexOf(p, v[k]);
        QVERIFY2(at > previous, qPrintable(QString("corner %1 at %2").arg(k).arg(at)));
        previous = at;
    }
    double length = 0;
    for (size_t k = 0; k < v.size(); ++k)
        length += std::hypot(v[(k + 1) % v.size()].x - v[k].x, v[(k + 1) % v.size()].y - v[k].y);
    int edge = 0;
    for (int i = 0; i < kPointCount; ++i) {
        const auto [e, d] = nearestEdge(v, p.x[i], p.y[i]);
        QVERIFY2(d <= 0.75, qPrintable(QString("point %1 off the outline by %2").arg(i).arg(d)));
        QVERIFY2(e >= edge || (i > 0 && p.x[i] == p.x[i - 1] && p.y[i] == p.y[i - 1]) ||
                     indexOf(p, v[static_cast<size_t>(e + 1) % v.size()]) == i,
                 qPrintable(QString("point %1 goes back to edge %2").arg(i).arg(e)));
        edge = std::max(edge, e);
        const int j = (i + 1) % kPointCount;
        const double gap = std::hypot(double(p.x[j]) - p.x[i], double(p.y[j]) - p.y[i]);
        QVERIFY2(gap <= 2 * length / kPointCount + 1.5, qPrintable(QString("gap %1 after point %2").arg(gap).arg(i)));
    }
    if (perEdge * 10 <= kPointCount) {  // a short frame keeps every one of its points
        for (const IldaPoint& q : frame) {
            const Vertex at{std::round(pictureXFromIlda(q.x)), std::round(pictureYFromIlda(q.y))};
            QVERIFY(indexOf(p, at) >= 0);
        }
    }
}

// A circle sampled a few ILDA units apart: the rounding of neighbouring points makes no
// corners, so the 256 points stay evenly spread, none doubled.
void TestIldaPicture::denseCircleHasNoFalseCorners()
{
    std::vector<IldaPoint> frame;
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        frame.push_back(ildaAt(127.5 + 100 * std::sin(a), 127.5 - 100 * std::cos(a)));
    }
    Picture p;
    QVERIFY(ildaFrameToPicture(frame, p.x, p.y));
    for (int i = 0; i < kPointCount; ++i) {
        const int j = (i + 1) % kPointCount;
        const double gap = std::hypot(double(p.x[j]) - p.x[i], double(p.y[j]) - p.y[i]);
        QVERIFY2(gap >= 1.0 && gap <= 4.0, qPrintable(QString("gap %1 after point %2").arg(gap).arg(i)));
        QVERIFY(std::abs(std::hypot(p.x[i] - 127.5, p.y[i] - 127.5) - 100) <= 0.75);
    }
}

// A zigzag with 600 sharp turns keeps 256 of its own vertices, the first one first.
void TestIldaPicture::moreCornersThanPoints()
{
    std::vector<IldaPoint> frame;
    std::vector<Vertex> vertices;
    for (int i = 0; i < 600; ++i) {
        const Vertex v{10 + (i % 2) * 200.0 + (i % 7), 20.0 + (i % 200)};
        vertices.push_back(v);
        frame.push_back(ildaAt(v.x, v.y));
    }
    Picture p;
    QVERIFY(ildaFrameToPicture(frame, p.x, p.y));
    QCOMPARE(p.x[0], uint8_t(vertices[0].x));
    QCOMPARE(p.y[0], uint8_t(vertices[0].y));
    for (int i = 0; i < kPointCount; ++i) {
        const bool isVertex = std::any_of(vertices.begin(), vertices.end(),
                                          [&](const Vertex& v) { return v.x == p.x[i] && v.y == p.y[i]; });
        QVERIFY2(isVertex, qPrintable(QString("point %1 is no vertex").arg(i)));
    }
}

// Nothing lit: no picture. One lit place: all points there. The ends of the 16-bit range
// land on the edges of the byte range.
void TestIldaPicture::degenerateFrames()
{
    Picture p;
    std::vector<IldaPoint> dark{ildaAt(10, 10, true), ildaAt(20, 20, true)};
    QVERIFY(!ildaFrameToPicture(dark, p.x, p.y));
    QVERIFY(!ildaFrameToPicture({}, p.x, p.y));
    IldaPoint black = ildaAt(30, 30);
    black.colour = {};
    QVERIFY(!ildaFrameToPicture(std::vector<IldaPoint>{black}, p.x, p.y));

    std::vector<IldaPoint> one{ildaAt(5, 250, true), ildaAt(33, 44), ildaAt(33, 44), ildaAt(99, 99, true)};
    QVERIFY(ildaFrameToPicture(one, p.x, p.y));
    for (int i = 0; i < kPointCount; ++i)
        QVERIFY(p.x[i] == 33 && p.y[i] == 44);

    IldaPoint low, high;
    low.x = low.y = -32768;
    high.x = high.y = 32767;
    low.colour = high.colour = {255, 255, 255};
    QVERIFY(ildaFrameToPicture(std::vector<IldaPoint>{low, high}, p.x, p.y));
    QCOMPARE(p.x[0], uint8_t{0});
    QCOMPARE(p.y[0], uint8_t{255});
    QCOMPARE(int(*std::max_element(p.x.begin(), p.x.end())), 255);
    QCOMPARE(int(*std::min_element(p.y.begin(), p.y.end())), 0);
}

QTEST_APPLESS_MAIN(TestIldaPicture)
#include "test_ilda_picture.moc"
