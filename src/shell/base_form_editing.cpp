// Mouse editing on the drawing surface, and point insertion and deletion.
#include "shell/base_form.h"

namespace orved {

void TBaseForm::PaintBoxDrawMouseDown(MouseButton, int, int) {}

void TBaseForm::PaintBoxDrawMouseMove(int, int) {}

void TBaseForm::PaintBoxDrawMouseUp(MouseButton, int, int) {}

void TBaseForm::PaintBoxDrawDblClick() {}

void TBaseForm::SpeedButtonInsertPointClick() {}

void TBaseForm::SpeedButtonDeletePointClick() {}

}  // namespace orved
