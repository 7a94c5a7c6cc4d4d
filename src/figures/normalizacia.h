// The normalisation command: completes the second half once, with the offset of the small
// scroll bar, then ends automatic completion and figure generation.
#pragma once

#include "model/editor_state.h"

namespace orved {

void SpeedButtonNormalizaciaClick(Editor& ed);

}  // namespace orved
