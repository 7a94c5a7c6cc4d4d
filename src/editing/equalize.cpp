// Even spacing through the resampling that frames and drawings go through: the path is cut
// into short steps, so that only its true corners, not its 256 vertices, are kept.
#include "editing/equalize.h"

#include <cmath>

#include "files/undo.h"
#include "path/path_resample.h"

namespace orved {

namespace {

// Short against the corner scale of the resampling, so that a bend of the path reads as a
// corner only where it really turns.
constexpr double kStep = 0.25;

}  // namespace

void equalizePoints(Points& x, Points& y)
{
    std::vector<PathVertex> path;
    for (int i = 0; i < kPointCount; ++i) {
        const double ax = x[i], ay = y[i];
        const double bx = x[(i + 1) % kPointCount], by = y[(i + 1) % kPointCount];
        const double length = std::hypot(bx - ax, by - ay);
        if (length == 0)
            continue;  // a repeated point: the path does not move
        const int steps = static_cast<int>(std::ceil(length / kStep));
        for (int k = 0; k < steps; ++k)
            path.push_back({ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps, false});
    }
    // The first step starts at point 1 (repeats of it move nothing), so it stays point 1.
    if (path.empty())
        return;  // every point in one place: nothing to spread
    resamplePath(path, x, y);
}

void equalizePicture(Editor& ed)
{
    Points x = ed.PointX, y = ed.PointY;
    equalizePoints(x, y);
    replacePicture(ed, x, y);
}

}  // namespace orved
