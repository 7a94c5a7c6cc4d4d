// Scroll bar that reports only the user's changes.
#include "shell/widgets/scroll_bar.h"

namespace orved {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_showing)
            emit positionChangedByUser(value);
    });
}

void ScrollBar::setFromState(const ScrollBarState& state)
{
    m_showing = true;
    setRange(state.Min, state.Max);
    setSingleStep(state.SmallChange);
    setPageStep(state.LargeChange);
    setValue(state.Position);
    m_showing = false;
}

void ScrollBar::showPosition(int position)
{
    if (value() == position)
        return;
    m_showing = true;
    setValue(position);
    m_showing = false;
}

}  // namespace orved
