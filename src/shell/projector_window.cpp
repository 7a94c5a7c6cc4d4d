// The projector view: its controls, its place (docked or detached), the tick that
// simulates when something changed and fades the old frame out, and the read-out in the
// program's words.
#include "shell/projector_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "shell/beam_view.h"

namespace orved {

namespace {

// A tick every 40 ms (25 a second) is smooth enough for a picture being dragged; the
// fade after a change lasts a few ticks, the eye's own persistence.
constexpr int kTickMs = 40;
constexpr int kFadeTicks = 4;
constexpr float kPersistence = 0.45f;  // share of the old light kept per tick, exp(-40/50)
// The simulation may take at most this share of the time between ticks; a slower one
// spaces the ticks out, so the editor keeps the rest.
constexpr int kBusyShare = 4;
// Space kept free between the docked view and the main window's bottom and right edges.
constexpr int kDockMargin = 8;

QSpinBox* makeRateBox(const char* name, QWidget* parent, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(kMinScanRate, kMaxScanRate);
    box->setSingleStep(1000);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" точек/с"));
    box->setGroupSeparatorShown(true);
    return box;
}

}  // namespace

// A spin box that loses the focus while the window goes finishes its editing, and its
// handler would then call into a window already half taken down.
ProjectorWindow::~ProjectorWindow()
{
    for (QSpinBox* box : {rateBox, ratingBox})
        if (box)
            box->disconnect(this);
}

ProjectorWindow::ProjectorWindow(const EditorState& state, QWidget* parent, QPoint dockTopLeft)
    : QWidget(parent), m_state(state), m_dockTopLeft(dockTopLeft), m_beam(2)
{
    setObjectName(QStringLiteral("ProjectorWindow"));
    setWindowTitle(QStringLiteral("Проектор"));
    // Closing the editor ends the program even while the detached window is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    rateBox = makeRateBox("rateBox", this, kDefaultScanRate);
    rateBox->setToolTip(QStringLiteral("Скорость вывода точек"));
    ratingBox = makeRateBox("ratingBox", this, kDefaultScannerRating);
    ratingBox->setToolTip(QStringLiteral("Скорость сканеров по тестовой картинке ILDA при 8°"));
    zoomBox = new QComboBox(this);
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    for (int z = kMinBeamZoom; z <= kMaxBeamZoom; ++z)
        zoomBox->addItem(QStringLiteral("×%1").arg(z), z);
    zoomBox->setCurrentIndex(2 - kMinBeamZoom);
    originalBox = new QCheckBox(QStringLiteral("Исходный кадр ILDA"), this);
    originalBox->setObjectName(QStringLiteral("originalBox"));
    originalBox->setToolTip(QStringLiteral("Показать последний импортированный кадр ILDA как он есть"));
    originalBox->setEnabled(false);
    detachButton = new QToolButton(this);
    detachButton->setObjectName(QStringLiteral("detachButton"));
    hideButton = new QToolButton(this);
    hideButton->setObjectName(QStringLiteral("hideButton"));
    hideButton->setText(QStringLiteral("✕"));
    hideButton->setToolTip(QStringLiteral("Скрыть проектор"));

    auto* title = new QHBoxLayout;
    auto* name = new QLabel(QStringLiteral("Проектор"), this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    title->addWidget(name);
    title->addStretch();
    title->addWidget(detachButton);
    title->addWidget(hideButton);
    auto* rates = new QHBoxLayout;
    rates->addWidget(new QLabel(QStringLiteral("Скорость:"), this));
    rates->addWidget(rateBox);
    for (const int preset : kScanRatePresets) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("preset%1").arg(preset));
        b->setText(QStringLiteral("%1k").arg(preset / 1000));
        connect(b, &QToolButton::clicked, rateBox, [this, preset] { rateBox->setValue(preset); });
        rates->addWidget(b);
    }
    rates->addStretch();
    auto* scanner = new QHBoxLayout;
    scanner->addWidget(new QLabel(QStringLiteral("Сканеры:"), this));
    scanner->addWidget(ratingBox);
    scanner->addWidget(new QLabel(QStringLiteral("при 8°"), this));
    scanner->addStretch();
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(new QLabel(QStringLiteral("Масштаб:"), this));
    zoom->addWidget(zoomBox);
    zoom->addSpacing(12);
    zoom->addWidget(originalBox);
    zoom->addStretch();

    view = new BeamView(this);
    view->setImage(&m_beam.image());
    view->setObjectName(QStringLiteral("beamView"));
    figuresLabel = new QLabel(this);
    figuresLabel->setObjectName(QStringLiteral("figuresLabel"));
    warningLabel = new QLabel(this);
    warningLabel->setObjectName(QStringLiteral("warningLabel"));
    warningLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    warningLabel->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addLayout(rates);
    layout->addLayout(scanner);
    layout->addLayout(zoom);
    layout->addWidget(view, 0, Qt::AlignHCenter);
    layout->addWidget(figuresLabel);
    layout->addWidget(warningLabel);
    layout->addStretch();

    auto changed = [this] {
        m_dirty = true;
        emit settingsChanged();
    };
    connect(rateBox, &QSpinBox::valueChanged, this, changed);
    connect(ratingBox, &QSpinBox::valueChanged, this, changed);
    connect(originalBox, &QCheckBox::toggled, this, [this] { m_dirty = true; });
    connect(zoomBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        setZoom(zoomBox->itemData(index).toInt());
        emit settingsChanged();
    });
    // Docked, a number typed in gives the keys back to the editor when it is done, so that
    // Delete or Ctrl+Z then edit the picture, not the number.
    for (QSpinBox* box : {rateBox, ratingBox})
        connect(box, &QSpinBox::editingFinished, this, [this, box] {
            if (!isDetached())
                box->clearFocus();
        });
    connect(detachButton, &QToolButton::clicked, this, [this] { setDetached(!isDetached()); });
    connect(hideButton, &QToolButton::clicked, this, &ProjectorWindow::hideByUser);

    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &ProjectorWindow::tick);

    setAutoFillBackground(true);
    // Without a main window (a benchmark) it is a window of its own.
    if (parent) {
        setDetached(false);
        parent->installEventFilter(this);
    }
    showDetachButton();
}

void ProjectorWindow::setDetached(bool detached)
{
    const bool shown = !isHidden();
    if (detached != isDetached()) {
        if (detached) {
            setWindowFlags(Qt::Window);
            showDetachButton();
            if (m_windowGeometry.isEmpty() || !restoreGeometry(m_windowGeometry))
                resize(wholeSize());
        } else {
            m_windowGeometry = saveGeometry();
            setWindowFlags(Qt::Widget);
        }
        if (shown)
            show();
        // Shown, the window knows its fonts; the beam then fits at its true size.
        if (detached && shown && m_windowGeometry.isEmpty())
            resize(wholeSize());
        emit settingsChanged();
    }
    placeInDock();
    showDetachButton();
}

void ProjectorWindow::showDetachButton()
{
    detachButton->setVisible(parentWidget() != nullptr);
    detachButton->setText(isDetached() ? QStringLiteral("На место") : QStringLiteral("Открепить"));
    detachButton->setToolTip(isDetached() ? QStringLiteral("Вернуть проектор в главное окно, справа от кнопок")
                                          : QStringLiteral("Показать проектор в отдельном окне"));
}

ProjectorSettings ProjectorWindow::settings() const
{
    ProjectorSettings s;
    s.shown = !isHidden();
    s.detached = isDetached();
    s.rate = rateBox->value();
    s.rating = ratingBox->value();
    s.zoom = zoomBox->currentData().toInt();
    s.windowGeometry = isDetached() ? saveGeometry() : m_windowGeometry;
    return s;
}

void ProjectorWindow::applySettings(const ProjectorSettings& s)
{
    if (s.rate > 0)
        rateBox->setValue(s.rate);
    if (s.rating > 0)
        ratingBox->setValue(s.rating);
    if (s.zoom > 0)
        zoomBox->setCurrentIndex(zoomBox->findData(s.zoom));
    m_windowGeometry = s.windowGeometry;
    setDetached(s.detached);
}

QSize ProjectorWindow::wholeSize() const
{
    // The square view's height follows its width, which the plain size hint leaves out;
    // the fonts and style sheet of a window not yet shown count once it is polished.
    ensurePolished();
    QSize size = sizeHint();
    size.setHeight(std::max(size.height(), layout()->totalHeightForWidth(size.width())));
    return size;
}

void ProjectorWindow::placeInDock()
{
    QWidget* host = parentWidget();
    if (isDetached() || !host)
        return;
    setGeometry(QRect(m_dockTopLeft, QPoint(host->width() - 1 - kDockMargin, host->height() - 1 - kDockMargin)));
}

void ProjectorWindow::hideByUser()
{
    hide();
    emit settingsChanged();
}

void ProjectorWindow::setIldaOriginal(ScanFrame frame)
{
    m_ildaOriginal = std::move(frame);
    originalBox->setEnabled(!m_ildaOriginal.empty());
    if (m_ildaOriginal.empty())
        originalBox->setChecked(false);
    m_dirty = true;
}

void ProjectorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The rate is what one tries first; in a window of its own it takes the keys.
    if (isDetached())
        rateBox->setFocus();
    m_timer->start();
    tick();
}

void ProjectorWindow::closeEvent(QCloseEvent* event)
{
    // The detached window's close button hides it, as the hide button does.
    event->ignore();
    hideByUser();
}

void ProjectorWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isDetached() && event->spontaneous())
        emit settingsChanged();
}

void ProjectorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isDetached() && event->spontaneous())
        emit settingsChanged();
}

bool ProjectorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeInDock();
    return QWidget::eventFilter(watched, event);
}

void ProjectorWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

bool ProjectorWindow::pictureChanged() const
{
    return m_state.PointX != m_simulatedX || m_state.PointY != m_simulatedY;
}

void ProjectorWindow::tick()
{
    QElapsedTimer clock;
    clock.start();
    if (m_dirty || pictureChanged()) {
        simulate();
        m_fadeTicks = kFadeTicks;
        drawFrame(kPersistence);
        showFigures();
    } else if (m_fadeTicks > 0) {
        --m_fadeTicks;
        drawFrame(m_fadeTicks > 0 ? kPersistence : 0.0f);
    }
    // A QTimer never queues its ticks; spacing them out keeps a slow machine responsive.
    const int busy = static_cast<int>(clock.elapsed());
    m_timer->setInterval(std::max(kTickMs, kBusyShare * busy));
}

void ProjectorWindow::simulate()
{
    m_simulatedX = m_state.PointX;
    m_simulatedY = m_state.PointY;
    m_dirty = false;
    const bool original = originalBox->isChecked() && !m_ildaOriginal.empty();
    m_frame = original ? m_ildaOriginal : frameFromPicture(m_state.PointX, m_state.PointY);
    const ScannerModel scanner = scannerFromRating(ratingBox->value());
    m_trace = simulateScan(m_frame, rateBox->value(), scanner);
    m_readout = readScan(m_frame, m_trace, scanner);
}

void ProjectorWindow::drawFrame(float keep)
{
    m_beam.expose(m_trace, keep);
    m_beam.markPoints(m_frame, m_readout.lagging);
    view->update();
}

QString ProjectorWindow::number(double v) const
{
    // The window's locale, as its spin boxes use it: one number format in one window.
    return locale().toString(v, 'f', 1);
}

void ProjectorWindow::showFigures()
{
    const ScanReadout& r = m_readout;
    const int from = r.longestJumpFrom;
    const int to = r.points > 0 ? (from + 1) % r.points : 0;
    figuresLabel->setText(QStringLiteral("Кадров в секунду: %1\nДлина пути, шагов: %2\n"
                                         "Самый длинный прыжок, шагов: %3 (от точки %4 к точке %5)")
                              .arg(number(r.frameRate), number(r.pathLength), number(r.longestJump))
                              .arg(from + 1)
                              .arg(to + 1));
    QStringList warnings;
    if (r.flickers)
        warnings << QStringLiteral("Картинка будет мерцать: меньше %1 кадров в секунду.").arg(kFlickerFrameRate);
    if (!r.lagging.empty())
        warnings << QStringLiteral(
                        "Зеркала не успевают за точками: не прорисовано точек — %1 (красные кольца), "
                        "дальше всех точка %2, мимо на %3 шага.")
                        .arg(r.lagging.size())
                        .arg(r.worstLagPoint + 1)
                        .arg(number(r.worstLag));
    warningLabel->setText(warnings.join(QLatin1Char('\n')));
    warningLabel->setVisible(!warnings.isEmpty());
}

void ProjectorWindow::setZoom(int zoom)
{
    m_beam.setZoom(zoom);
    view->setImage(&m_beam.image());
    if (isDetached())
        resize(wholeSize());
    m_dirty = true;
}

}  // namespace orved
