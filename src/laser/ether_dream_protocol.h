// The Ether Dream network DAC's wire format as its maker publishes it: the commands the host
// sends over TCP, the status in every reply and in the once-a-second UDP broadcast. All
// multi-byte fields are little-endian; structures are packed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "laser/laser_frame.h"

namespace orved::etherdream {

inline constexpr uint16_t kBroadcastPort = 7654;
inline constexpr uint16_t kControlPort = 7765;

// Command bytes.
inline constexpr uint8_t kPing = '?';
inline constexpr uint8_t kPrepare = 'p';
inline constexpr uint8_t kBegin = 'b';
inline constexpr uint8_t kQueueRate = 'q';
inline constexpr uint8_t kData = 'd';
inline constexpr uint8_t kStop = 's';
inline constexpr uint8_t kEmergencyStop = 0x00;
inline constexpr uint8_t kEmergencyStopAlt = 0xFF;
inline constexpr uint8_t kClearEmergencyStop = 'c';

// Reply codes.
inline constexpr uint8_t kAck = 'a';
inline constexpr uint8_t kNakFull = 'F';
inline constexpr uint8_t kNakInvalid = 'I';
inline constexpr uint8_t kNakStopCondition = '!';

enum class LightEngine : uint8_t { Ready = 0, Warmup = 1, Cooldown = 2, EmergencyStop = 3 };
enum class Playback : uint8_t { Idle = 0, Prepared = 1, Playing = 2 };

// light_engine_flags: why the light engine is or was in emergency stop.
inline constexpr uint16_t kEstopByCommand = 1 << 0;
inline constexpr uint16_t kEstopByInput = 1 << 1;
inline constexpr uint16_t kEstopInputActive = 1 << 2;
inline constexpr uint16_t kEstopOverTemperature = 1 << 3;
inline constexpr uint16_t kOverTemperatureActive = 1 << 4;
inline constexpr uint16_t kEstopLinkLost = 1 << 5;
// playback_flags; the prepare command clears them.
inline constexpr uint16_t kShutterOpen = 1 << 0;
inline constexpr uint16_t kEndedInUnderflow = 1 << 1;
inline constexpr uint16_t kEndedInEstop = 1 << 2;
// control word of a point: take the next queued point rate when this point is played.
inline constexpr uint16_t kRateChangeBit = 0x8000;

inline constexpr size_t kStatusSize = 20;
inline constexpr size_t kResponseSize = 2 + kStatusSize;
inline constexpr size_t kBroadcastSize = 16 + kStatusSize;
inline constexpr size_t kPointSize = 18;
inline constexpr size_t kBeginSize = 7;
inline constexpr size_t kQueueRateSize = 5;
inline constexpr size_t kDataHeaderSize = 3;

struct DacStatus {
    uint8_t protocol = 0;
    LightEngine lightEngine = LightEngine::Ready;
    Playback playback = Playback::Idle;
    uint8_t source = 0;  // 0: the network stream
    uint16_t lightEngineFlags = 0;
    uint16_t playbackFlags = 0;
    uint16_t sourceFlags = 0;
    uint16_t bufferFullness = 0;  // points waiting in the DAC
    uint32_t pointRate = 0;
    uint32_t pointCount = 0;  // points played since the stream was prepared
    bool operator==(const DacStatus&) const = default;
};

struct DacResponse {
    uint8_t response = kAck;
    uint8_t command = kPing;
    DacStatus status;
    bool operator==(const DacResponse&) const = default;
};

struct DacBroadcast {
    std::array<uint8_t, 6> mac{};
    uint16_t hwRevision = 0;
    uint16_t swRevision = 0;
    uint16_t bufferCapacity = 0;
    uint32_t maxPointRate = 0;
    DacStatus status;
    bool operator==(const DacBroadcast&) const = default;
};

struct DacPoint {
    uint16_t control = 0;
    LaserPoint point;
    bool operator==(const DacPoint&) const = default;
};

using Bytes = std::vector<uint8_t>;

// The host's commands, appended to what is about to be sent.
void appendPing(Bytes& out);
void appendPrepare(Bytes& out);
void appendBegin(Bytes& out, uint16_t lowWaterMark, uint32_t pointRate);
void appendQueueRate(Bytes& out, uint32_t pointRate);
void appendData(Bytes& out, std::span<const DacPoint> points);
void appendStop(Bytes& out);
void appendEmergencyStop(Bytes& out);
void appendClearEmergencyStop(Bytes& out);

// The DAC's side, for its replies and broadcasts.
void appendResponse(Bytes& out, const DacResponse& response);
void appendBroadcast(Bytes& out, const DacBroadcast& broadcast);

// Reading: false when the bytes are too few (a broadcast may carry more, which is ignored).
bool readResponse(std::span<const uint8_t> in, DacResponse& response);
bool readBroadcast(std::span<const uint8_t> in, DacBroadcast& broadcast);

// One command as the DAC reads it from the start of in. Returns the bytes it took, or 0 when
// in holds only part of it. An unknown command byte takes one byte.
struct DacCommand {
    uint8_t code = kPing;
    uint16_t lowWaterMark = 0;  // begin
    uint32_t pointRate = 0;     // begin, queue rate
    std::vector<DacPoint> points;
};
size_t readCommand(std::span<const uint8_t> in, DacCommand& command);

}  // namespace orved::etherdream
