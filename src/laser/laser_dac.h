// The seam every laser DAC plugs into: whole frames in, arm and stop, the emergency stop, and
// what the DAC reports. The Ether Dream is the first; another DAC is another implementation.
#pragma once

#include <cstdint>

#include "laser/laser_frame.h"

namespace orved {

enum class LaserState {
    Disconnected,
    Disarmed,          // connected, nothing lit is sent
    Arming,            // getting the DAC ready: clearing its stop state, preparing
    Filling,           // the first frames go into the DAC's buffer before it plays
    Playing,           // lit frames stream
    Stopping,          // the dark move out plays, then the DAC stops
    EmergencyStopped,  // stopped at once; lighting again needs arming again
};

enum class LaserFault {
    None,
    DacEmergencyStop,  // the DAC's own stop (its interlock) or it refused to go on
    ConnectionLost,    // the connection failed or closed
    NoAnswer,          // the DAC stopped answering
};

struct LaserStatus {
    LaserState state = LaserState::Disconnected;
    LaserFault fault = LaserFault::None;
    int bufferFullness = 0;  // points waiting in the DAC
    int bufferCapacity = 0;
    uint32_t pointRate = 0;  // the rate the DAC plays at
    uint64_t pointsPlayed = 0;
    uint32_t underflows = 0;  // times the DAC ran dry and the stream was started again
    uint32_t naksFull = 0;
    uint32_t naksInvalid = 0;
    int64_t longestWaitUs = 0;  // the longest the host kept the DAC waiting for points
};

inline bool isLit(LaserState s)
{
    return s == LaserState::Filling || s == LaserState::Playing;
}

class LaserDac {
public:
    virtual ~LaserDac() = default;
    // The frame shown from the next frame boundary on; the one before plays to its end.
    virtual void setFrame(LaserFrame frame) = 0;
    // Points per second, taken at the next frame boundary.
    virtual void setPointRate(uint32_t pointsPerSecond) = 0;
    // Starts lit output: clears the DAC's stop state, moves dark to the first point, plays.
    virtual void arm() = 0;
    // The clean end: the frame plays out, the beam moves dark to the centre, the DAC stops.
    virtual void stop() = 0;
    // Dark at once; arm() is needed to light again.
    virtual void emergencyStop() = 0;
    virtual LaserStatus status() const = 0;
};

}  // namespace orved
