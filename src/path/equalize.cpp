// Even spacing through the resampling that frames and drawings go through: the drawn lines are
// cut into short steps, so that only their true corners, not the 256 vertices, are kept, and
// the joins become jumps, which take no points.
#include "path/equalize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/undo.h"
#include "path/path_resample.h"

namespace orved {

namespace {

// Short against the corner scale of the resampling, so that a bend of the path reads as a
// corner only where it really turns.
constexpr double kStep = 0.25;

// A spreading is repeated on its own result until it settles: rounding to whole units can
// move a point by one unit and shift a corner, and the next pass starts from those points.
constexpr int kPasses = 8;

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
bool withinRounding(const Points& ax, const Points& ay, const Points& bx, const Points& by)
{
    for (int i = 0; i < kPointCount; ++i)
        if (std::abs(ax[i] - bx[i]) > 1 || std::abs(ay[i] - by[i]) > 1)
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
    for (int pass = 0; pass < kPasses; ++pass) {
        Points nx = x, ny = y;
        spreadOnce(nx, ny);
        if (withinRounding(x, y, nx, ny))
            return;  // already even: one more pass would only shuffle the rounding
        x = nx;
        y = ny;
    }
}

void equalizePicture(Editor& ed)
{
    Points x = ed.PointX, y = ed.PointY;
    equalizePoints(x, y);
    replacePicture(ed, x, y);
}

}  // namespace orved
