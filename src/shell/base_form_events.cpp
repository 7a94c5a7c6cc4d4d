// The main window's events, the display handlers, undo, and showing the editor state in
// the controls.
#include <QCheckBox>
#include <QCloseEvent>
#include <QPaintEvent>

#include "model/undo.h"
#include "shell/base_form.h"
#include "shell/widgets/color_box.h"
#include "shell/widgets/label.h"
#include "shell/widgets/paint_box.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"

namespace orved {

namespace {

// The looks the editing logic asks for, as Qt's cursors; crDefault takes the window's.
std::optional<Qt::CursorShape> cursorShape(Cursor cursor)
{
    switch (cursor) {
        case Cursor::crDrag:
            return Qt::DragMoveCursor;
        case Cursor::crArrow:
            return Qt::ArrowCursor;
        case Cursor::crSizeAll:
            return Qt::SizeAllCursor;
        case Cursor::crDefault:
            break;
    }
    // Reached for crDefault, and for any value outside the four cases, so both leave the cursor
    // choice to the paint box.
    return std::nullopt;
}

}  // namespace

// Copies the editor state into the widgets, one way only; the command handlers call it after each
// change, so the controls show what m_ed now holds.
void TBaseForm::syncControls()
{
    // The order must follow the numbering of m_ed.FigureButtonDown: the button at position i is
    // down only when that value casts to i, so at most one of the seven is down.
    const auto figureButtons = {SpeedButtonOffMade,   SpeedButtonCucle,  SpeedButtonTreug, SpeedButtonLines,
                                SpeedButtonLinesVert, SpeedButtonPoints, SpeedButtonStars};
    int index = 0;
    for (SpeedButton* b : figureButtons) {
        const bool down = static_cast<int>(m_ed.FigureButtonDown) == index++;
        if (b->isButtonDown() != down)
            b->setButtonDown(down);
    }
    SpeedButton128->setButtonDown(m_ed.SpeedButton128Down);
    SpeedButtonMirrGor->setButtonDown(m_ed.SpeedButtonMirrGorDown);
    SpeedButtonmirrVert->setButtonDown(m_ed.SpeedButtonmirrVertDown);
    SpeedButtonWeb->setButtonDown(m_ed.SpeedButtonWebDown);
    SpeedButtonPicVisible->setButtonDown(m_ed.SpeedButtonPicVisibleDown);
    SpeedButtonUndo->setEnabled(m_ed.SpeedButtonUndoEnabled);
    {
        // The blockers stop setChecked from emitting the boxes' change signals, so showing the
        // state does not come back into the handlers as a change by the user; they end at the
        // closing brace.
        const QSignalBlocker b1(CheckBoxDir);
        const QSignalBlocker b2(CheckBoxSizeTogeze);
        CheckBoxDir->setChecked(m_ed.CheckBoxDirChecked);
        CheckBoxSizeTogeze->setChecked(m_ed.CheckBoxSizeTogezeChecked);
    }
    ScrollBarGorzFigura->showPosition(m_ed.ScrollBarGorzFigura.Position);
    ScrollBarVertFigura->showPosition(m_ed.ScrollBarVertFigura.Position);
    ScrollBarOption->showPosition(m_ed.ScrollBarOption.Position);
    ScrollBarMode->showPosition(m_ed.ScrollBarMode.Position);
    ScrollBarSizeIn->showPosition(m_ed.ScrollBarSizeIn.Position);
    ScrollBarHalf128->showPosition(m_ed.ScrollBarHalf128.Position);
    LabelPoint->setCaption(QString::fromStdString(m_ed.LabelPoint));
    LabelPosX->setCaption(QString::fromStdString(m_ed.LabelPosX));
    LabelPosY->setCaption(QString::fromStdString(m_ed.LabelPosY));
    LabelInsdel->setCaption(QString::fromStdString(m_ed.LabelInsdel));
    LabelStatus->setCaption(QString::fromStdString(m_ed.LabelStatus));
    LabelSizeX->setCaption(QString::fromStdString(m_ed.LabelSizeX));
    LabelSizeY->setCaption(QString::fromStdString(m_ed.LabelSizeY));
    LabelOption->setCaption(QString::fromStdString(m_ed.LabelOption));
    LabelMode->setCaption(QString::fromStdString(m_ed.LabelMode));
    LabelSizeIn->setCaption(QString::fromStdString(m_ed.LabelSizeIn));
    // A nullopt from cursorShape is passed on as it is.
    PaintBoxDraw->setSurfaceCursor(cursorShape(m_ed.SurfaceCursor));
}

// Sets the caption, gathers the scene colours and hands them, with the tracing picture and
// m_surfaces, to orved::FullReturn; mode is passed through unchanged.
void TBaseForm::FullReturn(Redraw mode)
{
    setWindowTitle(QString::fromStdString(m_ed.caption()));
    SceneColors colors;
    colors.window = palette().color(QPalette::Window).rgb();
    // 0 while the colour box does not exist yet.
    colors.shapeFill = ColorBoxShapeView ? ColorBoxShapeView->selectedColor().rgb() : 0;
    // Only the RGB bits are compared, so rgb() of pure green, 0xFF00FF00, masks to 0x00FF00 and
    // the fill becomes 0.
    if ((colors.shapeFill & 0xFFFFFF) == 0x00FF00)  // lime would hide the lime path
        colors.shapeFill = 0;
    // Otherwise null is passed, whatever ImageDraw holds.
    const QImage* tracing = m_ed.ImageDrawVisible ? &ImageDraw : nullptr;
    orved::FullReturn(mode, m_ed, colors, tracing, m_surfaces);
    // Both paint boxes are updated only when PaintBoxDraw exists; PaintBoxView is not checked on
    // its own.
    if (PaintBoxDraw) {
        PaintBoxDraw->update();
        PaintBoxView->update();
    }
}

// Sets the caption texts, clears the picture, then shows the fresh state in the controls.
void TBaseForm::FormCreate()
{
    m_ed.TitleText = " Редактор картинок для лазера ";
    m_ed.TitleFile = " [no FileLaser] ";
    m_ed.TitlePicture = " [no Picture] ";
    ClearPicture(m_ed);
    syncControls();
}

void TBaseForm::FormShow()
{
    FullReturn(Redraw::Over);
}

void TBaseForm::FormPaint()
{
    FullReturn(Redraw::Over);
}

// A resize redraws with Restore, while show, paint and activation use Over.
void TBaseForm::FormResize()
{
    FullReturn(Redraw::Restore);
}

void TBaseForm::FormActivate()
{
    FullReturn(Redraw::Over);
}

// Each Qt event runs the base class first, then the form's own handler.
void TBaseForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TBaseForm::paintEvent(QPaintEvent* event)
{
    // The toolbar labels change on every mouse move (the position read-out) and repaint
    // only their strip above the surfaces; drawing over the surfaces then would only be
    // work on the hot path, so only the caption is refreshed.
    const QRect toolbar(0, 0, width(), PaintBoxDraw->y());
    // A label repaint whose bounding box lies inside the strip from the top down to
    // PaintBoxDraw->y() only sets the caption; any region that reaches into the surfaces redraws
    // the whole scene.
    if (toolbar.contains(event->region().boundingRect()))
        setWindowTitle(QString::fromStdString(m_ed.caption()));
    else
        FormPaint();
}

void TBaseForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TBaseForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the first activation at start counts; the About box calls FormActivate itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_wasActive) {
        // The flag is set once and never cleared here, so later activations do not redraw.
        m_wasActive = true;
        FormActivate();
    }
}

void TBaseForm::closeEvent(QCloseEvent* event)
{
    // The window closes only when FormClose agrees; otherwise the close event is ignored and the
    // window stays open.
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

void TBaseForm::SpeedButtonWebClick()
{
    // The toggle has already changed, so its new state is copied into m_ed before the redraw; no
    // sync follows, as only the scene changes.
    m_ed.SpeedButtonWebDown = SpeedButtonWeb->isButtonDown();
    FullReturn(Redraw::Restore);
}

void TBaseForm::ColorBoxShapeViewChange()
{
    FullReturn(Redraw::Restore);
}

void TBaseForm::SpeedButtonUndoClick()
{
    // Undo changes m_ed, and syncControls shows the result, including whether the undo button is
    // still enabled.
    orved::SpeedButtonUndoClick(m_ed);
    syncControls();
}

}  // namespace orved
