// The About box's stand-in widgets: a clickable link label, the white-to-lime gradient, the
// raised brand name and the sunken line under it.
#pragma once

#include <QLabel>
#include <QWidget>

namespace orved {

// A transparent label that reports pointer moves, the pointer leaving and clicks.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);
    void setTextColor(const QColor& color);
    QColor textColor() const;

signals:
    void mouseMoved();
    void mouseLeft();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// 256 vertical bands from white at the left edge to lime at the right edge.
class GradientFill : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Grey text with a white highlight up-left and a black shadow down-right.
class RaisedLabel : public QWidget {
public:
    RaisedLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

// A sunken line along the bottom edge.
class BottomBevel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orved
