// What the figure buttons, the second-half buttons and the parameter scroll bars do. A
// position set from code runs the bar's change handler at once, so presets and the size
// lock regenerate figures inside one another.
#pragma once

#include "model/editor_state.h"

namespace orved {

enum class ScrollBarId { GorzFigura, VertFigura, Option, Mode, SizeIn, Half128 };

ScrollBarState& scrollBar(EditorState& s, ScrollBarId id);

// Clamps the position to the bar's range; when that changes the position, assigns it and
// runs the bar's change handler before returning true. An unchanged position runs nothing.
bool setScrollBarPosition(Editor& ed, ScrollBarId id, int position);

// Change handlers: the value label, the size lock, then the figure again.
void ScrollBarGorzFiguraChange(Editor& ed);
void ScrollBarVertFiguraChange(Editor& ed);
void ScrollBarOptionChange(Editor& ed);
void ScrollBarModeChange(Editor& ed);
void ScrollBarSizeInChange(Editor& ed);

// Clicks of the figure buttons: the button down, presets, figure type, figure.
void SpeedButtonOffMadeClick(Editor& ed);
void SpeedButtonCucleClick(Editor& ed);
void SpeedButtonTreugClick(Editor& ed);
void SpeedButtonLinesClick(Editor& ed);
void SpeedButtonLinesVertClick(Editor& ed);
void SpeedButtonPointsClick(Editor& ed);
void SpeedButtonStarsClick(Editor& ed);

// Clicks of the second-half toggles (the button has already toggled).
void SpeedButton128Click(Editor& ed);
void SpeedButtonMirrGorClick(Editor& ed);
void SpeedButtonmirrVertClick(Editor& ed);

}  // namespace orved
