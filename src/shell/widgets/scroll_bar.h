// A horizontal scroll bar whose position mirrors the editor state. A change by the user
// (mouse, keys, thumb dragging) is reported through positionChangedByUser; showing a
// position from the state reports nothing, so change handlers run only where the logic
// runs them.
#pragma once

#include <QScrollBar>

#include "model/editor_state.h"

namespace orved {

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    void setFromState(const ScrollBarState& state);
    void showPosition(int position);

signals:
    void positionChangedByUser(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_showing = false;
};

}  // namespace orved
