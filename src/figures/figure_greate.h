// Figure dispatch: the one entry point of every figure control. Takes the undo snapshot,
// runs the generator of the selected figure, completes the second half and redraws.
#pragma once

#include "model/editor_state.h"

namespace orved {

// With no figure selected only the snapshot is taken and the status label cleared.
void FigureGreate(Editor& ed);

}  // namespace orved
