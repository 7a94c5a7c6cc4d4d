// Tracing-picture commands on the editor state.
#include "files/tracing/tracing_commands.h"

namespace orved {

// Before a picture loads, the figure tools, the 128 button and both mirror buttons are put back to
// their released state.
void TracingLoadPrepare(EditorState& s)
{
    s.SpeedButton128Down = false;
    s.FigureButtonDown = FigureButton::OffMade;
    s.FigureType = 0;
    s.SpeedButtonMirrGorDown = false;
    s.SpeedButtonmirrVertDown = false;
}

// After a load, the picture is made visible with its button down, the web button released and the
// path shown in the title.
void TracingLoadShow(Editor& ed, const std::string& fullPath)
{
    ed.ImageDrawVisible = true;
    ed.SpeedButtonPicVisibleDown = true;
    ed.SpeedButtonWebDown = false;
    ed.TitlePicture = " [" + fullPath + "] ";
    ed.FullReturn(1);
}

void SpeedButtonPicVisibleClick(Editor& ed)
{
    // Visibility simply follows the button's current state.
    ed.ImageDrawVisible = ed.SpeedButtonPicVisibleDown;
    ed.FullReturn(1);
}

}  // namespace orved
