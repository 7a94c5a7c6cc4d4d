// An Ether Dream DAC over the network: the stream's bytes carried by an event-driven TCP
// socket on the window's thread, never waiting on it, and a short timer that keeps the DAC's
// buffer fed.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include "laser/ether_dream_stream.h"
#include "laser/laser_dac.h"

namespace orved {

class EtherDreamLink : public QObject, public LaserDac {
    Q_OBJECT
public:
    explicit EtherDreamLink(QObject* parent = nullptr);
    ~EtherDreamLink() override;

    // Connects to the DAC; status() says Disconnected with ConnectionLost when it fails.
    void connectTo(const QString& host, quint16 port);
    void disconnectFrom();
    // The buffer size the DAC announces in its broadcasts, when it is known.
    void setBufferCapacity(int points);
    void setBufferTime(int milliseconds) { m_stream.setBufferTime(int64_t(milliseconds) * 1000); }

    void setFrame(LaserFrame frame) override;
    void setPointRate(uint32_t pointsPerSecond) override;
    void arm() override;
    void stop() override;
    void emergencyStop() override;
    LaserStatus status() const override { return m_stream.status(); }
    const etherdream::DacStatus& dacStatus() const { return m_stream.dacStatus(); }
    bool connecting() const { return m_socket.state() == QAbstractSocket::ConnectingState; }

signals:
    // The state or the fault changed.
    void stateChanged();

private:
    int64_t nowUs() const { return m_clock.nsecsElapsed() / 1000; }
    void onConnected();
    void onReadyRead();
    void onClosed();
    void onTick();
    void flush();

    QTcpSocket m_socket;
    QTimer m_tick;
    QTimer m_connectTimeout;
    QElapsedTimer m_clock;
    etherdream::Stream m_stream;
    LaserState m_shownState = LaserState::Disconnected;
    LaserFault m_shownFault = LaserFault::None;
    bool m_closing = false;  // our own close, not a lost connection
};

}  // namespace orved
