// The About box's stand-in widgets, each painting itself.
#include "shell/widgets/about_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace orved {

// Plain text format shows the caption literally, without markup; mouse tracking makes
// mouseMoveEvent fire with no button held, so mouseMoved is emitted on every pointer move over the
// label.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setTextColor(Qt::black);
}

void LinkLabel::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor LinkLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}

void LinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called; this only records whether the press was a left one, which
    // mouseReleaseEvent needs before it can report a click.
    m_pressed = event->button() == Qt::LeftButton;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and release over the label.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared on every release, so a later release with no press before it cannot count as a
    // click.
    m_pressed = false;
    if (click)
        emit clicked();
}

// Band i spans x from i*w/256 to (i+1)*w/256, so integer division spreads any remainder over the
// bands: at width 100, band 0 runs from 0 to 0 and is empty. Red and blue fall from 255 to 0 while
// green stays 255, giving white at i = 0 and (0, 255, 0) at i = 255.
void GradientFill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    for (int i = 0; i < 256; ++i) {
        const int x0 = i * w / 256;
        const int x1 = (i + 1) * w / 256;
        p.fillRect(x0, 0, x1 - x0, height(), QColor(255 - i, 255, 255 - i));
    }
}

RaisedLabel::RaisedLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(19);
    f.setStyleStrategy(QFont::NoAntialias);
    setFont(f);
}

// The text is drawn three times inside a rect shrunk by one pixel so the offset copies stay
// inside: white one pixel up-left, black one pixel down-right, then grey on top, which covers the
// middle of both.
void RaisedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -1, -1);
    const auto flags = Qt::AlignLeft | Qt::AlignTop;
    p.setPen(QColor::fromRgb(0xFFFFFF));
    p.drawText(r.translated(-1, -1), flags, m_text);
    p.setPen(QColor::fromRgb(0x000000));
    p.drawText(r.translated(1, 1), flags, m_text);
    p.setPen(QColor::fromRgb(0x808080));
    p.drawText(r, flags, m_text);
}

void BottomBevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The second row from the bottom is grey and the last row is white.
    p.fillRect(0, height() - 2, width(), 1, QColor::fromRgb(0x808080));
    p.fillRect(0, height() - 1, width(), 1, QColor::fromRgb(0xFFFFFF));
}

}  // namespace orved
