// The Ether Dream host state machine. One command waits for its reply at a time (the emergency
// stop alone goes out at once), so every reply's status is the DAC's state after that command,
// and the buffer between replies is estimated from the rate it plays at.
#include "laser/ether_dream_stream.h"

#include <algorithm>

namespace orved::etherdream {

namespace {

constexpr size_t kMinChunk = 64;            // fewer points per data command cost more than they bring
constexpr int64_t kIdlePingUs = 250'000;    // a quiet connection still hears the DAC's stop state
constexpr int64_t kDarkHoldUs = 20'000;     // dark at the centre after the move out
constexpr int64_t kDrainSlackUs = 500'000;  // beyond the buffer's own time
constexpr int kMaxArmAttempts = 4;

}  // namespace

void Stream::connected(int64_t nowUs)
{
    const int capacity = m_status.bufferCapacity == 0 ? kDefaultCapacity : m_status.bufferCapacity;
    m_status = LaserStatus{};
    m_status.state = LaserState::Disarmed;
    m_status.bufferCapacity = capacity;
    m_waiting.clear();
    m_in.clear();
    // The DAC speaks first: its status, as if answering a ping.
    m_waiting.push_back(Pending{kPing, nowUs});
    m_lastSentUs = nowUs;
}

void Stream::lost()
{
    m_status.state = LaserState::Disconnected;
    if (m_status.fault == LaserFault::None)
        m_status.fault = LaserFault::ConnectionLost;
    m_waiting.clear();
    m_in.clear();
    m_out.clear();
}

void Stream::setBufferCapacity(int points)
{
    m_status.bufferCapacity = std::max(points, int(kMinChunk) * 2);
}

void Stream::setFrame(LaserFrame frame)
{
    m_next = std::move(frame);
    m_hasNext = true;
}

void Stream::setPointRate(uint32_t pointsPerSecond)
{
    if (pointsPerSecond == 0 || pointsPerSecond == m_rate)
        return;
    m_rate = pointsPerSecond;
    if (m_status.state == LaserState::Filling || m_status.state == LaserState::Playing)
        m_rateToQueue = pointsPerSecond;
}

int Stream::highMark() const
{
    const size_t frame = std::max(m_current.size(), m_next.size());
    const int64_t time = std::clamp(m_lateUs * 2, m_bufferTimeUs, kMaxBufferTimeUs);
    const int byTime = int(int64_t(m_rate) * time / 1'000'000);
    const int byFrames = int(frame * 5 / 2);
    const int capacity = std::max(m_status.bufferCapacity, int(kMinChunk) * 2);
    return std::clamp(std::max(byTime, byFrames), int(kMinChunk) * 2, capacity - 1);
}

size_t Stream::darkHoldPoints() const
{
    const size_t byTime = size_t(int64_t(m_rate) * kDarkHoldUs / 1'000'000);
    return std::clamp(byTime, size_t(kLeadPoints), size_t(std::max(m_status.bufferCapacity / 4, kLeadPoints)));
}

int Stream::estimatedFullness(int64_t nowUs) const
{
    if (m_dac.playback != Playback::Playing)
        return m_dac.bufferFullness;
    const int64_t played = std::max<int64_t>(0, nowUs - m_dacAtUs) * m_dac.pointRate / 1'000'000;
    return int(std::max<int64_t>(0, int64_t(m_dac.bufferFullness) - played));
}

void Stream::arm(int64_t nowUs)
{
    if (m_status.state != LaserState::Disarmed && m_status.state != LaserState::EmergencyStopped)
        return;
    m_status.fault = LaserFault::None;
    m_status.state = LaserState::Arming;
    m_armAttempts = 0;
    m_rateToQueue = 0;
    m_rateBitPending = false;
    advance(nowUs);
}

void Stream::stop(int64_t nowUs)
{
    if (!isLit(m_status.state) && m_status.state != LaserState::Arming)
        return;
    if (m_status.state == LaserState::Arming || m_status.state == LaserState::Filling) {
        // Nothing has been lit yet: no dark move out is needed, only the stop.
        m_sending.clear();
        m_cursor = 0;
        m_leadOutSent = true;
        m_stopDeadlineUs = nowUs;
    } else {
        m_leadOutSent = false;
        m_stopDeadlineUs = nowUs + int64_t(highMark()) * 1'000'000 / std::max<uint32_t>(m_rate, 1) + kDrainSlackUs;
    }
    m_status.state = LaserState::Stopping;
    advance(nowUs);
}

void Stream::emergencyStop(int64_t nowUs)
{
    if (m_status.state == LaserState::Disconnected)
        return;
    send(kEmergencyStop, nowUs);
    m_status.state = LaserState::EmergencyStopped;
    m_sending.clear();
    m_cursor = 0;
}

Bytes Stream::takeOutgoing()
{
    Bytes out;
    out.swap(m_out);
    return out;
}

void Stream::send(uint8_t command, int64_t nowUs)
{
    switch (command) {
        case kPing:
            appendPing(m_out);
            break;
        case kPrepare:
            appendPrepare(m_out);
            break;
        case kBegin:
            appendBegin(m_out, static_cast<uint16_t>(std::min<size_t>(m_current.size(), 0xFFFF)), m_rate);
            break;
        case kStop:
            appendStop(m_out);
            break;
        case kEmergencyStop:
            appendEmergencyStop(m_out);
            break;
        case kClearEmergencyStop:
            appendClearEmergencyStop(m_out);
            break;
        default:
            return;
    }
    m_waiting.push_back(Pending{command, nowUs});
    m_lastSentUs = nowUs;
}

void Stream::received(std::span<const uint8_t> bytes, int64_t nowUs)
{
    m_in.insert(m_in.end(), bytes.begin(), bytes.end());
    size_t at = 0;
    DacResponse r;
    while (readResponse(std::span(m_in).subspan(at), r)) {
        at += kResponseSize;
        // A reply nobody waits for changes nothing but the status.
        const uint8_t expected = m_waiting.empty() ? r.command : m_waiting.front().command;
        if (!m_waiting.empty())
            m_waiting.pop_front();
        m_dac = r.status;
        m_dacAtUs = nowUs;
        m_status.bufferFullness = r.status.bufferFullness;
        m_status.pointRate = r.status.pointRate;
        m_status.pointsPlayed = r.status.pointCount;
        reply(r, expected);
        if (m_status.state == LaserState::Disconnected)
            break;
    }
    m_in.erase(m_in.begin(), m_in.begin() + std::ptrdiff_t(std::min(at, m_in.size())));
    advance(nowUs);
}

void Stream::fail(LaserFault fault)
{
    m_status.fault = fault;
    m_status.state = LaserState::EmergencyStopped;
    m_sending.clear();
    m_cursor = 0;
}

// The DAC went idle under us (it ran dry, or was stopped): start again from prepare, with the
// dark move in, as long as the user wants light.
void Stream::restart()
{
    ++m_status.underflows;
    m_armAttempts = 0;
    m_status.state = LaserState::Arming;
    m_sending.clear();
    m_cursor = 0;
    m_rateBitPending = false;
}

void Stream::reply(const DacResponse& r, uint8_t expected)
{
    const LaserState s = m_status.state;
    const bool wantsLight = s == LaserState::Arming || isLit(s) || s == LaserState::Stopping;
    if (r.response == kNakFull)
        ++m_status.naksFull;
    if (r.response == kNakInvalid)
        ++m_status.naksInvalid;
    if (expected == kEmergencyStop || expected == kEmergencyStopAlt)
        return;
    // The DAC's own stop: its interlock opened, or it stopped itself. While arming, the stop
    // state is what the clear command is for.
    const bool dacStopped = r.status.lightEngine == LightEngine::EmergencyStop && s != LaserState::Arming;
    if (wantsLight && (r.response == kNakStopCondition || dacStopped)) {
        fail(LaserFault::DacEmergencyStop);
        return;
    }
    switch (expected) {
        case kClearEmergencyStop:
            if (r.response != kAck && s == LaserState::Arming)
                fail(LaserFault::DacEmergencyStop);
            return;
        case kPrepare:
            if (s != LaserState::Arming)
                return;
            if (r.response == kAck) {
                m_armAttempts = 0;
                m_status.state = LaserState::Filling;
                m_needLeadIn = true;
                m_filled = false;
                m_sending.clear();
                m_cursor = 0;
            }
            return;
        case kQueueRate:
            if (r.response == kAck)
                m_rateBitPending = true;
            else if (r.response == kNakFull)
                m_rateToQueue = m_rate;  // try again once the DAC has taken the one before
            return;
        case kData:
            if (r.response == kNakFull) {
                m_cursor = m_chunkStart;  // the DAC took none of it; the same points go again
                if (s == LaserState::Stopping && m_cursor >= m_sending.size())
                    m_leadOutSent = false;
            } else if (r.response == kNakInvalid && (isLit(s) || s == LaserState::Stopping)) {
                if (s == LaserState::Stopping)
                    m_status.state = LaserState::Disarmed;
                else
                    restart();
            } else if (r.response == kAck && m_chunkStart == 0 && m_cursor > 0) {
                m_rateBitPending = false;  // the frame that carries it is in the DAC
            }
            return;
        case kBegin:
            if (s != LaserState::Filling)
                return;
            if (r.response == kAck)
                m_status.state = LaserState::Playing;
            else
                restart();
            return;
        case kStop:
            if (s == LaserState::Stopping)
                m_status.state = LaserState::Disarmed;
            return;
        default:
            // A ping: while playing, a DAC that went idle ran dry.
            if (s == LaserState::Playing && r.status.playback == Playback::Idle)
                restart();
            return;
    }
}

void Stream::startFrame()
{
    if (m_hasNext) {
        m_current = std::move(m_next);
        m_next.clear();
        m_hasNext = false;
    }
    m_sending = m_current;
    if (m_needLeadIn && !m_sending.empty()) {
        LaserFrame in = leadIn(m_sending.front());
        m_sending.insert(m_sending.begin(), in.begin(), in.end());
        m_needLeadIn = false;
    }
    m_cursor = 0;
}

// One data command with as much of the frame as the buffer has room for; false when there is
// no room worth a command.
bool Stream::sendChunk(int64_t nowUs)
{
    if (m_cursor >= m_sending.size()) {
        if (m_status.state == LaserState::Stopping)
            return false;
        startFrame();
        if (m_sending.empty())
            return false;
    }
    const size_t remaining = m_sending.size() - m_cursor;
    const int room = highMark() - estimatedFullness(nowUs);
    if (room <= 0 || size_t(room) < std::min(remaining, kMinChunk))
        return false;
    const size_t count = std::min(remaining, size_t(room));
    std::vector<DacPoint> points;
    points.reserve(count);
    for (size_t k = 0; k < count; ++k)
        points.push_back(DacPoint{0, m_sending[m_cursor + k]});
    if (m_cursor == 0 && m_rateBitPending)
        points.front().control |= kRateChangeBit;
    appendData(m_out, points);
    m_waiting.push_back(Pending{kData, nowUs});
    m_lastSentUs = nowUs;
    m_filled = true;
    m_chunkStart = m_cursor;
    m_cursor += count;
    return true;
}

void Stream::advanceArming(int64_t nowUs)
{
    if (++m_armAttempts > kMaxArmAttempts) {
        fail(LaserFault::DacEmergencyStop);
        return;
    }
    if (m_dac.lightEngine == LightEngine::EmergencyStop)
        send(kClearEmergencyStop, nowUs);
    else if (m_dac.playback != Playback::Idle)
        send(kStop, nowUs);
    else
        send(kPrepare, nowUs);
}

void Stream::tick(int64_t nowUs)
{
    // Only while lit do ticks come often enough to measure how late they are; the measure
    // forgets slowly (over some ten thousand ticks, half a minute).
    if (isLit(m_status.state) && m_lastTickUs >= 0)
        m_lateUs = std::max(nowUs - m_lastTickUs, m_lateUs - m_lateUs / 10000);
    m_lastTickUs = nowUs;
    m_status.longestWaitUs = std::max(m_status.longestWaitUs, m_lateUs);
    if (!m_waiting.empty() && nowUs - m_waiting.front().sentUs > kAnswerTimeoutUs) {
        fail(LaserFault::NoAnswer);
        m_waiting.clear();
        return;
    }
    advance(nowUs);
}

void Stream::advance(int64_t nowUs)
{
    if (!m_waiting.empty())
        return;
    switch (m_status.state) {
        case LaserState::Disconnected:
            return;
        case LaserState::Arming:
            advanceArming(nowUs);
            return;
        case LaserState::Filling:
            // The buffer fills before the DAC plays, so the first frames cannot run it dry.
            if (!sendChunk(nowUs) && m_filled)
                send(kBegin, nowUs);
            return;
        case LaserState::Playing:
            if (m_rateToQueue != 0) {
                appendQueueRate(m_out, m_rateToQueue);
                m_waiting.push_back(Pending{kQueueRate, nowUs});
                m_lastSentUs = nowUs;
                m_rateToQueue = 0;
                return;
            }
            if (!sendChunk(nowUs) && nowUs - m_lastSentUs > kIdlePingUs)
                send(kPing, nowUs);
            return;
        case LaserState::Stopping:
            // Whole frames only: the frame going out is finished before the dark move out.
            if (m_cursor < m_sending.size()) {
                sendChunk(nowUs);
                return;
            }
            if (!m_leadOutSent) {
                if (m_status.bufferCapacity - estimatedFullness(nowUs) < kLeadPoints + int(darkHoldPoints()))
                    return;  // it goes in whole once the DAC has room
                // The dark move to the centre, then the beam held dark there long enough for
                // the stop to arrive while only dark points are playing.
                const LaserPoint last = m_sending.empty() ? LaserPoint{} : m_sending.back();
                std::vector<DacPoint> out;
                for (const LaserPoint& p : leadOut(last))
                    out.push_back(DacPoint{0, p});
                out.resize(out.size() + darkHoldPoints(), DacPoint{0, LaserPoint{}});
                appendData(m_out, out);
                m_waiting.push_back(Pending{kData, nowUs});
                m_lastSentUs = nowUs;
                m_chunkStart = m_cursor = m_sending.size();
                m_leadOutSent = true;
                return;
            }
            if (m_dac.playback != Playback::Playing || estimatedFullness(nowUs) <= int(darkHoldPoints()) ||
                nowUs >= m_stopDeadlineUs)
                send(kStop, nowUs);
            return;
        case LaserState::Disarmed:
        case LaserState::EmergencyStopped:
            if (nowUs - m_lastSentUs > kIdlePingUs)
                send(kPing, nowUs);
            return;
    }
}

}  // namespace orved::etherdream
