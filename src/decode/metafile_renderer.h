// Enhanced metafiles and metafiles drawn into an image of a given size, stretched to fill it
// without keeping the aspect ratio; what they leave undrawn stays transparent.
#pragma once

#include "files/tracing/tracing_picture.h"

namespace orved {

// EMF through libemf2svg: the metafile becomes SVG, which Qt's SVG renderer draws.
TracingPicture renderEmf(const QByteArray& data, QSize size);
// WMF through libwmf's player, whose drawing calls paint with QPainter (wmf_painter.cpp).
TracingPicture renderWmf(const QByteArray& data, QSize size);

}  // namespace orved
