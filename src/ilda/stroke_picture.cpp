// Fitting strokes into the picture and turning them into the lit path of a frame.
#include "ilda/stroke_picture.h"

#include <algorithm>
#include <limits>

#include "ilda/ilda_resample.h"

namespace orved {

namespace {

constexpr double kPictureMax = kPointCount - 1;

bool samePlace(const PathVertex& a, const PathVertex& b)
{
    return a.x == b.x && a.y == b.y;
}

// A stroke that draws anything: at least two different places.
bool hasLength(const Stroke& s)
{
    return std::any_of(s.points.begin(), s.points.end(), [&](const StrokePoint& p) { return !(p == s.points[0]); });
}

}  // namespace

StrokeFit FitStrokes(Strokes& strokes, int margin)
{
    margin = std::clamp(margin, 0, kMaxMargin);
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    for (const Stroke& s : strokes)
        for (const StrokePoint& p : s.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    StrokeFit fit;
    if (left > right)
        return fit;
    const double side = std::max(right - left, bottom - top);
    const double room = kPictureMax - 2.0 * margin;
    fit.scale = side > 0 ? room / side : 1.0;
    fit.dx = kPictureMax / 2 - (left + right) / 2 * fit.scale;
    fit.dy = kPictureMax / 2 - (top + bottom) / 2 * fit.scale;
    for (Stroke& s : strokes)
        for (StrokePoint& p : s.points) {
            p.x = p.x * fit.scale + fit.dx;
            p.y = p.y * fit.scale + fit.dy;
        }
    return fit;
}

bool StrokesToPicture(const Strokes& strokes, Points& x, Points& y)
{
    size_t vertices = 0;
    for (const Stroke& s : strokes)
        vertices += s.points.size() + 1;
    std::vector<PathVertex> path;
    path.reserve(vertices);
    for (const Stroke& s : strokes) {
        if (!hasLength(s))
            continue;
        bool jump = true;
        auto add = [&](const StrokePoint& p) {
            const PathVertex v{p.x, p.y, jump};
            jump = false;
            // A stroke that starts where the last one ended goes on without a jump.
            if (path.empty() || !samePlace(path.back(), v))
                path.push_back(v);
        };
        for (const StrokePoint& p : s.points)
            add(p);
        if (s.closed)
            add(s.points.front());
    }
    if (path.empty())
        return false;
    // A drawing that ends where it began closes without a jump.
    while (path.size() > 1 && samePlace(path.back(), path.front())) {
        path.front().jumpBefore = path.back().jumpBefore;
        path.pop_back();
    }
    ResamplePath(path, x, y);
    return true;
}

}  // namespace orved
