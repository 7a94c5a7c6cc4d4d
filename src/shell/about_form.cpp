// About box: the gradient, the text lines, the raised brand name, the two links, the OK
// button and the blinking self-drawn title strip.
#include "shell/about_form.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>

namespace orved {

namespace {

constexpr QRgb kLinkRed = 0xFF0000;
constexpr QRgb kLinkNavy = 0x000080;
constexpr QRgb kLinkGreen = 0x008000;
constexpr QRgb kTitleActive = 0x000080;
constexpr QRgb kTitleActiveText = 0xFFFFFF;
constexpr QRgb kTitleInactive = 0x808080;
constexpr QRgb kTitleInactiveText = 0xC0C0C0;

// Labels here are placed at fixed positions, so each one is sized to its own text once; plain text
// keeps any markup-like characters from being interpreted.
QLabel* makeLine(QWidget* parent, int x, int y, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->adjustSize();
    return l;
}

}  // namespace

// The window has no system frame, so paintEvent draws its border and title strip and the mouse
// handlers move it; the fixed size is the client area plus the title strip and a border on each
// side.
TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(kClientWidth + 2 * kBorder, kTitleHeight + kClientHeight + 2 * kBorder);

    m_client = new QWidget(this);
    m_client->setGeometry(kBorder, kBorder + kTitleHeight, kClientWidth, kClientHeight);
    // Created before the other children, so by Qt's stacking order it is painted beneath them and
    // serves as the client area's background.
    EsGradient1 = new GradientFill(m_client);
    EsGradient1->setGeometry(m_client->rect());
    Label4 = makeLine(m_client, 24, 16, QStringLiteral("Версия 0.1            март 2025"));
    Label1 = makeLine(m_client, 24, 40, QStringLiteral("г. Примерск, тел. (000) 555-01-23"));
    Label3 = makeLine(m_client, 24, 64, QStringLiteral("Иван Примеров"));
    Label2 = new LinkLabel(mailAddress(), m_client);
    Label2->move(24, 88);
    Label2->adjustSize();
    EsLabel1 = new RaisedLabel(QStringLiteral("OrvLab"), m_client);
    EsLabel1->setGeometry(176, 96, 81, 25);
    Bevel1 = new BottomBevel(m_client);
    Bevel1->setGeometry(16, 112, 241, 8);
    Label6 = new LinkLabel(webAddress(), m_client);
    Label6->move(24, 128);
    Label6->adjustSize();
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), m_client);
    BitBtn1->setGeometry(184, 136, 75, 25);
    BitBtn1->setDefault(true);
    // Focus is taken from every child and then given back to OK alone, and the dialog forwards its
    // own focus to it, so Enter always reaches the default button.
    for (QWidget* w : findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(BitBtn1);

    connect(BitBtn1, &QPushButton::clicked, this, &TAboutForm::BitBtn1Click);
    connect(Label2, &LinkLabel::clicked, this, &TAboutForm::Label2Click);
    connect(Label2, &LinkLabel::mouseMoved, this, &TAboutForm::Label2MouseMove);
    connect(Label2, &LinkLabel::mouseLeft, this, &TAboutForm::Label2MouseLeave);
    connect(Label6, &LinkLabel::clicked, this, &TAboutForm::Label6Click);
    connect(Label6, &LinkLabel::mouseMoved, this, &TAboutForm::Label6MouseMove);
    connect(Label6, &LinkLabel::mouseLeft, this, &TAboutForm::Label6MouseLeave);

    // Runs from program start; while the box is hidden the ticks change nothing visible.
    Timer1 = new QTimer(this);
    // Every 300 ms the title strip switches between its active and inactive colours, which makes
    // it blink.
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TAboutForm::Timer1Timer);
    Timer1->start();
}

QString TAboutForm::mailAddress()
{
    return QStringLiteral("ivan@example.org");
}

QString TAboutForm::webAddress()
{
    return QStringLiteral("www.example.org");
}

QUrl TAboutForm::mailUrl()
{
    return QUrl(QStringLiteral("mailto:") + mailAddress());
}

QUrl TAboutForm::webUrl()
{
    return QUrl(QStringLiteral("http://") + webAddress());
}

void TAboutForm::BitBtn1Click()
{
    accept();
}

// The flag flips even while the box is hidden; only the title strip is repainted, not the whole
// box.
void TAboutForm::Timer1Timer()
{
    m_titleActive = !m_titleActive;
    if (isVisible())
        update(titleRect());
}

void TAboutForm::Label2Click()
{
    Label2->setTextColor(QColor(kLinkGreen));
    QDesktopServices::openUrl(mailUrl());  // nothing is reported when no mail program answers
    Label2->setTextColor(QColor(kLinkGreen));
}

// Hovering turns a link red, leaving turns it navy again, and clicking turns it green; the same
// pattern serves both links.
void TAboutForm::Label2MouseMove()
{
    Label2->setTextColor(QColor(kLinkRed));
}

void TAboutForm::Label2MouseLeave()
{
    Label2->setTextColor(QColor(kLinkNavy));
}

void TAboutForm::Label6Click()
{
    Label6->setTextColor(QColor(kLinkGreen));
    QDesktopServices::openUrl(webUrl());
    Label6->setTextColor(QColor(kLinkGreen));
}

void TAboutForm::Label6MouseMove()
{
    Label6->setTextColor(QColor(kLinkRed));
}

void TAboutForm::Label6MouseLeave()
{
    Label6->setTextColor(QColor(kLinkNavy));
}

// The box is centred only when going from hidden to shown, so showing an already visible box keeps
// a position it was dragged to; focus is set after showing, since a hidden widget cannot take it.
void TAboutForm::setVisible(bool visible)
{
    if (visible && !isVisible())
        centreOnScreen();
    QDialog::setVisible(visible);
    if (visible)
        BitBtn1->setFocus();
}

// Uses the parent's screen, then the box's own, then the primary one; with none, the box stays
// put. For example, a 1920-wide screen at x 0 and a box W wide gives x = (1920 - W) / 2.
void TAboutForm::centreOnScreen()
{
    QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// The strip lies inside the border, directly above the client area and just as wide.
QRect TAboutForm::titleRect() const
{
    return QRect(kBorder, kBorder, kClientWidth, kTitleHeight);
}

// White on the outer top and left, dark grey on the outer bottom and right, mid grey and the
// button colour on the inner edges give the frame a raised look.
void TAboutForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect all = rect();
    // Raised dialog border.
    p.setPen(QColor::fromRgb(0xFFFFFF));
    p.drawLine(all.topLeft(), all.topRight());
    p.drawLine(all.topLeft(), all.bottomLeft());
    p.setPen(QColor::fromRgb(0x404040));
    p.drawLine(all.bottomLeft(), all.bottomRight());
    p.drawLine(all.topRight(), all.bottomRight());
    p.setPen(QColor::fromRgb(0x808080));
    p.drawLine(all.left() + 1, all.bottom() - 1, all.right() - 1, all.bottom() - 1);
    p.drawLine(all.right() - 1, all.top() + 1, all.right() - 1, all.bottom() - 1);
    p.setPen(palette().color(QPalette::Button));
    p.drawLine(all.left() + 1, all.top() + 1, all.right() - 2, all.top() + 1);
    p.drawLine(all.left() + 1, all.top() + 1, all.left() + 1, all.bottom() - 2);

    const QRect title = titleRect();
    p.fillRect(title, QColor(m_titleActive ? kTitleActive : kTitleInactive));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(m_titleActive ? kTitleActiveText : kTitleInactiveText));
    // The title text is inset 4 pixels from each end of the strip and centred vertically.
    p.drawText(title.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
}

void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    // Only Enter closes the box (through the OK button); Escape does nothing, as there is
    // no cancel button.
    if (event->key() == Qt::Key_Escape) {
        // Accepting Escape here keeps QDialog from treating it as a reject and closing the box.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The title strip moves the box, as a title bar does.
void TAboutForm::mousePressEvent(QMouseEvent* event)
{
    // Only a left press inside the title strip starts a drag; the offset keeps the grabbed spot
    // under the cursor. Pressing at global (500, 300) with the box at (450, 280) gives an offset
    // of (50, 20), so moving to (600, 400) places the box at (550, 380).
    m_dragging = event->button() == Qt::LeftButton && titleRect().contains(event->position().toPoint());
    if (m_dragging)
        m_dragOffset = event->globalPosition().toPoint() - pos();
}

void TAboutForm::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void TAboutForm::mouseReleaseEvent(QMouseEvent*)
{
    // Any button release ends the drag, whatever started it.
    m_dragging = false;
}

}  // namespace orved
