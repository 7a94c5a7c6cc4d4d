// The projector window: its controls, the tick that simulates when something changed and
// fades the old frame out, and the read-out in the program's words.
#include "shell/projector_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "shell/widgets/paint_box.h"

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

QString number(double v)
{
    return QLocale(QLocale::Russian).toString(v, 'f', 1);
}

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

ProjectorWindow::ProjectorWindow(const EditorState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state), m_beam(2)
{
    setObjectName(QStringLiteral("ProjectorWindow"));
    setWindowTitle(QStringLiteral("Проектор"));
    // Closing the editor ends the program even while this window is open.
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
    scanner->addSpacing(12);
    scanner->addWidget(new QLabel(QStringLiteral("Масштаб:"), this));
    scanner->addWidget(zoomBox);
    scanner->addSpacing(12);
    scanner->addWidget(originalBox);
    scanner->addStretch();

    view = new PaintBox(this);
    view->setObjectName(QStringLiteral("beamView"));
    view->setSource(&m_beam.image());
    view->setFixedSize(m_beam.image().size());
    figuresLabel = new QLabel(this);
    figuresLabel->setObjectName(QStringLiteral("figuresLabel"));
    warningLabel = new QLabel(this);
    warningLabel->setObjectName(QStringLiteral("warningLabel"));
    warningLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    warningLabel->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(rates);
    layout->addLayout(scanner);
    layout->addWidget(view, 0, Qt::AlignHCenter);
    layout->addWidget(figuresLabel);
    layout->addWidget(warningLabel);

    auto changed = [this] { m_dirty = true; };
    connect(rateBox, &QSpinBox::valueChanged, this, changed);
    connect(ratingBox, &QSpinBox::valueChanged, this, changed);
    connect(originalBox, &QCheckBox::toggled, this, changed);
    connect(zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(zoomBox->itemData(index).toInt()); });

    // The rate is what one tries first; it takes the keys when the window opens.
    rateBox->setFocus();

    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &ProjectorWindow::tick);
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
    m_timer->start();
    tick();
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
    view->setSource(&m_beam.image());
    view->setFixedSize(m_beam.image().size());
    m_dirty = true;
}

}  // namespace orved
