// A speed button: flat or raised, with a glyph or a caption, and an optional group number.
// Buttons of one group (same parent, same number) behave like radio buttons; a group may allow
// all buttons up, so a lone button in it toggles. Setting the state from code runs no click.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace orved {

class SpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setFlat(bool flat);
    bool isFlat() const { return m_flat; }
    void setGlyph(const QPixmap& glyph);
    void setGlyphMargin(int margin) { m_margin = margin; }
    // Group 0 is a plain push button; any other number makes the button stay down.
    void setGroupIndex(int group);
    int groupIndex() const { return m_group; }
    void setAllowAllUp(bool allow) { m_allowAllUp = allow; }
    bool allowAllUp() const { return m_allowAllUp; }

    bool isButtonDown() const { return isChecked(); }
    // Puts the button down or up without running its click handler; putting it down puts
    // the other buttons of its group up.
    void setButtonDown(bool down);

    QSize sizeHint() const override { return {23, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void raiseOthersInGroup();

    bool m_flat = false;
    bool m_hover = false;
    bool m_allowAllUp = false;
    int m_group = 0;
    int m_margin = -1;  // -1: glyph centred
    QPixmap m_glyph;
};

}  // namespace orved
