// Listening for the DACs' broadcasts. A datagram too short to be a broadcast is dropped.
#include "laser/link/dac_discovery.h"

#include <QNetworkDatagram>

namespace orved {

QString FoundDac::mac() const
{
    QStringList parts;
    for (uint8_t b : broadcast.mac)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(':'));
}

DacDiscovery::DacDiscovery(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &DacDiscovery::onReadyRead);
}

bool DacDiscovery::listen(const QHostAddress& address, quint16 port)
{
    return m_socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void DacDiscovery::onReadyRead()
{
    // Bounded: what is waiting now, not what keeps arriving while we read.
    for (int k = 0; k < 256 && m_socket.hasPendingDatagrams(); ++k) {
        const QNetworkDatagram d = m_socket.receiveDatagram(512);
        const QByteArray data = d.data();
        etherdream::DacBroadcast b;
        if (!etherdream::readBroadcast(
                std::span(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())), b))
            continue;
        const QHostAddress from(d.senderAddress().toIPv4Address());
        auto it = std::find_if(m_dacs.begin(), m_dacs.end(), [&](const FoundDac& f) { return f.address == from; });
        if (it == m_dacs.end())
            it = m_dacs.insert(m_dacs.end(), FoundDac{from, b, 0});
        it->broadcast = b;
        it->heardMs = QDateTime::currentMSecsSinceEpoch();
    }
    emit dacsChanged();
}

}  // namespace orved
