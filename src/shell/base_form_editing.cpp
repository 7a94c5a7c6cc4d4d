// Mouse editing on the drawing surface, and point insertion and deletion.
#include "editing/area_mode.h"
#include "editing/insert_delete.h"
#include "editing/surface_mouse.h"
#include "shell/base_form.h"

namespace orved {

// Each handler here hands the event to the orved function of the same name, which works on the
// editor state m_ed; syncControls then copies that state back into the controls and the cursor.
void TBaseForm::PaintBoxDrawMouseDown(MouseButton button, int x, int y)
{
    orved::PaintBoxDrawMouseDown(m_ed, button, x, y);
    syncControls();
}

void TBaseForm::PaintBoxDrawMouseMove(int x, int y)
{
    orved::PaintBoxDrawMouseMove(m_ed, x, y);
    syncControls();
}

// The button and the position of the release are not passed on; the release works from the state
// that the press and the moves left in m_ed.
void TBaseForm::PaintBoxDrawMouseUp(MouseButton, int, int)
{
    orved::PaintBoxDrawMouseUp(m_ed);
    syncControls();
}

void TBaseForm::PaintBoxDrawDblClick()
{
    orved::PaintBoxDrawDblClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonInsertPointClick()
{
    orved::SpeedButtonInsertPointClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonDeletePointClick()
{
    orved::SpeedButtonDeletePointClick(m_ed);
    syncControls();
}

}  // namespace orved
