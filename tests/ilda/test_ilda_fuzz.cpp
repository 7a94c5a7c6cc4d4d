// The ILDA reader on thousands of damaged, mutated and random inputs: it never crashes,
// hangs or reads outside the data, and every frame it offers lies whole inside the data.
#include <QTest>
#include <random>

#include "ilda/ilda_frame_picture.h"
#include "ilda_builder.h"
#include "io/byte_source.h"

using namespace orved;
using namespace orved::testing;

class TestIldaFuzz : public QObject {
    Q_OBJECT
private slots:
    void mutatedFiles();
};

namespace {

// Valid files of every kind to start the mutations from.
std::vector<std::vector<uint8_t>> seeds()
{
    std::vector<std::vector<uint8_t>> out;
    std::vector<TestPoint> pts;
    for (int i = 0; i < 40; ++i)
        pts.push_back({i * 1500 - 30000, (i % 7) * 9000 - 27000, i, i % 9 == 0, uint8_t(i % 70), {uint8_t(i), 9, 9}});
    for (uint8_t format : {0, 1, 4, 5}) {
        IldaBuilder b;
        out.push_back(b.frame(format, pts).end(format).bytes);
    }
    IldaBuilder b;
    b.palette({{0, 0, 0}, {255, 0, 0}, {0, 255, 0}}).frame(1, pts).frame(0, pts, 1).frame(5, pts, 2).end();
    out.push_back(b.bytes);
    return out;
}

// A reader that checks every request against the data and counts them.
class CheckedSource : public ByteSource {
public:
    explicit CheckedSource(const std::vector<uint8_t>& data) : m_mem(data), m_size(data.size()) {}
    uint64_t size() const override { return m_size; }
    bool read(uint64_t offset, void* dst, size_t n) const override
    {
        ++reads;
        if (offset + n > m_size)
            ++pastEnd;
        return m_mem.read(offset, dst, n);
    }
    mutable int reads = 0;
    mutable int pastEnd = 0;

private:
    MemorySource m_mem;
    uint64_t m_size;
};

}  // namespace

void TestIldaFuzz::mutatedFiles()
{
    std::mt19937 rng(20240607);
    const auto base = seeds();
    for (int round = 0; round < 4000; ++round) {
        std::vector<uint8_t> data = base[rng() % base.size()];
        switch (round % 5) {
            case 0:  // flipped bytes
                for (int k = 0, n = 1 + rng() % 8; k < n; ++k)
                    data[rng() % data.size()] = static_cast<uint8_t>(rng());
                break;
            case 1:  // cut anywhere
                data.resize(rng() % data.size());
                break;
            case 2: {  // a record count or format code of any value
                const size_t header = (rng() % 3) * (32 + 40 * 8);
                if (header + 32 <= data.size()) {
                    data[header + (rng() % 2 ? 7 : 24 + rng() % 2)] = static_cast<uint8_t>(rng());
                }
                break;
            }
            case 3: {  // random bytes spliced in
                const size_t at = rng() % data.size();
                std::vector<uint8_t> junk(rng() % 64);
                for (auto& j : junk)
                    j = static_cast<uint8_t>(rng());
                if (junk.size() >= 4 && rng() % 2)  // a false signature
                    std::copy_n("ILDA", 4, junk.begin());
                data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), junk.begin(), junk.end());
                break;
            }
            default:  // nothing but noise after a signature
                data.assign(rng() % 300, 0);
                for (auto& d : data)
                    d = static_cast<uint8_t>(rng());
                if (data.size() >= 4)
                    std::copy_n("ILDA", 4, data.begin());
        }
        CheckedSource src(data);
        const IldaScan scan = scanIlda(src);
        QCOMPARE(src.pastEnd, 0);
        QVERIFY(scan.frames.empty() ? scan.problem != IldaProblem::None : true);
        for (const IldaFrameInfo& f : scan.frames) {
            QVERIFY(f.offset + 32 + uint64_t{f.count} * ildaRecordSize(f.format) <= data.size());
            std::vector<IldaPoint> points;
            QVERIFY(readIldaPoints(src, f, points));
            QCOMPARE(points.size(), size_t{f.count});
            Points x{}, y{};
            ildaFrameToPicture(points, x, y);
        }
        QCOMPARE(src.pastEnd, 0);
    }
}

QTEST_APPLESS_MAIN(TestIldaFuzz)
#include "test_ilda_fuzz.moc"
