// The program's own pictures from the resources: button glyphs, the icon and the
// built-in tracing picture.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace orved {

// Registers the resources; safe to call more than once.
void initResources();
// The 16 x 16 glyph of that name (resources/glyphs/NAME.svg).
QPixmap loadGlyph(const QString& name);
QIcon programIcon();
// The built-in picture that the tracing picture holds until one is loaded.
QImage builtInTracingPicture();

}  // namespace orved
