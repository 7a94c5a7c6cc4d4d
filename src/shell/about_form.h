// The About box: who made the program, with a mail link and a web link. It has its own
// title strip, drawn in the active and inactive looks by turns while the box is shown, so
// that the title bar blinks; the client area of 276 x 174 pixels lies below the strip.
#pragma once

#include <QDialog>
#include <QLabel>

#include "shell/widgets/about_widgets.h"

class QPushButton;
class QTimer;

namespace orved {

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 276;
    static constexpr int kClientHeight = 174;
    static constexpr int kTitleHeight = 18;
    static constexpr int kBorder = 2;

    // The texts of the box: they are this program's own, invented for it.
    static QString mailAddress();
    static QString webAddress();
    static QUrl mailUrl();
    static QUrl webUrl();

    // Whether the title strip shows the active look now.
    bool titleShownActive() const { return m_titleActive; }
    // The client area below the title strip.
    QWidget* clientArea() const { return m_client; }

    void BitBtn1Click();
    void Timer1Timer();
    void Label2Click();
    void Label2MouseMove();
    void Label2MouseLeave();
    void Label6Click();
    void Label6MouseMove();
    void Label6MouseLeave();

    QWidget* EsGradient1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* Label2 = nullptr;
    QWidget* EsLabel1 = nullptr;
    QWidget* Bevel1 = nullptr;
    LinkLabel* Label6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer* Timer1 = nullptr;

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void centreOnScreen();
    QRect titleRect() const;

    QWidget* m_client = nullptr;
    bool m_titleActive = true;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

}  // namespace orved
