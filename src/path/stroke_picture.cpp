// Fitting strokes into the picture and turning them into the strokes of its loop.
#include "path/stroke_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orved {

namespace {

constexpr double kPictureMax = kPointCount - 1;

// Where a drawing's point stands in the loop: on steps of 1/256 picture unit, the finest a
// laser's 16-bit coordinates show, within their range (Y counted upwards, as a laser counts
// it). On these steps a stroke that starts where the one before ended, up to the rounding of
// curves and transforms, goes on from it without a jump, and the picture is the one the
// drawing's laser frame would make.
StrokePoint loopPlace(const StrokePoint& p)
{
    auto step = [](double v) { return std::clamp(std::lround(v), -32768L, 32767L); };
    return {(step(256 * p.x - 32640) + 32640) / 256.0, (32640 - step(32640 - 256 * p.y)) / 256.0};
}

// A stroke that draws anything: at least two different places.
bool hasLength(const Stroke& s)
{
    return std::any_of(s.points.begin(), s.points.end(), [&](const StrokePoint& p) { return !(p == s.points[0]); });
}

}  // namespace

StrokeBounds strokeBounds(const Strokes& strokes)
{
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    for (const Stroke& s : strokes)
        for (const StrokePoint& p : s.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    if (left > right)
        return {};
    return {left, top, right, bottom};
}

StrokeFit fitStrokes(Strokes& strokes, int margin)
{
    margin = std::clamp(margin, 0, kMaxMargin);
    const auto [left, top, right, bottom] = strokeBounds(strokes);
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

bool strokesToPicture(const Strokes& strokes, Points& x, Points& y, ChangeReport* report)
{
    size_t vertices = 0;
    for (const Stroke& s : strokes)
        vertices += s.points.size() + 1;
    LitStrokes loop;
    loop.points.reserve(vertices);
    for (const Stroke& s : strokes) {
        if (!hasLength(s))
            continue;
        // The beam moves dark to the stroke's start, unless it stands there already, then
        // draws it (back to its start when it is closed).
        const StrokePoint start = loopPlace(s.points.front());
        if (loop.points.empty() || !(loop.points.back() == start))
            loop.strokeStarts.push_back(loop.points.size());
        for (const StrokePoint& p : s.points)
            loop.points.push_back(loopPlace(p));
        if (s.closed)
            loop.points.push_back(start);
    }
    return litStrokesToPicture(std::move(loop), false, x, y, report);
}

}  // namespace orved
