// The picture as a raster image (PNG): the same drawing as the SVG export, lime on black,
// 256 pixels square at true size or enlarged by a whole factor.
#pragma once

#include <QByteArray>
#include <QImage>

#include "model/editor_state.h"

namespace orved {

// The resolution written into the file: 96 dots per inch.
inline constexpr int kPngDotsPerMeter = 3780;

QImage pictureImage(const Points& x, const Points& y, int scale = 1);

// PNG file content; empty when encoding fails.
QByteArray picturePng(const Points& x, const Points& y, int scale = 1);

}  // namespace orved
