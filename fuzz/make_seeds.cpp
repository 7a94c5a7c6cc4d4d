// Writes the first inputs of every fuzz target from the tests' own fixtures, one folder
// per target under the folder given, so that fuzzing starts from files that reach deep.
#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>

#include "common/test_files.h"
#include "hostile_drawings.h"
#include "ilda/ilda_builder.h"
#include "tracing/picture_files.h"

using namespace orved::testing;

namespace {

// Creates the target's folder under root and writes the file as target/name; returns false if the
// folder or the write fails.
bool put(const QDir& root, const char* target, const char* name, const QByteArray& data)
{
    if (!root.mkpath(QString::fromLatin1(target)))
        return false;
    return writeFileBytes(root.filePath(QStringLiteral("%1/%2").arg(QLatin1String(target), QLatin1String(name))), data);
}

// Bytes 0 to 255 hold x and bytes 1024 to 1279 hold y of a circle of radius 100 about 127; the
// rest stays 0x7F. For example, i = 0 gives x 227 and y 127, and i = 64 gives x 127 and y 227.
QByteArray ovpCircle()
{
    QByteArray data(2048, '\x7F');
    for (int i = 0; i < 256; ++i) {
        data[i] = static_cast<char>(127 + std::lround(100 * std::cos(i * 2 * M_PI / 256)));
        data[1024 + i] = static_cast<char>(127 + std::lround(100 * std::sin(i * 2 * M_PI / 256)));
    }
    return data;
}

// The x values step by 1500 from -30000, so a 40-point path ends at 28500. The y values cycle
// through seven levels from -27000 to 27000, and the other fields vary with i, so no two
// neighbouring points are alike.
std::vector<TestPoint> ildaPath(int count)
{
    std::vector<TestPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(
            {i * 1500 - 30000, (i % 7) * 9000 - 27000, i, i % 9 == 0, uint8_t(i % 70), {uint8_t(i), 9, 9}});
    return points;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exactly one argument, the seed folder, is accepted; anything else prints the usage and exits
    // with status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Each write is chained with &&, so after the first failure no further file is written and the
    // program ends with status 1.
    bool ok = root.mkpath(QStringLiteral("."));

    ok = ok && put(root, "ovp", "circle.ovp", ovpCircle());
    // The same circle with 100 bytes more than the 2048 of the plain file.
    ok = ok && put(root, "ovp", "longer.ovp", ovpCircle() + QByteArray(100, '\x01'));

    // One file for each of the formats 0, 1, 4 and 5, each holding a single 40-point frame
    // followed by the end record.
    for (uint8_t format : {0, 1, 4, 5}) {
        IldaBuilder b;
        const QByteArray name = "format" + QByteArray::number(format) + ".ild";
        ok = ok && put(root, "ilda", name.constData(), b.frame(format, ildaPath(40)).end(format).toByteArray());
    }
    IldaBuilder show;
    // A palette of three colours followed by frames of different formats and point counts in one
    // file.
    show.palette({{0, 0, 0}, {255, 0, 0}, {0, 255, 0}}).frame(1, ildaPath(300)).frame(0, ildaPath(20), 1);
    ok = ok && put(root, "ilda", "show.ild", show.frame(5, ildaPath(256), 2).end().toByteArray());

    ok = ok && put(root, "jpeg", "colour.jpg", jpegBytes(threeColourImage(QSize(48, 40)), 60));
    ok = ok && put(root, "jpeg", "grey.jpg", jpegBytes(threeGreyImage(QSize(40, 48)), 60));
    ok = ok && put(root, "jpeg", "large.jpg", jpegBytes(threeColourImage(QSize(1100, 600)), 10));

    // The first byte chooses the reader: even for BMP, odd for ICO.
    ok = ok && put(root, "raster", "picture.bmp", '\0' + qtImageBytes(threeColourImage(QSize(20, 12)), "bmp"));
    ok = ok && put(root, "raster", "icon.ico", '\1' + qtImageBytes(threeColourImage(QSize(16, 16)), "ico"));

    ok = ok && put(root, "png", "picture.png", qtImageBytes(threeColourImage(QSize(20, 12)), "png"));
    ok = ok && put(root, "gif", "picture.gif", gifBytes(threeColourImage(QSize(16, 10))));
    ok = ok && put(root, "gif", "animated.gif", gifBytes(threeColourImage(QSize(12, 12)), 3));
    ok = ok && put(root, "svg", "picture.svg", svgBytes(QSize(30, 20)));

    ok = ok && put(root, "emf", "drawing.emf", emfBytes());

    ok = ok && put(root, "wmf", "drawing.wmf", wmfBytes(false));
    ok = ok && put(root, "wmf", "placeable.wmf", wmfBytes(true));
    ok = ok && put(root, "wmf", "stale-brush.wmf", wmfStaleObjectBytes(StaleObject::Brush));
    ok = ok && put(root, "wmf", "stale-font.wmf", wmfStaleObjectBytes(StaleObject::Font));

    // Every hostile drawing seed goes into three targets, so the check, the stroke making and the
    // full decode all start from the same inputs.
    for (const auto& [name, drawing] : orved::fuzzing::drawingSeeds())
        ok = ok && put(root, "svg_check", name, drawing) && put(root, "drawing", name, drawing) &&
             put(root, "svg", name, drawing);

    if (!ok)
        std::fprintf(stderr, "cannot write the seeds into %s\n", argv[1]);
    return ok ? 0 : 1;
}
