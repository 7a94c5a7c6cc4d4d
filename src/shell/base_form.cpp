// Main window layout: every control at its place, and the wiring of their events.
#include "shell/base_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QSettings>
#include <QShortcut>

#include "files/autosave.h"
#include "shell/glyphs.h"
#include "shell/widgets/color_box.h"
#include "shell/widgets/label.h"
#include "shell/widgets/paint_box.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"
#include "vector/drawing_commands.h"

namespace orved {

namespace {

// Makes a 23 x 22 SpeedButton owned by parent, so Qt deletes it with the parent. The object name
// is set for findChild lookups. The toolbar passes flat = true; the two group boxes pass false.
SpeedButton* makeButton(const char* name, QWidget* parent, int x, int y, const QString& glyph, const QString& hint,
                        bool flat)
{
    auto* b = new SpeedButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, 23, 22);
    b->setFlat(flat);
    // An empty glyph name leaves the button without an image. SpeedButton128 is made this way and
    // shows the text "128" instead.
    if (!glyph.isEmpty())
        b->setGlyph(loadGlyph(glyph));
    // An empty hint sets an empty tooltip, which is how buildSecondHalfGroup gets buttons that
    // show no tooltip.
    b->setToolTip(hint);
    return b;
}

// The label is only moved, never resized, so its size comes from its text.
Label* makeLabel(const char* name, QWidget* parent, int x, int y, const QString& text)
{
    auto* l = new Label(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    return l;
}

// The bar starts with the range, position and steps of the editor's ScrollBarState, so it shows
// the model's values before any handler runs. Every bar gets the pointing-hand cursor;
// ScrollBarHalf128 later drops it.
ScrollBar* makeScrollBar(const char* name, QWidget* parent, QRect geometry, const ScrollBarState& state)
{
    auto* s = new ScrollBar(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(geometry);
    // The fields are passed in aggregate order: Min, Max, Position, SmallChange, LargeChange.
    s->setFromState({state.Min, state.Max, state.Position, state.SmallChange, state.LargeChange});
    s->setCursor(Qt::PointingHandCursor);
    return s;
}

}  // namespace

// The order of steps matters. The controls are built first, because connectHandlers dereferences
// every control pointer and setTabOrder walks the children that exist at that moment. FormCreate
// runs only after everything is built and wired. m_dialogs starts as QtDialogs, and setDialogs can
// replace it later.
TBaseForm::TBaseForm(QWidget* parent) : QWidget(parent), m_dialogs(std::make_unique<QtDialogs>())
{
    initResources();
    setObjectName(QStringLiteral("BaseForm"));
    // This form becomes the EditorHost, so the editor's redraw requests come back through
    // FullReturn.
    m_ed.host = this;
    // The layout was made for a narrow 11-pixel sans font; Liberation Sans keeps its widths.
    QFont f = font();
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans")});
    // A pixel size, not a point size, keeps the text 11 pixels tall at any screen DPI, so it fits
    // the fixed coordinates.
    f.setPixelSize(11);
    setFont(f);
    setWindowIcon(programIcon());
    setGeometry(190, 108, 609, 429);
    // Without this, Qt would not deliver dragEnterEvent and dropEvent to this form.
    setAcceptDrops(true);

    buildToolbar();
    buildCommandButtons();
    watchLaserStopKeys();
    buildDrawingArea();
    buildFigureGroup();
    buildSecondHalfGroup();

    // The timer's interval is set here, but it is started only as the last step of the
    // constructor, after connectHandlers has tied its timeout to TimerAvtoSaveTimer.
    TimerAvtoSave = new QTimer(this);
    TimerAvtoSave->setObjectName(QStringLiteral("TimerAvtoSave"));
    TimerAvtoSave->setInterval(kAvtoSaveInterval);

    connectHandlers();
    connectShortcuts();
    setTabOrder();
    // The built-in picture is stretched to a kSurfaceSize square, ignoring its aspect ratio, so
    // ImageDraw matches PaintBoxDraw pixel for pixel.
    ImageDraw =
        builtInTracingPicture().scaled(kSurfaceSize, kSurfaceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FormCreate();
    removeStaleAvtoSaveTemporaries();
    TimerAvtoSave->start();
}

// The destructor is defined here, not in the header, because std::unique_ptr members of
// forward-declared types such as DrawingUi and QSettings need complete types wherever they are
// destroyed.
TBaseForm::~TBaseForm() = default;

// The buttons are table-driven. Each entry gives the object name, the member that receives the
// button, the glyph, the hint and the click handler. These buttons are connected here rather than
// in connectHandlers.
void TBaseForm::buildCommandButtons()
{
    // The buttons added right of the About button (it ends at x = 772), side by side.
    struct CommandButton {
        const char* name;
        // This is a pointer to a SpeedButton* data member, so the loop can store each new button
        // into its named field.
        SpeedButton* TBaseForm::*button;
        const char* glyph;
        const char* hint;
        void (TBaseForm::*handler)();
    };
    const CommandButton buttons[] = {
        {"SpeedButtonIldaImport", &TBaseForm::SpeedButtonIldaImport, "ildaimport", "Импорт ILDA",
         &TBaseForm::SpeedButtonIldaImportClick},
        {"SpeedButtonIldaExport", &TBaseForm::SpeedButtonIldaExport, "ildaexport", "Экспорт ILDA…",
         &TBaseForm::SpeedButtonIldaExportClick},
        {"SpeedButtonProjector", &TBaseForm::SpeedButtonProjector, "projector",
         "Проектор: как лазер нарисует картинку (показать или скрыть)", &TBaseForm::SpeedButtonProjectorClick},
        {"SpeedButtonSvgImport", &TBaseForm::SpeedButtonSvgImport, "svgimport", "Импорт SVG",
         &TBaseForm::SpeedButtonSvgImportClick},
        {"SpeedButtonText", &TBaseForm::SpeedButtonText, "text", "Текст", &TBaseForm::SpeedButtonTextClick},
        {"SpeedButtonEqualize", &TBaseForm::SpeedButtonEqualize, "equalize", "Расставить точки равномерно",
         &TBaseForm::SpeedButtonEqualizeClick},
        {"SpeedButtonLaser", &TBaseForm::SpeedButtonLaser, "laser", "Лазер: показать картинку на проекторе",
         &TBaseForm::SpeedButtonLaserClick},
    };
    // The seven buttons land at x = 784, 808, … up to 784 + 6 × 24 = 928, so the last one ends at
    // x = 951.
    constexpr int kFirstX = 784;
    constexpr int kStep = 24;
    int x = kFirstX;
    for (const CommandButton& b : buttons) {
        SpeedButton* made =
            makeButton(b.name, this, x, 0, QString::fromLatin1(b.glyph), QString::fromUtf8(b.hint), true);
        // For the first entry, for example, this sets SpeedButtonIldaImport.
        this->*b.button = made;
        connect(made, &SpeedButton::clicked, this, b.handler);
        x += kStep;
    }
}

// Every control sits at fixed pixel coordinates.
void TBaseForm::buildToolbar()
{
    SpeedButtonLoadPicture =
        makeButton("SpeedButtonLoadPicture", this, 10, 0, "loadpicture", "Вставить картинку для копирования", true);
    SpeedButtonOpenPic =
        makeButton("SpeedButtonOpenPic", this, 32, 0, "openpic", "Открыть файл лазерной картинки", true);
    SpeedButtonSavePic = makeButton("SpeedButtonSavePic", this, 56, 0, "savepic",
                                    "Сохранить файл лазерной картинки под другим именем", true);
    SpeedButtonUndo = makeButton("SpeedButtonUndo", this, 104, 8, "undo", "вернуть прежнюю картинку", true);
    LabelPoint = makeLabel("LabelPoint", this, 152, 8, "LabelPoint");
    // LabelPoint, LabelPosX and LabelPosY start with their own names as text.
    LabelPoint->setTextColor(Qt::red);
    LabelPoint->setBold(true);
    LabelPosX = makeLabel("LabelPosX", this, 224, 8, "LabelPosX");
    LabelPosY = makeLabel("LabelPosY", this, 280, 8, "LabelPosY");
    SpeedButtonInsertPoint = makeButton("SpeedButtonInsertPoint", this, 352, 0, "insert", "Вставить точку", true);
    SpeedButtonDeletePoint = makeButton("SpeedButtonDeletePoint", this, 377, 0, "delete", "Удалить точку", true);
    LabelInsdel = makeLabel("LabelInsdel", this, 408, 4, "no");
    LabelInsdel->setTextColor(Qt::blue);
    LabelInsdel->setBold(true, 13);
    // PicVisible and Web each get their own group index and AllowAllUp, so each toggles up and
    // down on its own. Web starts down, PicVisible up.
    SpeedButtonPicVisible = makeButton("SpeedButtonPicVisible", this, 472, 0, "picvisible", "On\\Off картинку", true);
    SpeedButtonPicVisible->setGroupIndex(1);
    SpeedButtonPicVisible->setAllowAllUp(true);
    SpeedButtonPicVisible->setGlyphMargin(1);
    SpeedButtonWeb = makeButton("SpeedButtonWeb", this, 496, 0, "web", "On\\Off сетку", true);
    SpeedButtonWeb->setGroupIndex(2);
    SpeedButtonWeb->setAllowAllUp(true);
    SpeedButtonWeb->setButtonDown(true);
    CheckBoxDir = new QCheckBox(QStringLiteral("направление"), this);
    CheckBoxDir->setObjectName(QStringLiteral("CheckBoxDir"));
    CheckBoxDir->setGeometry(560, 3, 97, 17);
    // This runs before connectHandlers, so the toggled signal does not reach m_ed here; the
    // editor's own starting CheckBoxDirChecked must already match.
    CheckBoxDir->setChecked(true);
    ColorBoxShapeView = new ColorBox(this);
    ColorBoxShapeView->setObjectName(QStringLiteral("ColorBoxShapeView"));
    ColorBoxShapeView->setGeometry(680, 0, 41, 22);
    SpeedButtonAbout = makeButton("SpeedButtonAbout", this, 749, 0, "about", "О программе", true);
}

// Both paint boxes draw images held in m_surfaces through the pointers given to setSource.
void TBaseForm::buildDrawingArea()
{
    PaintBoxDraw = new PaintBox(this);
    PaintBoxDraw->setObjectName(QStringLiteral("PaintBoxDraw"));
    PaintBoxDraw->setGeometry(8, 32, kSurfaceSize, kSurfaceSize);
    // Mouse tracking makes PaintBoxDraw report moves even with no button held, which
    // PaintBoxDrawMouseMove relies on.
    PaintBoxDraw->setMouseTracking(true);
    PaintBoxDraw->setSource(&m_surfaces.draw);
    PaintBoxView = new PaintBox(this);
    PaintBoxView->setObjectName(QStringLiteral("PaintBoxView"));
    PaintBoxView->setGeometry(527, 32, kPreviewImageWidth, kPreviewSize);
    PaintBoxView->setSource(&m_surfaces.view);
}

// All seven figure buttons share group index 33, and SpeedButtonOffMade starts down.
void TBaseForm::buildFigureGroup()
{
    GroupBoxMade = new QGroupBox(QStringLiteral("Начальная  фигура "), this);
    GroupBoxMade->setObjectName(QStringLiteral("GroupBoxMade"));
    GroupBoxMade->setGeometry(528, 291, 257, 165);
    QWidget* g = GroupBoxMade;
    const int figureGroup = 33;
    SpeedButtonOffMade = makeButton("SpeedButtonOffMade", g, 16, 24, "offmade", "Отключить создание", false);
    SpeedButtonCucle = makeButton("SpeedButtonCucle", g, 40, 24, "cucle", "Создать фигуру  круг", false);
    SpeedButtonTreug = makeButton("SpeedButtonTreug", g, 64, 24, "treug", "Создать фигуру  многоугольник", false);
    SpeedButtonLines = makeButton("SpeedButtonLines", g, 88, 24, "lines", "Создать горизонтальную линию ", false);
    SpeedButtonLinesVert =
        makeButton("SpeedButtonLinesVert", g, 112, 24, "linesvert", "Создать вертикальную линию ", false);
    SpeedButtonPoints = makeButton("SpeedButtonPoints", g, 136, 24, "points", "Все точки в центре", false);
    SpeedButtonStars = makeButton("SpeedButtonStars", g, 160, 24, "stars", "Создать звезду", false);
    for (SpeedButton* b : {SpeedButtonOffMade, SpeedButtonCucle, SpeedButtonTreug, SpeedButtonLines,
                           SpeedButtonLinesVert, SpeedButtonPoints, SpeedButtonStars})
        b->setGroupIndex(figureGroup);
    SpeedButtonOffMade->setButtonDown(true);

    Label13 = makeLabel("Label13", g, 9, 55, "П");
    CheckBoxSizeTogeze = new QCheckBox(g);
    CheckBoxSizeTogeze->setObjectName(QStringLiteral("CheckBoxSizeTogeze"));
    CheckBoxSizeTogeze->setGeometry(5, 62, 17, 17);
    // Checked before its toggled connection exists, so m_ed.CheckBoxSizeTogezeChecked keeps its
    // own starting value.
    CheckBoxSizeTogeze->setChecked(true);
    CheckBoxSizeTogeze->setCursor(Qt::PointingHandCursor);
    LabelT1 = makeLabel("LabelT1", g, 11, 74, "L");
    // Each bar mirrors its state in m_ed, for example m_ed.ScrollBarGorzFigura.
    ScrollBarGorzFigura = makeScrollBar("ScrollBarGorzFigura", g, {24, 52, 137, 16}, m_ed.ScrollBarGorzFigura);
    LabelVertFiru = makeLabel("LabelVertFiru", g, 167, 55, "Размер  X  ");
    LabelSizeX = makeLabel("LabelSizeX", g, 225, 54, "200");
    ScrollBarVertFigura = makeScrollBar("ScrollBarVertFigura", g, {24, 72, 137, 16}, m_ed.ScrollBarVertFigura);
    LabelGorFigu = makeLabel("LabelGorFigu", g, 167, 75, "Размер Y ");
    LabelSizeY = makeLabel("LabelSizeY", g, 225, 74, "200");
    ScrollBarOption = makeScrollBar("ScrollBarOption", g, {24, 92, 137, 16}, m_ed.ScrollBarOption);
    ScrollBarOption->setToolTip(QStringLiteral("Опция создаваемого объекта"));
    LabelSdvig = makeLabel("LabelSdvig", g, 168, 95, "Позиция");
    LabelOption = makeLabel("LabelOption", g, 225, 95, "120");
    ScrollBarMode = makeScrollBar("ScrollBarMode", g, {24, 112, 137, 16}, m_ed.ScrollBarMode);
    ScrollBarMode->setToolTip(QStringLiteral("Опция создаваемого объекта"));
    LabelCorn = makeLabel("LabelCorn", g, 169, 115, "Опция");
    LabelMode = makeLabel("LabelMode", g, 228, 116, "5");
    LabelStatus = makeLabel("LabelStatus", g, 24, 136, "LabelStatus");
    // The inner-size bar and its two labels start hidden.
    ScrollBarSizeIn = makeScrollBar("ScrollBarSizeIn", g, {168, 136, 66, 16}, m_ed.ScrollBarSizeIn);
    ScrollBarSizeIn->hide();
    LabelSizeInL = makeLabel("LabelSizeInL", g, 151, 139, "Размер внутренний");
    LabelSizeInL->hide();
    LabelSizeIn = makeLabel("LabelSizeIn", g, 233, 131, "200");
    LabelSizeIn->hide();
}

void TBaseForm::buildSecondHalfGroup()
{
    // Hints are off in this group: the buttons carry their texts but show no tooltip.
    GroupBox1 = new QGroupBox(QStringLiteral("Дописывание второй "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(528, 463, 129, 82);
    QWidget* g = GroupBox1;
    LabelPen2 = makeLabel("LabelPen2", g, 12, 16, " части точек 128-255 ");
    SpeedButtonmirrVert = makeButton("SpeedButtonmirrVert", g, 16, 32, "mirrvert", QString(), false);
    // The mirror buttons and 128 each get a distinct group index (6, 7, 5) with AllowAllUp, so
    // each toggles independently.
    SpeedButtonmirrVert->setGroupIndex(6);
    SpeedButtonmirrVert->setAllowAllUp(true);
    SpeedButtonMirrGor = makeButton("SpeedButtonMirrGor", g, 40, 32, "mirrgor", QString(), false);
    SpeedButtonMirrGor->setGroupIndex(7);
    SpeedButtonMirrGor->setAllowAllUp(true);
    SpeedButton128 = makeButton("SpeedButton128", g, 64, 32, QString(), QString(), false);
    SpeedButton128->setText(QStringLiteral("128"));
    SpeedButton128->setGroupIndex(5);
    SpeedButton128->setAllowAllUp(true);
    SpeedButtonNormalizacia = makeButton("SpeedButtonNormalizacia", g, 88, 32, "normalizacia", QString(), false);
    ScrollBarHalf128 = makeScrollBar("ScrollBarHalf128", g, {16, 58, 95, 16}, m_ed.ScrollBarHalf128);
    // The bar falls back to the parent's cursor instead of the pointing hand set by makeScrollBar.
    ScrollBarHalf128->unsetCursor();
    // The hint texts are kept as a dynamic "hint" property, not as tooltips.
    SpeedButtonmirrVert->setProperty("hint", QStringLiteral("зеркальное отражение  второй половины фигуры"));
    SpeedButtonMirrGor->setProperty("hint", QStringLiteral("зеркальное отражение  второй половины фигуры"));
    SpeedButton128->setProperty("hint", QStringLiteral("On\\Off повторения второй половины фигуры"));
}

void TBaseForm::connectHandlers()
{
    connect(SpeedButtonLoadPicture, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonLoadPictureClick);
    connect(SpeedButtonOpenPic, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonOpenPicClick);
    connect(SpeedButtonSavePic, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonSavePicClick);
    connect(SpeedButtonUndo, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonUndoClick);
    connect(SpeedButtonInsertPoint, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonInsertPointClick);
    connect(SpeedButtonDeletePoint, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonDeletePointClick);
    connect(SpeedButtonPicVisible, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonPicVisibleClick);
    connect(SpeedButtonWeb, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonWebClick);
    // The checkbox writes straight into m_ed, with no handler and no syncControls.
    connect(CheckBoxDir, &QCheckBox::toggled, this, [this](bool on) { m_ed.CheckBoxDirChecked = on; });
    // QComboBox::activated fires only on a user choice, even when the same item is chosen again,
    // and never on a programmatic index change.
    connect(ColorBoxShapeView, &QComboBox::activated, this, &TBaseForm::ColorBoxShapeViewChange);
    connect(SpeedButtonAbout, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonAboutClick);

    // The surface is a plain widget that reports Qt's buttons; the logic has its own.
    const auto surfaceButton = [](Qt::MouseButton b) {
        return b == Qt::LeftButton    ? MouseButton::Left
               : b == Qt::RightButton ? MouseButton::Right
                                      : MouseButton::Middle;
    };
    connect(PaintBoxDraw, &PaintBox::mouseDown, this,
            [this, surfaceButton](Qt::MouseButton b, int x, int y) { PaintBoxDrawMouseDown(surfaceButton(b), x, y); });
    connect(PaintBoxDraw, &PaintBox::mouseMove, this, &TBaseForm::PaintBoxDrawMouseMove);
    connect(PaintBoxDraw, &PaintBox::mouseUp, this,
            [this, surfaceButton](Qt::MouseButton b, int x, int y) { PaintBoxDrawMouseUp(surfaceButton(b), x, y); });
    connect(PaintBoxDraw, &PaintBox::doubleClick, this, &TBaseForm::PaintBoxDrawDblClick);

    connect(SpeedButtonOffMade, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonOffMadeClick);
    connect(SpeedButtonCucle, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonCucleClick);
    connect(SpeedButtonTreug, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonTreugClick);
    connect(SpeedButtonLines, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonLinesClick);
    connect(SpeedButtonLinesVert, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonLinesVertClick);
    connect(SpeedButtonPoints, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonPointsClick);
    connect(SpeedButtonStars, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonStarsClick);
    connect(CheckBoxSizeTogeze, &QCheckBox::toggled, this, [this](bool on) { m_ed.CheckBoxSizeTogezeChecked = on; });
    // Only positionChangedByUser is connected, so position changes made by code do not re-enter
    // these handlers.
    connect(ScrollBarGorzFigura, &ScrollBar::positionChangedByUser, this, &TBaseForm::ScrollBarGorzFiguraChange);
    connect(ScrollBarVertFigura, &ScrollBar::positionChangedByUser, this, &TBaseForm::ScrollBarVertFiguraChange);
    connect(ScrollBarOption, &ScrollBar::positionChangedByUser, this, &TBaseForm::ScrollBarOptionChange);
    connect(ScrollBarMode, &ScrollBar::positionChangedByUser, this, &TBaseForm::ScrollBarModeChange);
    connect(ScrollBarSizeIn, &ScrollBar::positionChangedByUser, this, &TBaseForm::ScrollBarSizeInChange);
    connect(ScrollBarHalf128, &ScrollBar::positionChangedByUser, this,
            [this](int pos) { m_ed.ScrollBarHalf128.Position = pos; });

    connect(SpeedButton128, &SpeedButton::clicked, this, &TBaseForm::SpeedButton128Click);
    connect(SpeedButtonMirrGor, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonMirrGorClick);
    connect(SpeedButtonmirrVert, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonmirrVertClick);
    connect(SpeedButtonNormalizacia, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonNormalizaciaClick);

    connect(TimerAvtoSave, &QTimer::timeout, this, &TBaseForm::TimerAvtoSaveTimer);
}

// Both Ctrl+S and Ctrl+Shift+S click the save button. The shortcuts are parented to the form, so
// they use Qt's default window context and work while this window is active.
void TBaseForm::connectShortcuts()
{
    const std::pair<QKeySequence, SpeedButton*> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), SpeedButtonOpenPic},
        {QKeySequence(Qt::CTRL | Qt::Key_S), SpeedButtonSavePic},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), SpeedButtonSavePic},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), SpeedButtonUndo},
        {QKeySequence(Qt::Key_Insert), SpeedButtonInsertPoint},
        {QKeySequence(Qt::Key_Delete), SpeedButtonDeletePoint},
        {QKeySequence(Qt::Key_F1), SpeedButtonAbout},
    };
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(key, this);
        // QShortcut::activated is routed to the button's click, not to the handler, so a shortcut
        // does just what the button does.
        connect(shortcut, &QShortcut::activated, button, &SpeedButton::click);
    }
}

// findChildren is recursive, so group-box children are covered too. Widgets made later, such as
// the projector window or the laser panel, are not in the list yet and keep their own focus
// policies.
void TBaseForm::setTabOrder()
{
    // Only these controls take the keyboard focus, in this order.
    const QList<QWidget*> order = {ScrollBarGorzFigura, ScrollBarVertFigura, CheckBoxSizeTogeze, ScrollBarOption,
                                   ScrollBarMode,       ScrollBarHalf128,    ColorBoxShapeView,  CheckBoxDir};
    for (QWidget* w : findChildren<QWidget*>())
        if (!order.contains(w))
            w->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    // With eight controls this links seven pairs, from ScrollBarGorzFigura through to CheckBoxDir.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

}  // namespace orved
