// Rendering of the glyphs and the built-in picture.
#include "shell/glyphs.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "files/tracing/jpeg_decoder.h"

// The resources live in a static library, so they must be registered by hand.
static void registerOrvedResources()
{
    Q_INIT_RESOURCE(orved);
}

namespace orved {

void initResources()
{
    static const bool once = (registerOrvedResources(), true);
    (void)once;
}

QPixmap loadGlyph(const QString& name)
{
    QSvgRenderer renderer(QStringLiteral(":/glyphs/%1.svg").arg(name));
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    renderer.render(&p);
    return pm;
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/orved.svg"));
}

QImage builtInTracingPicture()
{
    // Decoded by the same libjpeg path as the JPEG files the user loads.
    QFile f(QStringLiteral(":/builtin.jpg"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(f.readAll()).image;
}

}  // namespace orved
