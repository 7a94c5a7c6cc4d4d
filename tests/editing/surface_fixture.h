// A real main window for mouse-editing tests, with mouse events sent to its drawing surface
// the way Qt delivers them while the surface holds the mouse grab: positions may lie
// outside the surface, and a double-click comes as press, release, double-click, release.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "common/main_window.h"
#include "display/full_return.h"
#include "shell/base_form.h"
#include "shell/widgets/label.h"
#include "shell/widgets/paint_box.h"

namespace orved::testing {

class SurfaceMouse {
public:
    explicit SurfaceMouse(QWidget* surface) : m_surface(surface) {}

    void press(Qt::MouseButton button, int x, int y)
    {
        m_held |= button;
        send(QEvent::MouseButtonPress, button, x, y);
    }
    void move(int x, int y) { send(QEvent::MouseMove, Qt::NoButton, x, y); }
    void release(Qt::MouseButton button, int x, int y)
    {
        m_held &= ~Qt::MouseButtons(button);
        send(QEvent::MouseButtonRelease, button, x, y);
    }
    void click(Qt::MouseButton button, int x, int y)
    {
        press(button, x, y);
        release(button, x, y);
    }
    // Qt replaces the second press of a double-click by the double-click event.
    void doubleClick(int x, int y)
    {
        click(Qt::LeftButton, x, y);
        m_held |= Qt::LeftButton;
        send(QEvent::MouseButtonDblClick, Qt::LeftButton, x, y);
        release(Qt::LeftButton, x, y);
    }

private:
    void send(QEvent::Type type, Qt::MouseButton button, int x, int y)
    {
        const QPointF local(x, y);
        QMouseEvent event(type, local, m_surface->mapToGlobal(local), button, m_held, Qt::NoModifier);
        QApplication::sendEvent(m_surface, &event);
    }

    QWidget* m_surface;
    Qt::MouseButtons m_held;
};

// A shown main window at start-up state, with scripted dialogs and no autosave.
struct SurfaceFixture {
    SurfaceFixture() { form.show(); }

    Editor& ed() { return form.editor(); }

    // Shows state changed directly in the editor, as another command would have left it.
    void sync() { form.syncControls(); }

    Qt::CursorShape cursor() const { return form.PaintBoxDraw->cursor().shape(); }

    QRgb pixel(int x, int y) const { return form.surfaces().draw.pixel(x, y) & 0xFFFFFF; }

    // True when the drawing surface shows what a full redraw of the present state shows.
    bool showsCurrentState()
    {
        Surfaces fresh;
        SceneColors colors;
        colors.window = form.palette().color(QPalette::Window).rgb();
        orved::FullReturn(Redraw::Restore, form.editor(), colors, nullptr, fresh);
        return fresh.draw == form.surfaces().draw;
    }

    MainWindow<> window;
    TBaseForm& form = window.form;
    SurfaceMouse mouse{form.PaintBoxDraw};
};

// Pixel of the drawing surface where point coordinate c is shown.
constexpr int px(int c)
{
    return 2 * c;
}

}  // namespace orved::testing
