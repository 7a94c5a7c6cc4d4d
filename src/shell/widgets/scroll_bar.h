// A horizontal scroll bar whose position mirrors the editor state. A change by the user
// (mouse, keys, thumb dragging) is reported through positionChangedByUser; showing a
// position from the state reports nothing, so change handlers run only where the logic
// runs them.
#pragma once

#include <QScrollBar>

namespace orved {

// Range, position and steps, in the order the editor's bar states list them.
struct ScrollBarRange {
    int min = 0;
    int max = 100;
    int position = 0;
    int smallChange = 1;
    int largeChange = 1;
};

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    void setFromState(const ScrollBarRange& state);
    void showPosition(int position);

signals:
    void positionChangedByUser(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_showing = false;
};

}  // namespace orved
