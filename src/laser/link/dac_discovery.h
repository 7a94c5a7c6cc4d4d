// The Ether Dream DACs on the network, heard from the status each one broadcasts once a
// second on UDP port 7654. Only listens; it never sends.
#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <vector>

#include "laser/ether_dream_protocol.h"

namespace orved {

struct FoundDac {
    QHostAddress address;
    etherdream::DacBroadcast broadcast;
    qint64 heardMs = 0;  // when last heard, ms since the epoch
    QString mac() const;
};

class DacDiscovery : public QObject {
    Q_OBJECT
public:
    explicit DacDiscovery(QObject* parent = nullptr);
    // False when the port cannot be bound (another program holds it); error() says why.
    bool listen(const QHostAddress& address = QHostAddress::AnyIPv4, quint16 port = etherdream::kBroadcastPort);
    QString error() const { return m_socket.errorString(); }
    // The DACs heard, in the order first heard; one per address.
    const std::vector<FoundDac>& dacs() const { return m_dacs; }

signals:
    void dacsChanged();

private:
    void onReadyRead();

    QUdpSocket m_socket;
    std::vector<FoundDac> m_dacs;
};

}  // namespace orved
