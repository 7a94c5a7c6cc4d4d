// SVG tracing pictures: drawn by Qt's SVG renderer straight at the size they are shown, so
// that lines stay sharp instead of being stretched from the drawing's own size.
#pragma once

#include "files/tracing/tracing_picture.h"

class QSvgRenderer;

namespace orved {

// Draws the SVG stretched to fill size without keeping the aspect ratio, as the surface shows
// every picture; what it leaves undrawn stays transparent. The picture's own size is the
// drawing's default size.
TracingPicture renderSvg(const QByteArray& data, QSize size);

// Draws what a loaded renderer holds the same way; the metafile path ends here too.
TracingPicture paintSvg(QSvgRenderer& renderer, QSize size);

}  // namespace orved
