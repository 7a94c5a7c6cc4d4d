// Build tool: renders the program's SVG icon to PNG files of the usual theme sizes.
// Usage: icon_render ICON.svg OUTDIR SIZE...  (writes OUTDIR/SIZExSIZE/apps/orved.png)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Forcing the offscreen platform before QGuiApplication is built lets the tool render without
    // a display; the application object is still needed for QPainter and the SVG renderer to work.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_render ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icon_render: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // Each size argument gives one square image that the renderer scales the whole SVG into;
        // for example, 48 is written to OUTDIR/48x48/apps/orved.png.
        const int size = QByteArray(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        renderer.render(&p);
        // Painting is ended before the image is saved, so the written file holds the finished
        // rendering.
        p.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        // mkpath also creates any missing parent directories, and its result is not checked, so a
        // directory that cannot be made shows up only as the save failing below.
        QDir().mkpath(dir);
        if (!image.save(dir + QStringLiteral("/orved.png"))) {
            std::fprintf(stderr, "icon_render: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
