// Path length, longest jump and the distinct positions of a picture.
#include "model/picture_stats.h"

#include <bitset>
#include <cmath>

namespace orved {

PictureStats measurePicture(const Points& x, const Points& y)
{
    PictureStats st;
    std::bitset<256 * 256> seen;
    for (int i = 0; i < kPointCount; ++i) {
        const int j = (i + 1) % kPointCount;
        const double d = std::hypot(double(x[j]) - x[i], double(y[j]) - y[i]);
        st.pathLength += d;
        if (d > st.longestJump) {
            st.longestJump = d;
            st.longestJumpFrom = i;
        }
        seen.set(size_t{x[i]} * 256 + y[i]);
    }
    st.distinctPositions = static_cast<int>(seen.count());
    return st;
}

}  // namespace orved
