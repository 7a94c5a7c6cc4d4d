// The main window: every control at its fixed place, wired to the editing logic. The
// handlers are split by role over base_form_*.cpp; each stays a few lines long and ends by
// showing the editor state in the controls (syncControls).
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "display/full_return.h"
#include "files/avtosave_slot.h"
#include "model/editor_state.h"
#include "scanner/scan_frame.h"
#include "shell/dialogs.h"

class QCheckBox;
class QGroupBox;
class QSettings;

namespace orved {

class ColorBox;
class DrawingUi;
class Label;
class PaintBox;
class ProjectorWindow;
class LaserPanel;
struct IldaPoint;
class ScrollBar;
class SpeedButton;
class TAboutForm;

class TBaseForm : public QWidget, public EditorHost {
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);
    ~TBaseForm() override;

    // The one editor state of the run.
    Editor& editor() { return m_ed; }
    const Surfaces& surfaces() const { return m_surfaces; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs) { m_dialogs = std::move(dialogs); }
    Dialogs& dialogs() { return *m_dialogs; }
    void setAboutForm(TAboutForm* about) { m_about = about; }

    // EditorHost
    void FullReturn(Redraw mode) override;

    // Shows the editor state in the controls (button states, labels, scroll bars, cursor).
    void syncControls();

    // Window events.
    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormResize();
    void FormActivate();
    // Returns false when the closing is abandoned.
    bool FormClose();

    // Display.
    void SpeedButtonWebClick();
    void ColorBoxShapeViewChange();
    // Undo.
    void SpeedButtonUndoClick();
    // Files.
    void SpeedButtonOpenPicClick();
    void SpeedButtonSavePicClick();
    void TimerAvtoSaveTimer();
    // At start, once the window is shown: the offer to restore what crashed runs left in their
    // autosaves, then the file named on the command line, also over a restored picture, which
    // its backup file keeps (the user is told where). An empty name opens nothing.
    void startSession(const QString& fileArgument);
    // The autosave file this window writes, held against other editors in the folder.
    AvtoSaveSlot& avtoSaveSlot() { return m_avtoSaveSlot; }
    // Tracing picture and About box.
    void SpeedButtonLoadPictureClick();
    void SpeedButtonPicVisibleClick();
    void SpeedButtonAboutClick();
    // Mouse editing.
    void PaintBoxDrawMouseDown(MouseButton button, int x, int y);
    void PaintBoxDrawMouseMove(int x, int y);
    void PaintBoxDrawMouseUp(MouseButton button, int x, int y);
    void PaintBoxDrawDblClick();
    void SpeedButtonInsertPointClick();
    void SpeedButtonDeletePointClick();
    // Figures and second half.
    void SpeedButtonOffMadeClick();
    void SpeedButtonCucleClick();
    void SpeedButtonTreugClick();
    void SpeedButtonLinesClick();
    void SpeedButtonLinesVertClick();
    void SpeedButtonPointsClick();
    void SpeedButtonStarsClick();
    void SpeedButton128Click();
    void SpeedButtonMirrGorClick();
    void SpeedButtonmirrVertClick();
    void SpeedButtonNormalizaciaClick();
    // A user change of a bar, with its new position; it runs the same handler as a change
    // made by code.
    void ScrollBarGorzFiguraChange(int position);
    void ScrollBarVertFiguraChange(int position);
    void ScrollBarOptionChange(int position);
    void ScrollBarModeChange(int position);
    void ScrollBarSizeInChange(int position);

    // Controls, named as in the layout.
    SpeedButton* SpeedButtonLoadPicture = nullptr;
    SpeedButton* SpeedButtonOpenPic = nullptr;
    SpeedButton* SpeedButtonSavePic = nullptr;
    SpeedButton* SpeedButtonUndo = nullptr;
    Label* LabelPoint = nullptr;
    Label* LabelPosX = nullptr;
    Label* LabelPosY = nullptr;
    SpeedButton* SpeedButtonInsertPoint = nullptr;
    SpeedButton* SpeedButtonDeletePoint = nullptr;
    Label* LabelInsdel = nullptr;
    SpeedButton* SpeedButtonPicVisible = nullptr;
    SpeedButton* SpeedButtonWeb = nullptr;
    QCheckBox* CheckBoxDir = nullptr;
    ColorBox* ColorBoxShapeView = nullptr;
    SpeedButton* SpeedButtonAbout = nullptr;

    PaintBox* PaintBoxDraw = nullptr;
    PaintBox* PaintBoxView = nullptr;  // the preview with its background (ShapeView)

    QGroupBox* GroupBoxMade = nullptr;
    SpeedButton* SpeedButtonOffMade = nullptr;
    SpeedButton* SpeedButtonCucle = nullptr;
    SpeedButton* SpeedButtonTreug = nullptr;
    SpeedButton* SpeedButtonLines = nullptr;
    SpeedButton* SpeedButtonLinesVert = nullptr;
    SpeedButton* SpeedButtonPoints = nullptr;
    SpeedButton* SpeedButtonStars = nullptr;
    Label* Label13 = nullptr;
    QCheckBox* CheckBoxSizeTogeze = nullptr;
    Label* LabelT1 = nullptr;
    ScrollBar* ScrollBarGorzFigura = nullptr;
    Label* LabelVertFiru = nullptr;
    Label* LabelSizeX = nullptr;
    ScrollBar* ScrollBarVertFigura = nullptr;
    Label* LabelGorFigu = nullptr;
    Label* LabelSizeY = nullptr;
    ScrollBar* ScrollBarOption = nullptr;
    Label* LabelSdvig = nullptr;
    Label* LabelOption = nullptr;
    ScrollBar* ScrollBarMode = nullptr;
    Label* LabelCorn = nullptr;
    Label* LabelMode = nullptr;
    Label* LabelStatus = nullptr;
    ScrollBar* ScrollBarSizeIn = nullptr;
    Label* LabelSizeInL = nullptr;
    Label* LabelSizeIn = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    Label* LabelPen2 = nullptr;
    SpeedButton* SpeedButtonmirrVert = nullptr;
    SpeedButton* SpeedButtonMirrGor = nullptr;
    SpeedButton* SpeedButton128 = nullptr;
    SpeedButton* SpeedButtonNormalizacia = nullptr;
    ScrollBar* ScrollBarHalf128 = nullptr;

    QTimer* TimerAvtoSave = nullptr;

    // The tracing picture (ImageDraw): the built-in picture until one is loaded, kept
    // stretched to the surface's size.
    QImage ImageDraw;

    // Interchange formats: ILDA import and the export (ILDA, SVG, PNG) from the toolbar.
    SpeedButton* SpeedButtonIldaImport = nullptr;
    SpeedButton* SpeedButtonIldaExport = nullptr;
    void SpeedButtonIldaImportClick();
    void SpeedButtonIldaExportClick();
    // The import after its file name is known; also for ILDA files chosen with the open
    // button or named on the command line.
    void importIldaNamed(const QString& name);

    // The projector view: the picture as the laser will draw it, right of the controls or
    // in a window of its own. Made at the first click, then shown or hidden by the button;
    // null until then.
    SpeedButton* SpeedButtonProjector = nullptr;
    void SpeedButtonProjectorClick();
    ProjectorWindow* projectorWindow() const { return m_projector; }

    // Where the editor remembers the projector's settings and the text dialog's font and
    // margin between runs; it reads them back at once (and shows the projector if it was
    // shown). Without it (widget tests) nothing is remembered.
    void useSettings(std::unique_ptr<QSettings> settings);
    QSettings* settings() const { return m_settings.get(); }

    // The laser panel: live output to a laser DAC. Made at the first click; Esc and Space in
    // any window of the program stop the beam at once.
    SpeedButton* SpeedButtonLaser = nullptr;
    void SpeedButtonLaserClick();
    LaserPanel* laserPanel() const { return m_laser; }

    // Drawings and even spacing. The drawing commands ask through a DrawingUi: the real
    // dialogs unless a test gives its own.
    SpeedButton* SpeedButtonSvgImport = nullptr;
    SpeedButton* SpeedButtonText = nullptr;
    SpeedButton* SpeedButtonEqualize = nullptr;
    void SpeedButtonSvgImportClick();
    void SpeedButtonTextClick();
    void SpeedButtonEqualizeClick();
    void setDrawingUi(std::unique_ptr<DrawingUi> ui);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildToolbar();
    void buildDrawingArea();
    void buildFigureGroup();
    void buildSecondHalfGroup();
    void connectHandlers();
    // Keys for the toolbar commands; each clicks its button, so it does just what the
    // button does, and nothing while the button is disabled.
    void connectShortcuts();
    void setTabOrder();

    void buildInterchangeButtons();
    // Decodes the file into ImageDraw while the user may cancel; false (the previous
    // picture kept) when cancelled or unreadable, the reason already shown.
    bool decodeTracingPicture(const QString& name);

    // Projector.
    void buildProjectorButton();
    // Keeps an imported frame as it was, for the projector to compare with its picture.
    void rememberIldaOriginal(const std::vector<IldaPoint>& points);
    ProjectorWindow* m_projector = nullptr;
    ScanFrame m_ildaOriginal;
    void makeProjector();
    void showProjector();
    void saveProjectorSettings();
    std::unique_ptr<QSettings> m_settings;

    // A file dropped on the window: pictures and ILDA files open as with the open button,
    // SVG drawings come in as with the SVG import.
    void openDroppedFile(const QString& name);
    void openDroppedPicture(const QString& name);
    void importDroppedSvg(const QString& name);

    // Laser.
    void buildLaserButton();
    LaserPanel* m_laser = nullptr;

    // Drawings.
    void buildDrawingButtons();
    std::unique_ptr<DrawingUi> m_drawingUi;

    Editor m_ed;
    Surfaces m_surfaces;
    std::unique_ptr<Dialogs> m_dialogs;
    AvtoSaveSlot m_avtoSaveSlot;
    TAboutForm* m_about = nullptr;
    bool m_wasActive = false;
};

}  // namespace orved
