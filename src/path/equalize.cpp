// Even spacing through the resampling that frames and drawings go through: the drawn lines are
// cut into short steps, so that only their true corners, not the 256 vertices, are kept, and
// the joins become jumps, which take no points.
#include "path/equalize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "model/picture.h"
#include "model/undo.h"
#include "path/path_resample.h"

namespace orved {

namespace {

// Short against the corner scale of the resampling, so that a bend of the path reads as a
// corner only where it really turns.
constexpr double kStep = 0.25;

// A spreading is repeated on its own result until it settles: rounding to whole units moves
// points and so the corners found and the share of each piece, and the next pass starts from
// those points. Most pictures settle in two or three passes; some go round a cycle of a few
// pictures, which shows after twenty passes at most on every figure we tried.
constexpr int kPasses = 64;

double segmentLength(const Points& x, const Points& y, int i)
{
    const int j = (i + 1) % kPointCount;
    return std::hypot(double(x[j]) - x[i], double(y[j]) - y[i]);
}

// One spreading: the path with its joins as jumps, resampled to 256 points.
void spreadOnce(Points& x, Points& y)
{
    const std::vector<bool> join = joinSegments(x, y);
    std::vector<PathVertex> path;
    bool jumped = false;  // the segment just left was a join
    for (int i = 0; i < kPointCount; ++i) {
        const double ax = x[i], ay = y[i];
        const double bx = x[(i + 1) % kPointCount], by = y[(i + 1) % kPointCount];
        const double length = std::hypot(bx - ax, by - ay);
        if (length == 0)
            continue;  // a repeated point: the path does not move
        if (join[static_cast<size_t>(i)]) {
            path.push_back({ax, ay, jumped});
            jumped = true;
            continue;
        }
        const int steps = static_cast<int>(std::ceil(length / kStep));
        for (int k = 0; k < steps; ++k) {
            path.push_back({ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps, jumped});
            jumped = false;
        }
    }
    // The first step starts at point 1 (repeats of it move nothing), so it stays point 1.
    if (path.empty())
        return;  // every point in one place: nothing to spread
    if (jumped)
        path.front().jumpBefore = true;  // the way back to point 1 is a join
    resamplePath(path, x, y);
}

// Every point where it was, give or take the one unit of rounding to the grid.
bool withinRounding(const Picture& a, const Picture& b)
{
    for (int i = 0; i < kPointCount; ++i)
        if (std::abs(a.x[i] - b.x[i]) > 1 || std::abs(a.y[i] - b.y[i]) > 1)
            return false;
    return true;
}

}  // namespace

std::vector<bool> joinSegments(const Points& x, const Points& y)
{
    std::vector<double> length(kPointCount);
    std::vector<double> moving;
    for (int i = 0; i < kPointCount; ++i) {
        length[static_cast<size_t>(i)] = segmentLength(x, y, i);
        if (length[static_cast<size_t>(i)] > 0)
            moving.push_back(length[static_cast<size_t>(i)]);
    }
    std::vector<bool> join(kPointCount, false);
    if (moving.empty())
        return join;
    std::nth_element(moving.begin(), moving.begin() + static_cast<long>(moving.size() / 2), moving.end());
    const double limit = kJoinSteps * moving[moving.size() / 2];
    auto longAt = [&](size_t i) { return length[i] > limit; };
    // The nearest segment of non-zero length before (step -1) or after (+1) segment i.
    auto neighbour = [&](size_t i, int step) {
        for (int k = 1; k < kPointCount; ++k) {
            const auto j = static_cast<size_t>((static_cast<int>(i) + step * k + kPointCount) % kPointCount);
            if (length[j] > 0)
                return j;
        }
        return i;
    };
    for (size_t i = 0; i < kPointCount; ++i) {
        if (!longAt(i))
            continue;
        const size_t before = neighbour(i, -1), after = neighbour(i, 1);
        join[i] = before != i && after != i && !longAt(before) && !longAt(after);
    }
    return join;
}

void equalizePoints(Points& x, Points& y)
{
    std::vector<Picture> seen;
    Picture p{x, y};
    for (int pass = 0; pass < kPasses; ++pass) {
        Picture next = p;
        spreadOnce(next.x, next.y);
        if (withinRounding(p, next))
            break;  // already even: one more pass would only shuffle the rounding
        seen.push_back(p);
        const auto again = std::find(seen.begin(), seen.end(), next);
        if (again != seen.end()) {
            // The passes go round in a cycle (a corner found on one pass and not on the
            // next): its first picture in a fixed order, which leads round the same cycle
            // and so is its own answer.
            p = *std::min_element(again, seen.end(), [](const Picture& a, const Picture& b) {
                return std::tie(a.x, a.y) < std::tie(b.x, b.y);
            });
            break;
        }
        p = next;
    }
    x = p.x;
    y = p.y;
}

void equalizePicture(Editor& ed)
{
    Points x = ed.PointX, y = ed.PointY;
    equalizePoints(x, y);
    replacePicture(ed, x, y);
}

}  // namespace orved
