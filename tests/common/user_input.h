// Driving controls of the main window as a user would in widget tests.
#pragma once

#include "shell/widgets/scroll_bar.h"

namespace orved::testing {

// Steps a bar to the target the way the track and the arrows do, each step one change.
inline void moveAsUser(ScrollBar* bar, int target)
{
    while (bar->value() + bar->pageStep() <= target)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    while (bar->value() - bar->pageStep() >= target)
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    while (bar->value() < target)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    while (bar->value() > target)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

}  // namespace orved::testing
