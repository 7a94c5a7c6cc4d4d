// Reading ILDA files made in the tests: the point records of every format, palettes,
// several frames, and files that break the rules or are damaged.
#include <QTest>

#include "common/test_files.h"
#include "ilda/ilda_reader.h"
#include "ilda_builder.h"
#include "io/byte_source.h"

using namespace orved;
using namespace orved::testing;

// Registering these types lets IldaProblem values and raw byte vectors serve as data columns for
// the data-driven sections test.
Q_DECLARE_METATYPE(orved::IldaProblem)
Q_DECLARE_METATYPE(std::vector<uint8_t>)

class TestIldaReader : public QObject {
    Q_OBJECT
private slots:
    void pointRecords_data();
    void pointRecords();
    void paletteSection();
    void sections_data();
    void sections();
    void headerFields();
    void fileSource();
};

namespace {

// Scans the bytes and reads the points of the chosen frame; a frame index past the scanned frames
// and a failed read both give an empty vector.
std::vector<IldaPoint> readFrame(const std::vector<uint8_t>& file, size_t frame = 0)
{
    MemorySource src(file);
    const IldaScan scan = scanIlda(src);
    std::vector<IldaPoint> points;
    if (frame < scan.frames.size() && !readIldaPoints(src, scan.frames[frame], points))
        points.clear();
    return points;
}

// Three records in builder field order x, y, z, blanked, palette index, true colour: the first at
// both coordinate extremes, the second blanked, the third at the top of the z range with a black
// true colour.
const std::vector<TestPoint> kThree = {
    {-32768, 32767, 100, false, 0, {255, 0, 0}},
    {1234, -4321, -7, true, 40, {1, 2, 3}},
    {0, 0, 32767, false, 63, {0, 0, 0}},
};

}  // namespace

// The four point formats, each with whether its records carry z and whether colour comes from a
// palette index rather than RGB bytes.
void TestIldaReader::pointRecords_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("hasZ");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("format 0, 3D indexed") << 0 << true << true;
    QTest::newRow("format 1, 2D indexed") << 1 << false << true;
    QTest::newRow("format 4, 3D true colour") << 4 << true << false;
    QTest::newRow("format 5, 2D true colour") << 5 << false << false;
}

// Coordinates at both ends of the range, the blanking bit and the colour of each record.
void TestIldaReader::pointRecords()
{
    QFETCH(int, format);
    QFETCH(bool, hasZ);
    QFETCH(bool, indexed);
    IldaBuilder b;
    b.frame(static_cast<uint8_t>(format), kThree).end();
    const std::vector<IldaPoint> points = readFrame(b.bytes);
    QCOMPARE(points.size(), kThree.size());
    for (size_t i = 0; i < kThree.size(); ++i) {
        QCOMPARE(points[i].x, kThree[i].x);
        QCOMPARE(points[i].y, kThree[i].y);
        // 2D formats have no z in the record, so the reader leaves z at 0.
        QCOMPARE(points[i].z, hasZ ? kThree[i].z : 0);
        QCOMPARE(points[i].blanked, kThree[i].blanked);
        // Indexed formats take the colour from the default palette by index and ignore the
        // record's RGB; true-colour formats ignore the index.
        const Rgb expected = indexed ? kIldaDefaultPalette[kThree[i].index] : kThree[i].colour;
        QCOMPARE(points[i].colour, expected);
    }
    // The third point is black in true colour, so the beam is off there.
    QCOMPARE(points[2].lit(), indexed);
    QVERIFY(!points[1].lit());
    QVERIFY(points[0].lit());
}

// A palette section gives the colours of the indexed frames after it, in formats 0 and 1;
// a black entry darkens its points; an index past the palette stays lit.
void TestIldaReader::paletteSection()
{
    IldaBuilder b;
    // Index 24 in the default palette gives pure green, as checked below.
    b.frame(kIlda2dIndexed, {{1, 1, 0, false, 24}});  // before any palette: the default one
    b.palette({{10, 20, 30}, {0, 0, 0}, {200, 100, 50}});
    // Index 9 lies past this three-entry palette; the point still reads as lit, as checked below.
    b.frame(kIlda2dIndexed, {{1, 1, 0, false, 0}, {2, 2, 0, false, 1}, {3, 3, 0, false, 2}, {4, 4, 0, false, 9}}, 1);
    // A 3D indexed frame uses the same palette section as the 2D one.
    b.frame(kIlda3dIndexed, {{5, 5, 5, false, 2}}, 2);
    b.end();
    MemorySource src(b.bytes);
    const IldaScan scan = scanIlda(src);
    QCOMPARE(scan.frames.size(), size_t{3});  // the palette is no frame
    QCOMPARE(scan.problem, IldaProblem::None);

    std::vector<IldaPoint> p;
    QVERIFY(readIldaPoints(src, scan.frames[0], p));
    QCOMPARE(p[0].colour, (Rgb{0, 255, 0}));
    QVERIFY(readIldaPoints(src, scan.frames[1], p));
    QCOMPARE(p[0].colour, (Rgb{10, 20, 30}));
    QVERIFY(!p[1].lit());
    QCOMPARE(p[2].colour, (Rgb{200, 100, 50}));
    QVERIFY(p[3].lit());
    QVERIFY(readIldaPoints(src, scan.frames[2], p));
    QCOMPARE(p[0].colour, (Rgb{200, 100, 50}));
}

void TestIldaReader::sections_data()
{
    QTest::addColumn<std::vector<uint8_t>>("file");
    QTest::addColumn<int>("frames");
    QTest::addColumn<IldaProblem>("problem");
    QTest::addColumn<int>("problemOffset");
    QTest::addColumn<int>("skipped");

    const std::vector<TestPoint> two = {{100, 200}, {300, 400}};
    // 48 bytes: the offset where the second section starts in the rows built from one such frame.
    const int frameSize = 32 + 2 * 8;  // a format-5 frame of two points
    // Returns a copy of the bytes, so the builder can be reset with b = {} before the next row is
    // built.
    auto file = [](IldaBuilder& b) { return b.bytes; };
    IldaBuilder b;

    QTest::newRow("end header") << file(b.frame(5, two).end()) << 1 << IldaProblem::None << 0 << 0;
    b = {};
    QTest::newRow("end of data for the end header") << file(b.frame(5, two)) << 1 << IldaProblem::None << 0 << 0;
    b = {};
    // A short run of four zero bytes after the last frame ends the walk without a problem.
    QTest::newRow("four zero bytes for the end header")
        << file(b.frame(5, two).raw({0, 0, 0, 0})) << 1 << IldaProblem::None << 0 << 0;
    b = {};
    QTest::newRow("several frames") << file(b.frame(5, two).frame(4, {{1, 2, 3}}, 1).frame(1, two, 2).end()) << 3
                                    << IldaProblem::None << 0 << 0;
    b = {};
    // The header is written by hand so its reserved bytes can carry a nonzero value; the records
    // below follow it.
    b.header(5, 2, 0, 1, "odd", 0x55);  // reserved bytes 4..6 not zero: only byte 7 counts
    b.record(5, two[0]).record(5, two[1], true).end();
    QTest::newRow("reserved bytes set") << file(b) << 1 << IldaProblem::None << 0 << 0;
    b = {};
    // The record count decides how many records are read, so all four are taken even though an
    // earlier record carries the last-point bit.
    QTest::newRow("last-point bit too early")
        << file(b.frame(5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 0, 1).end()) << 1 << IldaProblem::None << 0 << 0;
    b = {};
    QTest::newRow("empty file") << std::vector<uint8_t>{} << 0 << IldaProblem::Empty << 0 << 0;
    QTest::newRow("not ILDA") << std::vector<uint8_t>{'P', 'K', 3, 4, 0, 0, 0, 0} << 0 << IldaProblem::NotIlda << 0
                              << 0;
    b = {};
    QTest::newRow("garbage after a frame")
        << file(b.frame(5, two).raw({'J', 'U', 'N', 'K', 1, 2, 3})) << 1 << IldaProblem::NotIlda << frameSize << 0;
    b = {};
    QTest::newRow("header cut short") << file(b.header(5, 2).cut(10)) << 0 << IldaProblem::TruncatedHeader << 0 << 0;
    b = {};
    QTest::newRow("header cut short after a frame")
        << file(b.frame(5, two).header(5, 2).cut(20)) << 1 << IldaProblem::TruncatedHeader << frameSize << 0;
    b = {};
    QTest::newRow("record count past the end")
        << file(b.header(5, 1000).record(5, two[0])) << 0 << IldaProblem::TruncatedSection << 0 << 0;
    b = {};
    QTest::newRow("last record cut short")
        << file(b.frame(5, two).frame(5, two, 1).cut(1)) << 1 << IldaProblem::TruncatedSection << frameSize << 0;
    b = {};
    QTest::newRow("zero records") << file(b.end()) << 0 << IldaProblem::NoFrames << 0 << 0;
    b = {};
    QTest::newRow("palette only") << file(b.palette({{1, 2, 3}}).end()) << 0 << IldaProblem::NoFrames << 0 << 0;
    b = {};
    // A format with no known record size counts as one skipped section, and the walk goes on to
    // the signature of the next header.
    b.header(3, 4).raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});  // format 3: record size unknown
    QTest::newRow("unknown format skipped") << file(b.frame(5, two).end()) << 1 << IldaProblem::None << 0 << 1;
    b = {};
    b.header(200, 3).raw({9, 9, 9, 9, 9});
    // Skipping the only section leaves nothing to offer, so the result is NoFrames with one
    // skipped section.
    QTest::newRow("unknown format only") << file(b) << 0 << IldaProblem::NoFrames << 0 << 1;
    b = {};
    b.header(3, 4).raw({1, 2, 3});
    // kIldaMaxSkip filler bytes push the next signature out of the search range, so the frame
    // after them is lost.
    b.bytes.resize(b.bytes.size() + kIldaMaxSkip, 0x11);  // no signature within reach
    QTest::newRow("unknown format, next header out of reach")
        << file(b.frame(5, two)) << 0 << IldaProblem::NoFrames << 0 << 1;
    b = {};
    // These palette sections use up the section limit, so the frame after them is refused at
    // limitOffset.
    for (size_t i = 0; i < kIldaMaxSections; ++i)
        b.palette({{1, 2, 3}});
    const int limitOffset = static_cast<int>(b.bytes.size());
    QTest::newRow("sections past the limit")
        << file(b.frame(5, two)) << 0 << IldaProblem::TooManyFrames << limitOffset << 0;
}

// Each layout gives its frames and names what stopped the walk, with its offset.
void TestIldaReader::sections()
{
    QFETCH(std::vector<uint8_t>, file);
    QFETCH(int, frames);
    QFETCH(IldaProblem, problem);
    QFETCH(int, problemOffset);
    QFETCH(int, skipped);
    MemorySource src(file);
    const IldaScan scan = scanIlda(src);
    QCOMPARE(static_cast<int>(scan.frames.size()), frames);
    QCOMPARE(scan.problem, problem);
    // Only problems that stop the walk at a place in the data carry an offset worth checking.
    if (problem != IldaProblem::None && problem != IldaProblem::Empty && problem != IldaProblem::NoFrames)
        QCOMPARE(static_cast<int>(scan.problemOffset), problemOffset);
    QCOMPARE(scan.skippedSections, skipped);
    // Every frame offered can be read whole, and holds its record count.
    for (const IldaFrameInfo& f : scan.frames) {
        std::vector<IldaPoint> points;
        QVERIFY(readIldaPoints(src, f, points));
        QCOMPARE(points.size(), size_t{f.count});
    }
}

void TestIldaReader::headerFields()
{
    IldaBuilder b;
    b.frame(5, {{1, 2}}, 0).frame(1, {{3, 4}, {5, 6}}, 7).end();
    MemorySource src(b.bytes);
    const IldaScan scan = scanIlda(src);
    QCOMPARE(scan.frames.size(), size_t{2});
    // The second header follows the first header (32 bytes) and its single format-5 record (8
    // bytes): 40.
    QCOMPARE(scan.frames[1].offset, uint64_t{32 + 8});
    QCOMPARE(scan.frames[1].format, uint8_t{1});
    QCOMPARE(scan.frames[1].count, uint16_t{2});
    QCOMPARE(scan.frames[1].frameNumber, uint16_t{7});
    // The builder writes these name and company strings when the test passes none.
    QCOMPARE(scan.frames[1].name, std::string("frame"));
    QCOMPARE(scan.frames[1].company, std::string("tests"));
}

// The same reads from a file on disk; a missing file and a folder are refused.
void TestIldaReader::fileSource()
{
    QTemporaryDir dir;
    IldaBuilder b;
    b.frame(0, kThree).end();
    const QString path = dir.filePath("a.ild");
    QVERIFY(writeFileBytes(path, b.toByteArray()));
    int err = 0;
    auto src = FileSource::open(path.toStdString(), &err);
    QVERIFY(src);
    const IldaScan scan = scanIlda(*src);
    QCOMPARE(scan.frames.size(), size_t{1});
    std::vector<IldaPoint> points;
    QVERIFY(readIldaPoints(*src, scan.frames[0], points));
    // The second record of kThree has x = 1234, so a value read through the file matches one
    // written by the builder.
    QCOMPARE(points[1].x, int16_t{1234});
    QVERIFY(!FileSource::open(dir.filePath("none.ild").toStdString(), &err));
    // A failed open reports its reason through err: ENOENT for a missing path, EISDIR for a
    // folder.
    QCOMPARE(err, ENOENT);
    QVERIFY(!FileSource::open(dir.path().toStdString(), &err));
    QCOMPARE(err, EISDIR);
}

QTEST_APPLESS_MAIN(TestIldaReader)
#include "test_ilda_reader.moc"
