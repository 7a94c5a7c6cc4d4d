// Speed button drawing and group behaviour.
#include "shell/widgets/speed_button.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace orved {

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    // No focus, so clicking the button leaves the keyboard focus where it was. WA_Hover delivers
    // the enter and leave events that drive the flat button's hover frame.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::setFlat(bool flat)
{
    m_flat = flat;
    update();
}

void SpeedButton::setGlyph(const QPixmap& glyph)
{
    m_glyph = glyph;
    update();
}

void SpeedButton::setGroupIndex(int group)
{
    m_group = group;
    // Only a nonzero group makes the button checkable, and QAbstractButton calls nextCheckState on
    // a click only for a checkable button.
    setCheckable(group != 0);
}

void SpeedButton::setButtonDown(bool down)
{
    // Ignored in group 0 and when the button already has the requested state. setChecked emits no
    // clicked signal, so no click handler runs.
    if (m_group == 0 || isChecked() == down)
        return;
    setChecked(down);
    if (down)
        raiseOthersInGroup();
    update();
}

void SpeedButton::nextCheckState()
{
    // Runs on a user click before the clicked signal: a down button of an exclusive group
    // stays down, a button that may be up toggles.
    if (isChecked()) {
        if (m_allowAllUp)
            setChecked(false);
    } else {
        setChecked(true);
        raiseOthersInGroup();
    }
}

void SpeedButton::raiseOthersInGroup()
{
    if (!parentWidget())
        return;
    // A group is made of the direct children of the same parent that carry the same number; a
    // button with no parent has no group mates.
    const auto siblings = parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly);
    for (SpeedButton* other : siblings) {
        if (other != this && other->m_group == m_group && other->isChecked()) {
            other->setChecked(false);
            other->update();
        }
    }
}

void SpeedButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown() || isChecked();
    // A flat button shows its frame only while pressed, checked, or hovered while enabled; a
    // non-flat one always shows it.
    const bool showFrame = !m_flat || sunken || (m_hover && isEnabled());
    if (showFrame) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        if (isChecked())
            opt.state |= QStyle::State_On;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);
        if (isChecked() && !isDown()) {
            // A button that stays down shows the classic checkered face.
            p.fillRect(rect().adjusted(2, 2, -2, -2), QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
        }
    }
    // Pressed or checked, the glyph and the caption move one pixel down and right.
    const int shift = sunken ? 1 : 0;
    if (!m_glyph.isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pm = QIcon(m_glyph).pixmap(m_glyph.size(), mode);
        // A margin of 0 or more places the glyph that far from the left edge; otherwise it is
        // centred, e.g. a 16-pixel glyph in a 23-pixel-wide button starts at x = 3.
        const int x = m_margin >= 0 ? m_margin : (width() - pm.width()) / 2;
        const int y = (height() - pm.height()) / 2;
        p.drawPixmap(x + shift, y + shift, pm);
    }
    if (!text().isEmpty()) {
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
    }
}

}  // namespace orved
