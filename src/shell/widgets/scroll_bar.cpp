// Scroll bar that reports only the user's changes.
#include "shell/widgets/scroll_bar.h"

#include <QKeyEvent>

namespace orved {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_showing)
            emit positionChangedByUser(value);
    });
}

void ScrollBar::setFromState(const ScrollBarRange& state)
{
    m_showing = true;
    setRange(state.min, state.max);
    setSingleStep(state.smallChange);
    setPageStep(state.largeChange);
    setValue(state.position);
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

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bar inverts its controls for the mouse wheel, which also turns the left
    // and right arrow keys around; a horizontal bar here moves the way the arrow points.
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
    }
}

}  // namespace orved
