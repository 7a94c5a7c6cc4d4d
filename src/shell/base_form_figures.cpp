// Figure buttons, parameter scroll bars and the second-half buttons.
#include "figures/figure_controls.h"
#include "figures/normalizacia.h"
#include "shell/base_form.h"
#include "shell/widgets/speed_button.h"

namespace orved {

// The seven figure buttons each hand over to the function of the same name; syncControls then
// shows m_ed.FigureButtonDown, which leaves at most one of them down.
void TBaseForm::SpeedButtonOffMadeClick()
{
    orved::SpeedButtonOffMadeClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonCucleClick()
{
    orved::SpeedButtonCucleClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonTreugClick()
{
    orved::SpeedButtonTreugClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonLinesClick()
{
    orved::SpeedButtonLinesClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonLinesVertClick()
{
    orved::SpeedButtonLinesVertClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonPointsClick()
{
    orved::SpeedButtonPointsClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonStarsClick()
{
    orved::SpeedButtonStarsClick(m_ed);
    syncControls();
}

// The toggles have already changed state when their click arrives.
void TBaseForm::SpeedButton128Click()
{
    // Copied before the call, so m_ed already holds the new state when the call runs; syncControls
    // then shows whatever the flag ends as.
    m_ed.SpeedButton128Down = SpeedButton128->isButtonDown();
    orved::SpeedButton128Click(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonMirrGorClick()
{
    m_ed.SpeedButtonMirrGorDown = SpeedButtonMirrGor->isButtonDown();
    orved::SpeedButtonMirrGorClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonmirrVertClick()
{
    m_ed.SpeedButtonmirrVertDown = SpeedButtonmirrVert->isButtonDown();
    orved::SpeedButtonmirrVertClick(m_ed);
    syncControls();
}

// Acts on m_ed only; the sync shows whatever the call changed.
void TBaseForm::SpeedButtonNormalizaciaClick()
{
    orved::SpeedButtonNormalizaciaClick(m_ed);
    syncControls();
}

// Every step of a dragged thumb arrives here, so the figure follows it live.
void TBaseForm::ScrollBarGorzFiguraChange(int position)
{
    // The id selects which parameter of m_ed takes the position; syncControls then shows the
    // position that m_ed keeps, not the raw value from the thumb.
    setScrollBarPosition(m_ed, ScrollBarId::GorzFigura, position);
    syncControls();
}

void TBaseForm::ScrollBarVertFiguraChange(int position)
{
    setScrollBarPosition(m_ed, ScrollBarId::VertFigura, position);
    syncControls();
}

void TBaseForm::ScrollBarOptionChange(int position)
{
    setScrollBarPosition(m_ed, ScrollBarId::Option, position);
    syncControls();
}

void TBaseForm::ScrollBarModeChange(int position)
{
    setScrollBarPosition(m_ed, ScrollBarId::Mode, position);
    syncControls();
}

void TBaseForm::ScrollBarSizeInChange(int position)
{
    setScrollBarPosition(m_ed, ScrollBarId::SizeIn, position);
    syncControls();
}

}  // namespace orved
