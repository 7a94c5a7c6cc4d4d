// The Ether Dream stream on a TCP socket. Every call hands the stream the time, then writes
// what it has to send at once; the socket never blocks the thread.
#include "laser/link/ether_dream_link.h"

namespace orved {

namespace {

constexpr int kTickLitMs = 3;     // while lit: well inside a frame at any rate the DAC takes
constexpr int kTickQuietMs = 50;  // connected but dark: pings and the DAC's stop state
constexpr int kConnectTimeoutMs = 2000;

}  // namespace

EtherDreamLink::EtherDreamLink(QObject* parent) : QObject(parent)
{
    m_clock.start();
    m_tick.setTimerType(Qt::PreciseTimer);
    m_connectTimeout.setSingleShot(true);
    connect(&m_socket, &QTcpSocket::connected, this, &EtherDreamLink::onConnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &EtherDreamLink::onReadyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, &EtherDreamLink::onClosed);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &EtherDreamLink::onClosed);
    connect(&m_tick, &QTimer::timeout, this, &EtherDreamLink::onTick);
    connect(&m_connectTimeout, &QTimer::timeout, this, &EtherDreamLink::onClosed);
}

// Dark before the connection goes: closing the program or the panel while the beam may be lit
// is an emergency stop. After a clean stop the DAC is idle and left as it is.
EtherDreamLink::~EtherDreamLink()
{
    const LaserState s = m_stream.status().state;
    if (s != LaserState::Disarmed && s != LaserState::EmergencyStopped)
        emergencyStop();
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.flush();
    m_closing = true;
    m_socket.abort();
}

void EtherDreamLink::connectTo(const QString& host, quint16 port)
{
    disconnectFrom();
    m_stream.clearFault();
    m_socket.connectToHost(host, port);
    m_connectTimeout.start(kConnectTimeoutMs);
    emit stateChanged();
}

void EtherDreamLink::disconnectFrom()
{
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return;
    emergencyStop();
    m_socket.flush();
    m_closing = true;
    m_socket.abort();
    m_closing = false;
    m_tick.stop();
    m_connectTimeout.stop();
    m_stream.lost();
    m_stream.clearFault();
    flush();
}

void EtherDreamLink::setBufferCapacity(int points)
{
    m_stream.setBufferCapacity(points);
}

void EtherDreamLink::setFrame(LaserFrame frame)
{
    m_stream.setFrame(std::move(frame));
    flush();
}

void EtherDreamLink::setPointRate(uint32_t pointsPerSecond)
{
    m_stream.setPointRate(pointsPerSecond);
    m_stream.tick(nowUs());
    flush();
}

void EtherDreamLink::arm()
{
    m_stream.arm(nowUs());
    flush();
}

void EtherDreamLink::stop()
{
    m_stream.stop(nowUs());
    flush();
}

void EtherDreamLink::emergencyStop()
{
    m_stream.emergencyStop(nowUs());
    flush();
}

void EtherDreamLink::onConnected()
{
    m_connectTimeout.stop();
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_stream.connected(nowUs());
    flush();
}

void EtherDreamLink::onReadyRead()
{
    const QByteArray bytes = m_socket.readAll();
    m_stream.received(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), nowUs());
    flush();
}

// The connection failed, closed or never came up: the user is told either way.
void EtherDreamLink::onClosed()
{
    if (m_closing)
        return;
    m_connectTimeout.stop();
    m_tick.stop();
    m_closing = true;
    m_socket.abort();
    m_closing = false;
    m_stream.lost();
    flush();
}

void EtherDreamLink::onTick()
{
    m_stream.tick(nowUs());
    if (m_stream.wantsDisconnect()) {
        m_socket.abort();
        m_stream.lost();
        m_tick.stop();
    }
    flush();
}

void EtherDreamLink::flush()
{
    const etherdream::Bytes out = m_stream.takeOutgoing();
    if (!out.empty() && m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.write(reinterpret_cast<const char*>(out.data()), qint64(out.size()));
    const LaserStatus s = m_stream.status();
    if (s.state != LaserState::Disconnected) {
        const int interval = (isLit(s.state) || s.state == LaserState::Arming || s.state == LaserState::Stopping)
                                 ? kTickLitMs
                                 : kTickQuietMs;
        if (!m_tick.isActive() || m_tick.interval() != interval)
            m_tick.start(interval);
    }
    if (s.state != m_shownState || s.fault != m_shownFault) {
        m_shownState = s.state;
        m_shownFault = s.fault;
        emit stateChanged();
    }
}

}  // namespace orved
