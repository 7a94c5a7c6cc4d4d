// Tracing-picture commands on the editor state.
#include "files/tracing_commands.h"

namespace orved {

// Only the button fields are written here, not their click handlers, so the points and the undo
// snapshot stay as they were when the dialog is cancelled.
void tracingLoadPrepare(EditorState& s)
{
    s.SpeedButton128Down = false;
    switchFigureGenerationOff(s);
    s.SpeedButtonMirrGorDown = false;
    s.SpeedButtonmirrVertDown = false;
}

void tracingLoadShow(Editor& ed, const std::string& fullPath)
{
    // The visibility and its button are set together, so a later SpeedButtonPicVisibleClick, which
    // copies the button into the visibility, finds them agreeing.
    ed.ImageDrawVisible = true;
    ed.SpeedButtonPicVisibleDown = true;
    ed.SpeedButtonWebDown = false;
    // For the path /a/b.png the caption becomes " [/a/b.png] ".
    ed.TitlePicture = " [" + fullPath + "] ";
    ed.FullReturn(Redraw::Restore);
}

void SpeedButtonPicVisibleClick(Editor& ed)
{
    // The button's new state is copied, not toggled, so the picture can never drift out of step
    // with the button.
    ed.ImageDrawVisible = ed.SpeedButtonPicVisibleDown;
    ed.FullReturn(Redraw::Restore);
}

}  // namespace orved
