// A picture outside the editor's own arrays: what files, tools and tests pass around when
// there is no editor state to hold the points.
#pragma once

#include "model/editor_state.h"

namespace orved {

struct Picture {
    Points x{};
    Points y{};
    bool operator==(const Picture&) const = default;
};

}  // namespace orved
