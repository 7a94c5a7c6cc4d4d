// Side of the drawing surface in pixels, every coordinate twice enlarged: the display draws
// on it and the tracing picture is stretched to it.
#pragma once

namespace orved {

inline constexpr int kSurfaceSize = 512;

}  // namespace orved
