// Dev tool: how faithfully SVG files become pictures, judged against librsvg (rsvg-convert)
// rendering each file at the same fit. Usage: logo_measure LIST.txt [OUT.tsv]
// A file passes when at least 90 % of its points lie within 1.5 units of an edge librsvg
// paints and at least 90 % of those edges lie within 2 units of the picture's path.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

using namespace orved;

namespace {

// A colour step between neighbouring pixels that reads as an edge: a sixth of full scale
// in any premultiplied channel. The outline is where the coverage itself steps by a quarter.
constexpr int kEdgeStep = 40;
// Coverage steps by at least 64 of 255 in alpha mark the outline, while kEdgeStep also counts
// steps between opaque colours; both reaches are in picture units, where one pixel is one unit.
constexpr int kOutlineStep = 64;
constexpr double kPointReach = 1.5;
constexpr double kCoverReach = 2.0;
constexpr double kPassShare = 0.9;

// One row of the TSV output; when measuring stops early, status names the reason, the shares stay
// 0 and both passes stay false.
struct Result {
    QString status = QStringLiteral("ok");
    double onEdge = 0;
    double covered = 0;       // of the outline (coverage steps)
    double coveredEdges = 0;  // of every edge (colour steps too): the stricter figure
    bool passEdges = false;
    int cornersLeftOut = 0;
    bool pass = false;
};

// Largest difference over the four premultiplied channels; transparent against opaque black gives
// 255, so such a step is both a colour edge and an outline step.
int colourStep(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

int coverageStep(QRgb a, QRgb b)
{
    // Alpha alone, so a border between two opaque colours is a colour edge but never part of the
    // outline.
    return std::abs(qAlpha(a) - qAlpha(b));
}

// Pixels on either side of a step, as picture positions (pixel c's centre is c).
std::vector<QPointF> edgePixels(const QImage& image, int (*step)(QRgb, QRgb), int least)
{
    // Every pixel checks all four neighbours, so the pixels on both sides of a step are collected.
    std::vector<QPointF> edges;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            bool edge = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                // Neighbours outside the image compare as transparent, so a painted pixel on the
                // image border counts as an edge.
                const QRgb q = image.rect().contains(nx, ny) ? image.pixel(nx, ny) : qRgba(0, 0, 0, 0);
                edge = edge || step(p, q) >= least;
            }
            if (edge)
                edges.emplace_back(x, y);
        }
    return edges;
}

// Projects p onto ab and clamps t to 0..1, so beyond an end the distance is to that end: for
// a=(0,0), b=(4,0), p=(6,3), t=1.5 clamps to 1 and the distance is hypot(2,3), about 3.61.
double segmentDistance(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// The share of those pixels within kCoverReach of the picture's closed path.
double coveredShare(const std::vector<QPointF>& pixels, const Points& x, const Points& y)
{
    int covered = 0;
    for (const QPointF& e : pixels) {
        bool close = false;
        for (int i = 0; i < kPointCount && !close; ++i) {
            // The modulo joins the last point back to the first, so the path is measured as
            // closed.
            const int j = (i + 1) % kPointCount;
            close = segmentDistance(e, QPointF(x[i], y[i]), QPointF(x[j], y[j])) <= kCoverReach;
        }
        covered += close;
    }
    // No pixels gives a share of 0 rather than a division by zero.
    return pixels.empty() ? 0 : static_cast<double>(covered) / static_cast<double>(pixels.size());
}

// The SVG's bounds are placed on the page with the same scale and offset as the picture's fit,
// plus 0.5, so that picture coordinate c falls on the centre of pixel c, as edgePixels assumes.
QImage rsvgRender(const QString& path, const QRectF& box, const StrokeFit& fit, const QString& png)
{
    auto n = [](double v) { return QString::number(v, 'f', 4); };
    // "--left=-3" and not "--left -3": a negative value would read as an option.
    const QStringList args{QStringLiteral("--page-width=256"),
                           QStringLiteral("--page-height=256"),
                           QStringLiteral("--left=") + n(box.x() * fit.scale + fit.dx + 0.5),
                           QStringLiteral("--top=") + n(box.y() * fit.scale + fit.dy + 0.5),
                           QStringLiteral("--width=") + n(box.width() * fit.scale),
                           QStringLiteral("--height=") + n(box.height() * fit.scale),
                           QStringLiteral("--output=") + png,
                           path};
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), args);
    // Waits at most 60 seconds; a timeout or non-zero exit prints rsvg-convert's errors and
    // returns a null image, which measure reports as rsvg-failed.
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), rsvg.readAllStandardError().constData());
        return {};
    }
    return QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Result measure(const QString& path, const QString& png, const std::optional<QString>& overlay)
{
    Result r;
    std::vector<Outline> outlines;
    // A problem from reading the SVG or from making the picture ends the measure with "refused:"
    // and the first 40 characters of the problem's English text.
    DrawingProblem p = readSvgDrawing(QFile::encodeName(path).toStdString(), outlines);
    Points x{}, y{};
    StrokeFit fit;
    ChangeReport report;
    if (p == DrawingProblem::None)
        p = drawingToPicture(outlines, kDefaultMargin, x, y, &fit, &report);
    if (p != DrawingProblem::None) {
        r.status = QStringLiteral("refused:") + QString::fromStdString(drawingProblemTextEn(p)).left(40);
        return r;
    }
    r.cornersLeftOut = report.cornersLeftOut;
    // The Qt renderer is used only to find the bounds box handed to rsvg-convert.
    QSvgRenderer renderer(path);
    const QImage image = rsvgRender(path, svgRenderBounds(renderer), fit, png);
    if (image.isNull()) {
        r.status = QStringLiteral("rsvg-failed");
        return r;
    }
    const std::vector<QPointF> edges = edgePixels(image, colourStep, kEdgeStep);
    const std::vector<QPointF> outline = edgePixels(image, coverageStep, kOutlineStep);
    // The overlay is saved before the empty check, so files reported as rsvg-empty still get one;
    // each point is marked with a small red square.
    if (overlay) {
        QImage shown = image.convertToFormat(QImage::Format_ARGB32);
        QPainter p(&shown);
        p.setPen(Qt::red);
        for (int i = 0; i < kPointCount; ++i)
            p.drawRect(x[i] - 1, y[i] - 1, 2, 2);
        p.end();
        shown.save(*overlay);
    }
    if (edges.empty() || outline.empty()) {
        r.status = QStringLiteral("rsvg-empty");
        return r;
    }
    // Counts the points that have an edge pixel within kPointReach; onEdge is that count over
    // kPointCount.
    int near = 0;
    for (int i = 0; i < kPointCount; ++i) {
        const QPointF pt(x[i], y[i]);
        near += std::any_of(edges.begin(), edges.end(), [&](const QPointF& e) {
            return std::hypot(e.x() - pt.x(), e.y() - pt.y()) <= kPointReach;
        });
    }
    r.onEdge = static_cast<double>(near) / kPointCount;
    r.covered = coveredShare(outline, x, y);
    r.coveredEdges = coveredShare(edges, x, y);
    // pass judges coverage of the outline only, and passEdges judges coverage of every colour
    // edge, the stricter of the two.
    r.pass = r.onEdge >= kPassShare && r.covered >= kPassShare;
    r.passEdges = r.onEdge >= kPassShare && r.coveredEdges >= kPassShare;
    return r;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: logo_measure LIST.txt [OUT.tsv [OVERLAY_DIR]]\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "logo_measure: cannot read %s\n", argv[1]);
        return 1;
    }
    // Without OUT.tsv, the rows go to standard output.
    QFile out(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/dev/stdout"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream ts(&out);
    // Every file renders into the same r.png, which is overwritten each time; the directory is
    // removed when dir goes out of scope.
    QTemporaryDir dir;
    int files = 0, passed = 0, passedEdges = 0;
    while (!list.atEnd()) {
        const QString path = QString::fromLocal8Bit(list.readLine()).trimmed();
        // Blank lines and lines starting with '#' are skipped and are not counted as files.
        if (path.isEmpty() || path.startsWith(QLatin1Char('#')))
            continue;
        std::optional<QString> overlay;
        // The overlay name starts with the running file count so names stay distinct: the third
        // listed logo.svg becomes OVERLAY_DIR/2-logo.png.
        if (argc > 3)
            overlay = QString::fromLocal8Bit(argv[3]) + QLatin1Char('/') + QString::number(files) + QLatin1Char('-') +
                      QFileInfo(path).completeBaseName() + QStringLiteral(".png");
        const Result r = measure(path, dir.filePath(QStringLiteral("r.png")), overlay);
        ++files;
        passed += r.pass;
        passedEdges += r.passEdges;
        ts << path << '\t' << r.status << '\t' << QString::number(r.onEdge, 'f', 3) << '\t'
           << QString::number(r.covered, 'f', 3) << '\t' << QString::number(r.coveredEdges, 'f', 3) << '\t'
           << r.cornersLeftOut << '\t' << (r.pass ? "pass" : "FAIL") << '\t' << (r.passEdges ? "pass" : "FAIL") << '\n';
        ts.flush();
    }
    // With no files measured, the shares print as 0 instead of dividing by zero.
    auto share = [files](int n) { return files ? 100.0 * n / files : 0.0; };
    std::fprintf(stderr, "%d of %d files pass (%.1f %%); %d (%.1f %%) with every colour edge covered\n", passed, files,
                 share(passed), passedEdges, share(passedEdges));
    return 0;
}
