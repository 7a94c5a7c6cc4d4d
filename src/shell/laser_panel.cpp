// The laser panel: one link to one DAC. The picture is compared with what was sent at every
// tick and a changed picture goes out as a new whole frame; the stream takes it at the next
// frame boundary.
#include "shell/laser_panel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "laser/link/dac_discovery.h"
#include "laser/link/ether_dream_link.h"

namespace orved {

namespace {

// The timer fires about 200 times a second, so a changed picture reaches the link within a few
// milliseconds; with kShowEveryTicks at 20 the figures are rewritten every 20 × 5 = 100 ms.
constexpr int kTickMs = 5;  // an edit is seen well inside one frame at any usual rate
// The live figures are written ten times a second: laying the label out at every tick cost
// more processor time than the streaming itself. A new state is written at once.
constexpr int kShowEveryTicks = 20;

// Arming and Filling share one text, both shown as the beam switching on; a value not named in the
// switch gives an empty text.
QString stateText(LaserState s)
{
    switch (s) {
        case LaserState::Disconnected:
            return QStringLiteral("не подключён");
        case LaserState::Disarmed:
            return QStringLiteral("подключён, луч выключен");
        case LaserState::Arming:
        case LaserState::Filling:
            return QStringLiteral("луч включается");
        case LaserState::Playing:
            return QStringLiteral("ЛУЧ ВКЛЮЧЁН");
        case LaserState::Stopping:
            return QStringLiteral("луч выключается");
        case LaserState::EmergencyStopped:
            return QStringLiteral("аварийный стоп");
    }
    return {};
}

// None gives an empty text; syncControls asks for a text only when a fault is set.
QString faultText(LaserFault f)
{
    switch (f) {
        case LaserFault::DacEmergencyStop:
            return QStringLiteral(
                "Контроллер остановил луч (аварийный стоп или блокировка). Устраните причину и "
                "включите луч снова.");
        case LaserFault::ConnectionLost:
            return QStringLiteral("Связь с контроллером потеряна. Нажмите «Подключить», чтобы подключиться снова.");
        case LaserFault::NoAnswer:
            return QStringLiteral("Контроллер не отвечает. Нажмите «Подключить», чтобы подключиться снова.");
        case LaserFault::None:
            break;
    }
    return {};
}

// The box is made without a parent; adding it to the panel's form layout gives it one.
QSpinBox* spin(int min, int max, const QString& suffix)
{
    auto* b = new QSpinBox;
    b->setRange(min, max);
    b->setSuffix(suffix);
    return b;
}

}  // namespace

// Qt::Window makes the panel a top-level window of its own even though it has a parent.
LaserPanel::LaserPanel(const EditorState& state, QSettings* store, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state), m_store(store)
{
    setWindowTitle(QStringLiteral("Лазер"));
    // Both are children of the panel and are deleted after its destructor body has run, so the
    // destructor can still reach m_link.
    m_discovery = new DacDiscovery(this);
    m_link = new EtherDreamLink(this);

    dacList = new QTreeWidget;
    dacList->setHeaderLabels({QStringLiteral("Адрес"), QStringLiteral("MAC"), QStringLiteral("Буфер"),
                              QStringLiteral("Макс. точек/с"), QStringLiteral("Состояние")});
    dacList->setRootIsDecorated(false);
    dacList->setMinimumHeight(90);
    addressEdit = new QLineEdit;
    addressEdit->setPlaceholderText(QStringLiteral("адрес контроллера, например 192.0.2.10"));
    connectButton = new QPushButton(QStringLiteral("Подключить"));
    armButton = new QPushButton;
    armButton->setMinimumHeight(48);
    stopButton = new QPushButton(QStringLiteral("Аварийный стоп (Esc, пробел)"));
    stopButton->setMinimumHeight(32);
    // Wrapped, so that the live figures do not widen the window under the user's hand.
    stateLabel = new QLabel;
    stateLabel->setWordWrap(true);
    messageLabel = new QLabel;
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    // Their room is kept while they are empty: a message appearing must not move the arm
    // button under the user's hand.
    stateLabel->setMinimumHeight(2 * stateLabel->fontMetrics().lineSpacing());
    messageLabel->setMinimumHeight(4 * messageLabel->fontMetrics().lineSpacing());

    // Size runs from 1 to 100 percent and each offset from -255 to 255; values from the store are
    // clamped to these ranges in loadSettings.
    sizeBox = spin(1, 100, QStringLiteral(" %"));
    offsetXBox = spin(-255, 255, {});
    offsetYBox = spin(-255, 255, {});
    flipXBox = new QCheckBox(QStringLiteral("Отразить по X"));
    flipYBox = new QCheckBox(QStringLiteral("Отразить по Y"));
    swapBox = new QCheckBox(QStringLiteral("Поменять X и Y"));
    colourButton = new QPushButton(QStringLiteral("Цвет…"));
    brightnessBox = spin(0, 100, QStringLiteral(" %"));

    auto* address = new QHBoxLayout;
    address->addWidget(addressEdit, 1);
    address->addWidget(connectButton);
    auto* settings = new QFormLayout;
    settings->addRow(QStringLiteral("Размер:"), sizeBox);
    settings->addRow(QStringLiteral("Сдвиг X:"), offsetXBox);
    settings->addRow(QStringLiteral("Сдвиг Y:"), offsetYBox);
    settings->addRow(flipXBox);
    settings->addRow(flipYBox);
    settings->addRow(swapBox);
    settings->addRow(QStringLiteral("Цвет:"), colourButton);
    settings->addRow(QStringLiteral("Яркость:"), brightnessBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Найденные контроллеры Ether Dream:")));
    layout->addWidget(dacList);
    layout->addLayout(address);
    layout->addWidget(armButton);
    layout->addWidget(stopButton);
    layout->addWidget(stateLabel);
    layout->addWidget(messageLabel);
    layout->addLayout(settings);
    layout->addStretch(1);  // room to spare goes below the settings

    // loadSettings runs before the signals are connected, so filling the boxes from the store
    // neither saves the settings back nor sends a frame for each box.
    loadSettings();
    connect(connectButton, &QPushButton::clicked, this, &LaserPanel::connectClick);
    connect(armButton, &QPushButton::clicked, this, &LaserPanel::armClick);
    connect(stopButton, &QPushButton::clicked, this, &LaserPanel::emergencyStop);
    connect(colourButton, &QPushButton::clicked, this, &LaserPanel::chooseColour);
    // Every box and check box leads to settingsChanged, which reads all of them anew, so the order
    // in which they change does not matter.
    for (QSpinBox* b : {sizeBox, offsetXBox, offsetYBox, brightnessBox})
        connect(b, &QSpinBox::valueChanged, this, &LaserPanel::settingsChanged);
    for (QCheckBox* b : {flipXBox, flipYBox, swapBox})
        connect(b, &QCheckBox::toggled, this, &LaserPanel::settingsChanged);
    // Clicking a found DAC only copies its address from the first column into the field;
    // connecting still takes the button.
    connect(dacList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { addressEdit->setText(item->text(0)); });
    connect(m_discovery, &DacDiscovery::dacsChanged, this, &LaserPanel::refreshDacs);
    // Each state change of the link updates the buttons and messages at once, without waiting for
    // a tick.
    connect(m_link, &EtherDreamLink::stateChanged, this, &LaserPanel::syncControls);
    // A user's DACs broadcast to the network on the usual port. The tests listen on the loopback
    // address only, each on a port of its own ("127.0.0.1:PORT"; 0 hears nothing), so that tests
    // running side by side do not take each other's broadcasts.
    const QString where = qEnvironmentVariable("ORVED_DAC_LISTEN", QStringLiteral("0.0.0.0"));
    const QHostAddress listen(where.section(QLatin1Char(':'), 0, 0));
    bool portGiven = false;
    const uint port = where.section(QLatin1Char(':'), 1, 1).toUInt(&portGiven);
    m_discovery->listen(listen.isNull() ? QHostAddress(QHostAddress::AnyIPv4) : listen,
                        portGiven && port <= 65535 ? quint16(port) : etherdream::kBroadcastPort);
    m_timer = new QTimer(this);
    // A precise timer keeps the 5 ms period rather than letting Qt coarsen it.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &LaserPanel::tick);
    m_timer->start(kTickMs);
    // The first call sets the arm button's text and colour before any state change arrives.
    syncControls();
}

LaserPanel::~LaserPanel()
{
    // Destroying the panel stops the beam whatever state the link is in.
    m_link->emergencyStop();
}

bool LaserPanel::mayBeLit() const
{
    const LaserState s = m_link->status().state;
    // Arming and Stopping count as lit too, so in either state the arm button is red and a click
    // stops the beam rather than arming it again.
    return isLit(s) || s == LaserState::Arming || s == LaserState::Stopping;
}

void LaserPanel::emergencyStop()
{
    m_link->emergencyStop();
    syncControls();
}

void LaserPanel::hideEvent(QHideEvent* event)
{
    // Hiding the panel stops the beam before the widget hides, so the beam is not left lit with
    // its controls out of sight.
    emergencyStop();
    QWidget::hideEvent(event);
}

void LaserPanel::setScanRate(int pointsPerSecond)
{
    // The requested rate is kept uncapped, so a later connection to a faster DAC gets it in full
    // and syncControls can say when it was capped. With 30000 requested and m_maxRate at 20000,
    // the link is sent 20000; with m_maxRate 0 (no matching DAC) the rate passes unchanged.
    m_scanRate = pointsPerSecond;
    const uint32_t rate =
        m_maxRate > 0 ? std::min<uint32_t>(uint32_t(pointsPerSecond), m_maxRate) : uint32_t(pointsPerSecond);
    m_link->setPointRate(rate);
}

// The address is a host, or host:port for a DAC behind a forwarded port.
void LaserPanel::connectClick()
{
    QString address = addressEdit->text().trimmed();
    quint16 port = etherdream::kControlPort;
    const qsizetype colon = address.lastIndexOf(QLatin1Char(':'));
    if (colon > 0 && address.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const uint p = address.mid(colon + 1).toUInt(&ok);
        // A bad port stops here, before anything is saved or connected.
        if (!ok || p == 0 || p > 65535) {
            messageLabel->setText(QStringLiteral("Неверный номер порта: %1").arg(address.mid(colon + 1)));
            return;
        }
        port = quint16(p);
        address.truncate(colon);
    }
    // An empty address does nothing, and the message label keeps its text.
    if (address.isEmpty())
        return;
    // The rate cap and buffer size come from the discovered DAC whose address text matches
    // exactly. A DAC that was typed in but never heard keeps m_maxRate at 0, which means no cap,
    // and the link's buffer capacity is left as it was.
    m_maxRate = 0;
    for (const FoundDac& d : m_discovery->dacs())
        if (d.address.toString() == address) {
            m_maxRate = d.broadcast.maxPointRate;
            m_link->setBufferCapacity(d.broadcast.bufferCapacity);
        }
    // Saved before connecting, so the address is remembered even when the connection fails.
    saveSettings();
    m_link->connectTo(address, port);
    // Applied again once the new DAC's cap is known.
    setScanRate(m_scanRate);
    syncControls();
}

// The arm button lights when the beam is off and puts it out when it is on: one button, its
// state written on it in words and colour.
void LaserPanel::armClick()
{
    if (mayBeLit()) {
        m_link->stop();
    } else {
        // The frame goes out before arm, so the link holds the current picture before the beam is
        // asked to light.
        sendFrame();
        m_link->arm();
    }
    syncControls();
}

void LaserPanel::tick()
{
    // While disconnected nothing is compared or sent, and the label keeps its last text.
    if (m_link->status().state == LaserState::Disconnected)
        return;
    // The point lists are compared element by element, so moving any single point sends the whole
    // frame again.
    if (!m_sentOnce || m_state.PointX != m_sentX || m_state.PointY != m_sentY)
        sendFrame();
    const LaserStatus s = m_link->status();
    // The figures are rewritten only after kShowEveryTicks ticks, or at once when the state
    // differs from the one last shown.
    if (--m_ticksToShow > 0 && s.state == m_shownState)
        return;
    m_ticksToShow = kShowEveryTicks;
    m_shownState = s.state;
    stateLabel->setText(QStringLiteral("%1 · буфер %2 из %3 · %4 точек/с · показано %5 точек · опустошений %6")
                            .arg(stateText(s.state))
                            .arg(s.bufferFullness)
                            .arg(s.bufferCapacity)
                            .arg(s.pointRate)
                            .arg(s.pointsPlayed)
                            .arg(s.underflows));
}

// A picture that would hold the beam still is sent dark, and the user is told why.
void LaserPanel::sendFrame()
{
    const Picture p{m_state.PointX, m_state.PointY};
    // m_refused holds until the next frame is sent; the frame still goes out, but dark, and
    // syncControls shows why.
    m_refused = holdsBeamStill(p);
    m_link->setFrame(pictureFrame(p, m_settings, !m_refused));
    // These copies are what tick compares against, so an unchanged picture is not sent again.
    m_sentX = m_state.PointX;
    m_sentY = m_state.PointY;
    m_sentOnce = true;
    syncControls();
}

void LaserPanel::settingsChanged()
{
    // Every field is read from its widget each time, not only the one that changed.
    m_settings.sizePercent = sizeBox->value();
    m_settings.offsetX = offsetXBox->value();
    m_settings.offsetY = offsetYBox->value();
    m_settings.flipX = flipXBox->isChecked();
    m_settings.flipY = flipYBox->isChecked();
    m_settings.swapXY = swapBox->isChecked();
    m_settings.brightnessPercent = brightnessBox->value();
    // Each change is saved at once and sent as a new frame, so a lit beam shows it straight away.
    saveSettings();
    sendFrame();
}

void LaserPanel::chooseColour()
{
    // The current colour is offered as the starting choice; Cancel returns an invalid colour,
    // which leaves everything unchanged.
    const QColor c = QColorDialog::getColor(QColor(m_settings.colour.r, m_settings.colour.g, m_settings.colour.b), this,
                                            QStringLiteral("Цвет луча"));
    if (!c.isValid())
        return;
    m_settings.colour = Rgb{uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
    saveSettings();
    sendFrame();
}

void LaserPanel::refreshDacs()
{
    // The list is rebuilt from scratch on each discovery change, so a selection in it is lost; the
    // address field is not touched.
    dacList->clear();
    for (const FoundDac& d : m_discovery->dacs()) {
        // Only a light engine in emergency stop is shown as stopped; every other state is shown as
        // ready.
        const bool stopped = d.broadcast.status.lightEngine == etherdream::LightEngine::EmergencyStop;
        new QTreeWidgetItem(dacList, {d.address.toString(), d.mac(), QString::number(d.broadcast.bufferCapacity),
                                      QString::number(d.broadcast.maxPointRate),
                                      stopped ? QStringLiteral("аварийный стоп") : QStringLiteral("готов")});
    }
}

void LaserPanel::syncControls()
{
    const LaserStatus s = m_link->status();
    const bool lit = mayBeLit();
    // The arm button stays usable in every state but Disconnected, faults included, so a lit beam
    // can always be put out from it.
    armButton->setEnabled(s.state != LaserState::Disconnected);
    armButton->setText(lit ? QStringLiteral("ЛУЧ ВКЛЮЧЁН — нажмите, чтобы выключить")
                           : QStringLiteral("Луч выключен — нажмите, чтобы включить"));
    armButton->setStyleSheet(lit ? QStringLiteral("background: #d00000; color: white; font-weight: bold")
                                 : QStringLiteral("background: #d8d8d8; color: black"));
    // Connect is disabled only while a connection is being made, so a second click cannot start
    // another one.
    connectButton->setEnabled(!m_link->connecting());
    QStringList messages;
    if (s.fault != LaserFault::None)
        messages << faultText(s.fault);
    if (m_refused)
        messages << QStringLiteral("Картинка держит луч на месте (все точки почти в одной точке) — луч погашен.");
    // With a scan rate of 30000 against a DAC maximum of 20000 both numbers are shown; with
    // m_maxRate at 0 this message never appears.
    if (m_maxRate > 0 && uint32_t(m_scanRate) > m_maxRate)
        messages << QStringLiteral(
                        "Скорость проектора %1 точек/с больше наибольшей скорости контроллера; "
                        "выводится %2 точек/с.")
                        .arg(m_scanRate)
                        .arg(m_maxRate);
    // With no messages the label is emptied; its minimum height keeps the room, so the layout does
    // not move.
    messageLabel->setText(messages.join(QLatin1Char('\n')));
}

void LaserPanel::loadSettings()
{
    // Without a settings file (the window tests) every run starts from the defaults.
    const auto stored = [this](const char* key, const QVariant& fallback) {
        // Without a store every key returns its fallback.
        return m_store ? m_store->value(QLatin1String(key), fallback) : fallback;
    };
    sizeBox->setValue(stored("laser/size", 100).toInt());
    offsetXBox->setValue(stored("laser/offsetX", 0).toInt());
    offsetYBox->setValue(stored("laser/offsetY", 0).toInt());
    flipXBox->setChecked(stored("laser/flipX", false).toBool());
    flipYBox->setChecked(stored("laser/flipY", false).toBool());
    swapBox->setChecked(stored("laser/swapXY", false).toBool());
    brightnessBox->setValue(stored("laser/brightness", 100).toInt());
    // A stored colour that does not parse becomes invalid and falls back to green, the same as the
    // default.
    const QColor c(stored("laser/colour", QStringLiteral("#00ff00")).toString());
    addressEdit->setText(stored("laser/address", QString()).toString());
    // The values are read back from the boxes rather than the store, so stored numbers arrive
    // clamped: a stored size of 500 becomes 100.
    m_settings =
        LaserSettings{sizeBox->value(),
                      offsetXBox->value(),
                      offsetYBox->value(),
                      flipXBox->isChecked(),
                      flipYBox->isChecked(),
                      swapBox->isChecked(),
                      c.isValid() ? Rgb{uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())} : Rgb{0, 255, 0},
                      brightnessBox->value()};
}

void LaserPanel::saveSettings() const
{
    // Without a store nothing is kept, so the next panel starts from the defaults again.
    if (!m_store)
        return;
    QSettings& st = *m_store;
    st.setValue(QStringLiteral("laser/size"), m_settings.sizePercent);
    st.setValue(QStringLiteral("laser/offsetX"), m_settings.offsetX);
    st.setValue(QStringLiteral("laser/offsetY"), m_settings.offsetY);
    st.setValue(QStringLiteral("laser/flipX"), m_settings.flipX);
    st.setValue(QStringLiteral("laser/flipY"), m_settings.flipY);
    st.setValue(QStringLiteral("laser/swapXY"), m_settings.swapXY);
    st.setValue(QStringLiteral("laser/brightness"), m_settings.brightnessPercent);
    st.setValue(QStringLiteral("laser/colour"),
                QColor(m_settings.colour.r, m_settings.colour.g, m_settings.colour.b).name());
    // The address is stored as typed, port included, and saved along with the beam settings on
    // every change.
    st.setValue(QStringLiteral("laser/address"), addressEdit->text());
}

}  // namespace orved
