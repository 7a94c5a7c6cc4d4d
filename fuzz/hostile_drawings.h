// SVG seeds for the drawing fuzz targets: ordinary drawings, and small forms of the hostile
// ones (images naming files, repeats hidden behind a repeated id, crowds of strokes,
// attributes by the thousand, a path longer than Qt Svg reads).
#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

namespace orved::fuzzing {

std::vector<std::pair<const char*, QByteArray>> drawingSeeds();

}  // namespace orved::fuzzing
