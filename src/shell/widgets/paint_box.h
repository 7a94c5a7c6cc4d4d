// A drawing surface that shows an off-screen image and hands its mouse events on in pixel
// coordinates. A double-click arrives as press, release, double-click, press, release.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

namespace orved {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The image shown; owned by the caller and drawn as it is at each repaint.
    void setSource(const QImage* image) { m_source = image; }
    // The cursor over the surface; nullopt: the parent's.
    void setSurfaceCursor(std::optional<Qt::CursorShape> shape);

signals:
    // Only the left, right and middle buttons are reported.
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    void doubleClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QImage* m_source = nullptr;
    std::optional<Qt::CursorShape> m_shape;
};

}  // namespace orved
