// Image-backed surface with the editor's mouse event order.
#include "shell/widgets/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

namespace orved {

namespace {

std::optional<Qt::MouseButton> toButton(Qt::MouseButton b)
{
    if (b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton)
        return b;
    return std::nullopt;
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

void PaintBox::setSurfaceCursor(std::optional<Qt::CursorShape> shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    if (shape)
        setCursor(*shape);
    else
        unsetCursor();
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
