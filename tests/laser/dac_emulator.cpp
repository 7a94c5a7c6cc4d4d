// The emulated DAC's commands follow the published state machines: prepare from idle, begin
// from prepared, data and rate changes while prepared or playing, stop, the emergency stop
// from any state, and its clearing only once the cause is gone.
#include "dac_emulator.h"

namespace orved::test {

using namespace etherdream;

namespace {

// At most this many rate changes wait at once; a seventeenth kQueueRate gets kNakFull until a
// point with the rate-change bit uses one up.
constexpr size_t kRateQueue = 16;
// Points are not played one by one on time: every 2 ms advance() plays all those whose time has
// passed, each still stamped with its own due time.
constexpr int kPlayTickMs = 2;

}  // namespace

// The broadcast timer is only connected here; nothing is announced until broadcastTo() starts it.
DacEmulator::DacEmulator(QObject* parent) : QObject(parent)
{
    m_clock.start();
    m_status.protocol = 0;
    connect(&m_server, &QTcpServer::newConnection, this, &DacEmulator::onNewConnection);
    m_playTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_playTimer, &QTimer::timeout, this, &DacEmulator::advance);
    m_playTimer.start(kPlayTickMs);
    connect(&m_broadcastTimer, &QTimer::timeout, this, &DacEmulator::sendBroadcast);
}

void DacEmulator::sendBroadcast()
{
    DacBroadcast b;
    // The first byte 0x02 marks a locally administered address.
    b.mac = {0x02, 0x00, 0x00, 0x0e, 0xd0, 0x01};
    b.hwRevision = 2;
    b.swRevision = 2;
    // The capacity is cut to 16 bits to fit the broadcast field.
    b.bufferCapacity = static_cast<uint16_t>(m_capacity);
    b.maxPointRate = kMaxRate;
    b.status = m_status;
    Bytes out;
    appendBroadcast(out, b);
    m_udp.writeDatagram(reinterpret_cast<const char*>(out.data()), qint64(out.size()), QHostAddress::LocalHost,
                        m_broadcastPort);
}

// The client socket is a child: it must not call back into a half-destroyed emulator.
DacEmulator::~DacEmulator()
{
    if (m_client) {
        // abort() emits disconnected; cutting the connections first keeps onClientGone() from
        // running during destruction.
        m_client->disconnect(this);
        m_client->abort();
    }
}

bool DacEmulator::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void DacEmulator::broadcastTo(quint16 port)
{
    m_broadcastPort = port;
    // One broadcast now, then one each second.
    m_broadcastTimer.start(1000);
    sendBroadcast();
}

void DacEmulator::onNewConnection()
{
    // One host at a time, as the DAC has it: a second connection is turned away.
    for (int k = 0; k < 16 && m_server.hasPendingConnections(); ++k) {
        QTcpSocket* s = m_server.nextPendingConnection();
        if (m_client) {
            s->abort();
            s->deleteLater();
            continue;
        }
        m_client = s;
        // Bytes of a half-received command from an earlier client must not be joined to the new
        // client's bytes.
        m_in.clear();
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(s, &QTcpSocket::readyRead, this, &DacEmulator::onReadyRead);
        connect(s, &QTcpSocket::disconnected, this, &DacEmulator::onClientGone);
        // Each new host is greeted at once with a status reply, given as an ACK to ping.
        reply(kAck, kPing);
    }
}

void DacEmulator::onClientGone()
{
    if (!m_client)
        return;
    // The socket is deleted later because this runs inside its own disconnected signal.
    m_client->deleteLater();
    m_client = nullptr;
    // Points due before the disconnect are played and recorded first; only then is the buffer
    // emptied.
    advance();
    stopPlayback(0);
}

void DacEmulator::dropClient()
{
    if (m_client)
        m_client->abort();
}

void DacEmulator::setInterlockOpen(bool open)
{
    // Points due before the interlock changed are played under the old state.
    advance();
    m_interlockOpen = open;
    if (open) {
        m_status.lightEngine = LightEngine::EmergencyStop;
        // Opening sets both flags, but closing clears only kEstopByInput's companion
        // kEstopInputActive, so the stop stays until kClearEmergencyStop, which this method's
        // m_interlockOpen must allow.
        m_status.lightEngineFlags |= kEstopByInput | kEstopInputActive;
        stopPlayback(kEndedInEstop);
    } else {
        m_status.lightEngineFlags &= static_cast<uint16_t>(~kEstopInputActive);
    }
}

void DacEmulator::stopPlayback(uint16_t flag)
{
    m_status.playback = Playback::Idle;
    // The flag is added to those already set, never replacing them, and the shutter bit is
    // cleared; only kPrepare resets the flags to 0.
    m_status.playbackFlags = static_cast<uint16_t>((m_status.playbackFlags | flag) & ~kShutterOpen);
    m_buffer.clear();
    m_rates.clear();
    m_status.bufferFullness = 0;
}

// Plays every point whose time has come; running dry while playing is an underflow, and the
// DAC goes idle as the real one does.
void DacEmulator::advance()
{
    if (m_status.playback != Playback::Playing)
        return;
    const int64_t now = nowUs();
    // kData never lets the buffer grow past m_capacity, so at most that many points can be popped;
    // the extra pass reaches the empty check that reports the underflow.
    for (int k = 0; k < m_capacity + 1 && m_nextPointUs <= double(now); ++k) {
        if (m_buffer.empty()) {
            ++m_underflows;
            stopPlayback(kEndedInUnderflow);
            return;
        }
        const DacPoint p = m_buffer.front();
        m_buffer.pop_front();
        // A rate-change point with no queued rate keeps the current rate.
        if ((p.control & kRateChangeBit) && !m_rates.empty()) {
            m_status.pointRate = m_rates.front();
            m_rates.pop_front();
        }
        // Recording stops at kMaxRecorded, but playback goes on.
        if (m_played.size() < kMaxRecorded)
            m_played.push_back(PlayedPoint{p, m_status.pointRate, int64_t(m_nextPointUs)});
        ++m_status.pointCount;
        // At 30000 points per second the next point is due 33.3 µs later; a rate of 0 is treated
        // as 1, giving one point a second instead of a division by zero.
        m_nextPointUs += 1e6 / double(std::max<uint32_t>(m_status.pointRate, 1));
    }
    m_status.bufferFullness = static_cast<uint16_t>(m_buffer.size());
}

void DacEmulator::reply(uint8_t response, uint8_t command)
{
    if (!m_client)
        return;
    // Every reply reports the fullness as it is now, including points just queued or played.
    m_status.bufferFullness = static_cast<uint16_t>(m_buffer.size());
    Bytes out;
    appendResponse(out, DacResponse{response, command, m_status});
    m_client->write(reinterpret_cast<const char*>(out.data()), qint64(out.size()));
    if (response == kNakFull)
        ++m_naksFull;
    if (response == kNakInvalid)
        ++m_naksInvalid;
}

void DacEmulator::onReadyRead()
{
    if (!m_client)
        return;
    m_in += m_client->readAll();
    // Points due are played before any command is read, so each reply's status is current.
    advance();
    qsizetype at = 0;
    DacCommand c;
    // Bounded by the bytes received: every command takes at least one.
    while (at < m_in.size()) {
        const size_t used = readCommand(
            std::span(reinterpret_cast<const uint8_t*>(m_in.constData()) + at, size_t(m_in.size() - at)), c);
        // 0 means the command is not complete yet; its bytes stay in m_in until more arrive.
        if (used == 0)
            break;
        at += qsizetype(used);
        m_commands.push_back(c.code);
        reply(handle(c), c.code);
        emit commandHandled(c.code);
        // A slot on commandHandled may have dropped the client; parsing stops, and m_in is cleared
        // when the next client connects.
        if (!m_client)
            return;
    }
    m_in.remove(0, at);
}

uint8_t DacEmulator::handle(const DacCommand& c)
{
    // Both conditions are taken from the state before this command changes it.
    const bool ready = m_status.lightEngine == LightEngine::Ready;
    const bool streaming = m_status.playback == Playback::Prepared || m_status.playback == Playback::Playing;
    switch (c.code) {
        case kPing:
            return kAck;
        case kPrepare:
            if (m_status.playback != Playback::Idle || !ready)
                return kNakInvalid;
            m_buffer.clear();
            m_rates.clear();
            m_status.playback = Playback::Prepared;
            m_status.playbackFlags = 0;
            m_status.pointCount = 0;
            return kAck;
        case kBegin:
            if (m_status.playback != Playback::Prepared || !ready)
                return kNakInvalid;
            m_status.playback = Playback::Playing;
            m_status.playbackFlags |= kShutterOpen;
            // A rate above kMaxRate is clamped rather than refused.
            m_status.pointRate = std::min(c.pointRate, kMaxRate);
            // The first point is due at once.
            m_nextPointUs = double(nowUs());
            return kAck;
        case kQueueRate:
            if (!streaming)
                return kNakInvalid;
            if (m_rates.size() >= kRateQueue)
                return kNakFull;
            m_rates.push_back(std::min(c.pointRate, kMaxRate));
            return kAck;
        case kData:
            // A stopped light engine is reported before a wrong playback state, so data after an
            // emergency stop gets kNakStopCondition.
            if (!ready)
                return kNakStopCondition;
            if (!streaming)
                return kNakInvalid;
            // m_refuseData forces that many refusals, each one counting it down; a packet that
            // does not fit whole is refused whole, so with a capacity of 1800 and 1700 points
            // buffered, 200 more are all refused.
            if (m_refuseData > 0 || m_buffer.size() + c.points.size() > size_t(m_capacity)) {
                m_refuseData = std::max(0, m_refuseData - 1);
                return kNakFull;
            }
            m_buffer.insert(m_buffer.end(), c.points.begin(), c.points.end());
            // The cap is checked before the insert, so the last packet may carry the record past
            // kMaxRecorded.
            if (m_received.size() < kMaxRecorded)
                m_received.insert(m_received.end(), c.points.begin(), c.points.end());
            return kAck;
        case kStop:
            if (!streaming)
                return kNakInvalid;
            stopPlayback(0);
            return kAck;
        case kEmergencyStop:
        case kEmergencyStopAlt:
            // Accepted in every state, including one already stopped, and counted each time.
            ++m_estops;
            m_status.lightEngine = LightEngine::EmergencyStop;
            m_status.lightEngineFlags |= kEstopByCommand;
            stopPlayback(kEndedInEstop);
            return kAck;
        case kClearEmergencyStop:
            // Clearing is refused while the interlock is still open, whichever way the stop began.
            if (m_status.lightEngine != LightEngine::EmergencyStop || m_interlockOpen)
                return kNakInvalid;
            m_status.lightEngine = LightEngine::Ready;
            m_status.lightEngineFlags = 0;
            return kAck;
        default:
            // An unknown command stops the light engine, as the protocol says it does.
            m_status.lightEngine = LightEngine::EmergencyStop;
            m_status.lightEngineFlags |= kEstopByCommand;
            stopPlayback(kEndedInEstop);
            return kNakInvalid;
    }
}

}  // namespace orved::test
