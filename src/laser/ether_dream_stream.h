// The host side of an Ether Dream stream, without the network: bytes received and time passing
// go in, bytes to send come out. It keeps the DAC's buffer between its marks with whole frames,
// queues rate changes for a frame boundary, and acts on every reply.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>

#include "laser/ether_dream_protocol.h"
#include "laser/laser_dac.h"

namespace orved::etherdream {

inline constexpr int kDefaultCapacity = 1800;  // the smallest buffer an Ether Dream has
inline constexpr int64_t kAnswerTimeoutUs = 1'500'000;
inline constexpr int64_t kBufferTimeUs = 24'000;  // the time of points kept in the DAC, at least
inline constexpr int64_t kMaxBufferTimeUs = 250'000;

class Stream {
public:
    // The connection is up; the DAC greets with its status.
    void connected(int64_t nowUs);
    // The connection is gone or never came up; the fault says so until cleared.
    void lost();
    void received(std::span<const uint8_t> bytes, int64_t nowUs);
    // Time passed: sends what the buffer has room for.
    void tick(int64_t nowUs);
    // What is to be sent now, in order; the estop goes out at once with everything before it.
    Bytes takeOutgoing();

    void setFrame(LaserFrame frame);
    void setPointRate(uint32_t pointsPerSecond);
    void setBufferCapacity(int points);
    // The least time of points kept in the DAC: short for a quick answer to edits, long where
    // only steadiness counts (a script playing a file).
    void setBufferTime(int64_t us) { m_bufferTimeUs = std::clamp(us, int64_t(1000), kMaxBufferTimeUs); }
    void arm(int64_t nowUs);
    void stop(int64_t nowUs);
    void emergencyStop(int64_t nowUs);
    void clearFault() { m_status.fault = LaserFault::None; }

    const LaserStatus& status() const { return m_status; }
    const DacStatus& dacStatus() const { return m_dac; }
    // The DAC has not answered in time: the link should close the connection.
    bool wantsDisconnect() const { return m_status.fault == LaserFault::NoAnswer; }
    // The points the buffer is kept at, for the rate and frame in force.
    int highMark() const;
    int estimatedFullness(int64_t nowUs) const;

private:
    void send(uint8_t command, int64_t nowUs);
    void reply(const DacResponse& r, uint8_t expected);
    void advance(int64_t nowUs);
    size_t darkHoldPoints() const;
    void advanceArming(int64_t nowUs);
    bool sendChunk(int64_t nowUs);
    void startFrame();
    void fail(LaserFault fault);
    void restart();

    LaserStatus m_status;
    DacStatus m_dac;
    int64_t m_dacAtUs = 0;
    Bytes m_out;
    Bytes m_in;
    struct Pending {
        uint8_t command;
        int64_t sentUs;
    };
    std::deque<Pending> m_waiting;
    int64_t m_lastSentUs = 0;

    LaserFrame m_current;
    LaserFrame m_next;
    bool m_hasNext = false;
    LaserFrame m_sending;  // the frame going out, with the lead-in before it when it is the first
    size_t m_cursor = 0;
    size_t m_chunkStart = 0;
    bool m_needLeadIn = false;
    bool m_leadOutSent = false;
    int64_t m_stopDeadlineUs = 0;

    uint32_t m_rate = 30000;
    uint32_t m_rateToQueue = 0;  // a new rate not yet sent to the DAC
    bool m_rateBitPending = false;
    int m_armAttempts = 0;
    bool m_filled = false;
    // The longest recent wait between two ticks: on a busy machine the buffer grows to cover
    // it, so that a late turn of the event loop does not run the DAC dry.
    int64_t m_lastTickUs = -1;
    int64_t m_lateUs = 0;
    int64_t m_bufferTimeUs = kBufferTimeUs;  // points went in since the DAC was prepared
};

}  // namespace orved::etherdream
