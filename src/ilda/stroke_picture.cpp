// Fitting strokes into the picture and turning them into the lit path of a frame.
#include "ilda/stroke_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ilda/ilda_frame_picture.h"

namespace orved {

namespace {

constexpr double kPictureMax = kPointCount - 1;

// A point of the frame at a picture position; ILDA's steps are 1/256 of a picture unit.
IldaPoint framePoint(const StrokePoint& p, bool lit)
{
    auto ilda = [](double v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); };
    IldaPoint q;
    q.x = ilda(256 * p.x - 32640);
    q.y = ilda(32640 - 256 * p.y);
    q.blanked = !lit;
    q.colour = {0, 255, 0};
    return q;
}

// A stroke that draws anything: at least two different places.
bool hasLength(const Stroke& s)
{
    return std::any_of(s.points.begin(), s.points.end(), [&](const StrokePoint& p) { return !(p == s.points[0]); });
}

}  // namespace

StrokeFit fitStrokes(Strokes& strokes, int margin)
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

bool strokesToPicture(const Strokes& strokes, Points& x, Points& y, IldaImportReport* report)
{
    size_t vertices = 0;
    for (const Stroke& s : strokes)
        vertices += s.points.size() + 2;
    std::vector<IldaPoint> frame;
    frame.reserve(vertices);
    for (const Stroke& s : strokes) {
        if (!hasLength(s))
            continue;
        // The beam moves dark to the stroke's start, then draws it (back to its start when
        // it is closed).
        frame.push_back(framePoint(s.points.front(), false));
        for (const StrokePoint& p : s.points)
            frame.push_back(framePoint(p, true));
        if (s.closed)
            frame.push_back(framePoint(s.points.front(), true));
    }
    if (frame.empty())
        return false;
    return ildaFrameToPicture(frame, x, y, {}, report);
}

}  // namespace orved
