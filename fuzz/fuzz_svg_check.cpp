// Fuzz target: the look at an SVG document before Qt Svg sees it. What it passes on must
// pass the look again, without a single image left.
#include <cstddef>
#include <cstdint>

#include "vector/svg_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray safe;
    const orved::SvgCheck check = orved::safeSvgDocument(bytes, safe);
    if (check.problem != orved::DrawingProblem::None)
        return 0;
    const orved::SvgCheck again = orved::checkSvgDocument(safe);
    if (again.problem != orved::DrawingProblem::None || again.hasImages)
        __builtin_trap();
    return 0;
}
