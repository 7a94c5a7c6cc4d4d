// Image-backed surface with the editor's mouse event order.
#include "shell/widgets/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

namespace orved {

namespace {

std::optional<MouseButton> toButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// Positions outside the widget (while the mouse is grabbed) may be negative; floor keeps
// -0.5 at pixel -1.
QPoint pixel(const QMouseEvent* e)
{
    const QPointF p = e->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

void PaintBox::setSurfaceCursor(Cursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    switch (cursor) {
    case Cursor::crDefault:
        unsetCursor();
        break;
    case Cursor::crDrag:
        setCursor(Qt::DragMoveCursor);
        break;
    case Cursor::crArrow:
        setCursor(Qt::ArrowCursor);
        break;
    case Cursor::crSizeAll:
        setCursor(Qt::SizeAllCursor);
        break;
    }
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_source)
        p.drawImage(event->rect().topLeft(), *m_source, event->rect());
    else
        p.fillRect(event->rect(), palette().window());
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    if (auto b = toButton(event->button())) {
        const QPoint p = pixel(event);
        emit mouseDown(*b, p.x(), p.y());
    }
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = pixel(event);
    emit mouseMove(p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (auto b = toButton(event->button())) {
        const QPoint p = pixel(event);
        emit mouseUp(*b, p.x(), p.y());
    }
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt replaces the second press by this event; the editor wants the double-click
    // followed by the press it stands for.
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    if (auto b = toButton(event->button())) {
        const QPoint p = pixel(event);
        emit mouseDown(*b, p.x(), p.y());
    }
}

}  // namespace orved
