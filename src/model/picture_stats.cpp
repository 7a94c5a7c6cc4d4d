// Path length, longest jump and the distinct positions of a picture.
#include "model/picture_stats.h"

#include <bitset>
#include <utility>

namespace orved {

PictureStats measurePicture(const Points& x, const Points& y)
{
    PictureStats st;
    const PathSteps steps = measureClosedPath(kPointCount, [&](size_t i) { return std::pair{x[i], y[i]}; });
    st.pathLength = steps.length;
    st.longestJump = steps.longest;
    st.longestJumpFrom = steps.longestFrom;
    std::bitset<256 * 256> seen;
    for (int i = 0; i < kPointCount; ++i)
        seen.set(size_t{x[i]} * 256 + y[i]);
    st.distinctPositions = static_cast<int>(seen.count());
    return st;
}

}  // namespace orved
