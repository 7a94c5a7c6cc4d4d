// Figure buttons, second-half buttons and parameter scroll bars.
#include "figures/figure_controls.h"

#include <algorithm>
#include <string>

#include "figures/figure_greate.h"
#include "model/undo.h"

namespace orved {

// Maps an id to the bar it names; Half128, like any value outside the enumerators, reaches the
// final return, so a reference to some bar is always returned.
ScrollBarState& scrollBar(EditorState& s, ScrollBarId id)
{
    switch (id) {
        case ScrollBarId::GorzFigura:
            return s.ScrollBarGorzFigura;
        case ScrollBarId::VertFigura:
            return s.ScrollBarVertFigura;
        case ScrollBarId::Option:
            return s.ScrollBarOption;
        case ScrollBarId::Mode:
            return s.ScrollBarMode;
        case ScrollBarId::SizeIn:
            return s.ScrollBarSizeIn;
        case ScrollBarId::Half128:
            break;
    }
    return s.ScrollBarHalf128;
}

bool setScrollBarPosition(Editor& ed, ScrollBarId id, int position)
{
    ScrollBarState& bar = scrollBar(ed, id);
    // bar.Min must not exceed bar.Max, as std::clamp requires. The comparison uses the clamped
    // value, so a request that clamps to the current position runs nothing: a bar sitting at a Max
    // of 12 and asked for 40 stays quiet.
    const int clamped = std::clamp(position, bar.Min, bar.Max);
    if (clamped == bar.Position)
        return false;
    // Stored before the handler runs, because every handler reads the position back from the
    // state.
    bar.Position = clamped;
    switch (id) {
        case ScrollBarId::GorzFigura:
            ScrollBarGorzFiguraChange(ed);
            break;
        case ScrollBarId::VertFigura:
            ScrollBarVertFiguraChange(ed);
            break;
        case ScrollBarId::Option:
            ScrollBarOptionChange(ed);
            break;
        case ScrollBarId::Mode:
            ScrollBarModeChange(ed);
            break;
        case ScrollBarId::SizeIn:
            ScrollBarSizeInChange(ed);
            break;
        case ScrollBarId::Half128:  // read only by the normalisation
            break;
    }
    return true;
}

void ScrollBarGorzFiguraChange(Editor& ed)
{
    const int position = ed.ScrollBarGorzFigura.Position;
    ed.LabelSizeX = std::to_string(position);
    // The lock makes the vertical bar follow. Its handler then asks for the same value on this
    // bar, which is unchanged when both bars share a range, so the recursion ends there. By then
    // the inner handler has already generated the figure once.
    if (ed.CheckBoxSizeTogezeChecked)
        setScrollBarPosition(ed, ScrollBarId::VertFigura, position);
    FigureGreate(ed);
}

void ScrollBarVertFiguraChange(Editor& ed)
{
    const int position = ed.ScrollBarVertFigura.Position;
    ed.LabelSizeY = std::to_string(position);
    if (ed.CheckBoxSizeTogezeChecked)
        setScrollBarPosition(ed, ScrollBarId::GorzFigura, position);
    FigureGreate(ed);
}

void ScrollBarOptionChange(Editor& ed)
{
    ed.LabelOption = std::to_string(ed.ScrollBarOption.Position);
    FigureGreate(ed);
}

void ScrollBarModeChange(Editor& ed)
{
    ed.LabelMode = std::to_string(ed.ScrollBarMode.Position);
    FigureGreate(ed);
}

void ScrollBarSizeInChange(Editor& ed)
{
    ed.LabelSizeIn = std::to_string(ed.ScrollBarSizeIn.Position);
    FigureGreate(ed);
}

void SpeedButtonOffMadeClick(Editor& ed)
{
    switchFigureGenerationOff(ed);
}

// The button goes down first; each preset that moves its bar then regenerates the figure
// selected before the click.
void SpeedButtonCucleClick(Editor& ed)
{
    ed.FigureButtonDown = FigureButton::Cucle;
    setScrollBarPosition(ed, ScrollBarId::Option, 1);
    setScrollBarPosition(ed, ScrollBarId::Mode, 1);
    // The type is set only after the presets, so only this last FigureGreate draws the circle;
    // each preset that moved its bar also took an undo snapshot.
    ed.FigureType = FigureKind::Circle;
    FigureGreate(ed);
}

void SpeedButtonTreugClick(Editor& ed)
{
    ed.FigureButtonDown = FigureButton::Treug;
    // With option 1 the corner angles start at 0 and, for mode 4, step by 360 / 4 = 90 degrees.
    setScrollBarPosition(ed, ScrollBarId::Mode, 4);
    setScrollBarPosition(ed, ScrollBarId::Option, 1);
    ToUndo(ed);
    ed.FigureType = FigureKind::Polygon;
    FigureGreate(ed);
}

void SpeedButtonLinesClick(Editor& ed)
{
    ed.FigureButtonDown = FigureButton::Lines;
    // GreateLines puts the line at Y = 243.
    setScrollBarPosition(ed, ScrollBarId::Option, 243);
    ed.FigureType = FigureKind::HLine;
    FigureGreate(ed);
}

void SpeedButtonLinesVertClick(Editor& ed)
{
    ed.FigureButtonDown = FigureButton::LinesVert;
    setScrollBarPosition(ed, ScrollBarId::Option, 12);
    ed.FigureType = FigureKind::VLine;
    FigureGreate(ed);
}

void SpeedButtonPointsClick(Editor& ed)
{
    // No preset: the centre figure reads none of the bars.
    ed.FigureButtonDown = FigureButton::Centre;
    ed.FigureType = FigureKind::Centre;
    FigureGreate(ed);
}

void SpeedButtonStarsClick(Editor& ed)
{
    ed.FigureButtonDown = FigureButton::Stars;
    ed.FigureType = FigureKind::Star;
    FigureGreate(ed);
}

void SpeedButton128Click(Editor& ed)
{
    // FigureGreate redraws only when a figure is selected; this extra redraw shows the toggled
    // button even with none, when the points stay unchanged.
    FigureGreate(ed);
    ed.FullReturn(Redraw::Restore);
}

void SpeedButtonMirrGorClick(Editor& ed)
{
    // With no figure selected this only takes a snapshot; the mirrored half appears at the next
    // completion.
    FigureGreate(ed);
}

void SpeedButtonmirrVertClick(Editor& ed)
{
    FigureGreate(ed);
}

}  // namespace orved
