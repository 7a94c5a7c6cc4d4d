// Even spacing: the 256 points shared out evenly along the lines they draw, its corners, its
// first point and the ends of its joins kept where they are. Useful after points were dragged
// by hand.
#pragma once

#include <vector>

#include "model/editor_state.h"

namespace orved {

// How many times the picture's typical step a lone segment must be to count as a join.
inline constexpr double kJoinSteps = 4.0;

// Which segments (segment i runs from point i to point i+1, the last back to point 0) are
// joins: the moves between the strokes of a drawing that the import left without points.
// A join is longer than kJoinSteps times the median of the picture's steps of non-zero length,
// and the nearest segments of non-zero length before and after it are not: a run of long
// segments is a line whose points were moved away (dragged, bunched), to be spread again.
std::vector<bool> joinSegments(const Points& x, const Points& y);

// The points redistributed along their own closed path (point 256 back to point 1
// included): corners and the ends of joins stay points, the others lie evenly between them
// on the drawn lines, none on a join. The spreading is repeated until a picture is even (a
// spreading would move no point by more than the rounding to whole units), or, when the
// passes go round a cycle, to the cycle's first picture in a fixed order; either is its own
// result, so a second run changes nothing.
void equalizePoints(Points& x, Points& y);

// The edit of the even-spacing button: snapshot, redistribution, figure generation and the
// second-half completion off (they would redraw over it), redraw.
void equalizePicture(Editor& ed);

}  // namespace orved
