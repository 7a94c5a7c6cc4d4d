// An Ether Dream DAC of our own for the tests, written from the published protocol: it takes
// one TCP connection on 127.0.0.1, answers every command, plays the buffered points at the
// set rate by the wall clock, and records what it played. It never binds or sends elsewhere.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <deque>
#include <vector>

#include "laser/ether_dream_protocol.h"

namespace orved::test {

struct PlayedPoint {
    etherdream::DacPoint point;
    uint32_t rate = 0;  // the rate it was played at
    int64_t atUs = 0;
};

class DacEmulator : public QObject {
    Q_OBJECT
public:
    explicit DacEmulator(QObject* parent = nullptr);
    ~DacEmulator() override;
    // Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    // Broadcasts its status to 127.0.0.1:port once a second.
    void broadcastTo(quint16 port);

    void setCapacity(int points) { m_capacity = points; }
    // The next count data commands are answered NAK full, whatever the room.
    void refuseData(int count) { m_refuseData = count; }
    // The interlock: opening it stops the light engine as the DAC's own emergency stop does.
    void setInterlockOpen(bool open);
    void dropClient();

    const std::vector<PlayedPoint>& played() const { return m_played; }
    const std::vector<etherdream::DacPoint>& received() const { return m_received; }
    const std::vector<uint8_t>& commands() const { return m_commands; }
    etherdream::DacStatus status() const { return m_status; }
    int underflows() const { return m_underflows; }
    int naksFull() const { return m_naksFull; }
    int naksInvalid() const { return m_naksInvalid; }
    int estops() const { return m_estops; }
    bool clientConnected() const { return m_client != nullptr; }
    // The clock of the played points' times, for a caller timing its own events against them.
    QElapsedTimer clock() const { return m_clock; }
    uint32_t maxRate() const { return kMaxRate; }

    static constexpr uint32_t kMaxRate = 100000;
    static constexpr size_t kMaxRecorded = 4'000'000;  // bounds the memory of a long run

signals:
    void commandHandled(uint8_t command);

private:
    void onNewConnection();
    void onReadyRead();
    void onClientGone();
    void advance();
    void sendBroadcast();
    uint8_t handle(const etherdream::DacCommand& c);
    void reply(uint8_t response, uint8_t command);
    void stopPlayback(uint16_t flag);
    int64_t nowUs() const { return m_clock.nsecsElapsed() / 1000; }

    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
    QUdpSocket m_udp;
    quint16 m_broadcastPort = 0;
    QTimer m_playTimer;
    QTimer m_broadcastTimer;
    QElapsedTimer m_clock;
    QByteArray m_in;

    etherdream::DacStatus m_status;
    std::deque<etherdream::DacPoint> m_buffer;
    std::deque<uint32_t> m_rates;
    int m_capacity = 1800;
    double m_nextPointUs = 0;
    bool m_interlockOpen = false;
    int m_refuseData = 0;

    std::vector<PlayedPoint> m_played;
    std::vector<etherdream::DacPoint> m_received;
    std::vector<uint8_t> m_commands;
    int m_underflows = 0;
    int m_naksFull = 0;
    int m_naksInvalid = 0;
    int m_estops = 0;
};

}  // namespace orved::test
