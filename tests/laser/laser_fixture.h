// Shared by the link tests: an emulated DAC with a link connected to it, and the check that
// what the DAC played is whole frames of the pictures asked for.
#pragma once

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "dac_emulator.h"
#include "laser/link/ether_dream_link.h"

namespace orved::test {

inline Picture testPicture(int shift = 0)
{
    Picture p;
    for (size_t k = 0; k < kPointCount; ++k) {
        p.x[k] = uint8_t(k + size_t(shift));
        p.y[k] = uint8_t((k * 3 + size_t(shift)) % 256);
    }
    return p;
}

// Runs the event loop until done() or timeoutMs, looking every millisecond. QTest's own waits
// sleep 10 ms between turns of the loop, longer than a stream may go unfed. The time out is a
// precise timer: a coarse one (Qt's default) may end a ten-second run half a second early.
template <class Done>
bool spinUntil(Done done, int timeoutMs)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    look.start(1);
    if (!done())
        loop.exec();
    return done();
}

inline void spin(int ms)
{
    spinUntil([] { return false; }, ms);
}

// What these tests check is the protocol, not the machine's speed: a buffer long enough
// that a loaded test machine does not run the DAC dry. The busy-machine test and the
// benchmark measure the short buffer.
inline constexpr int kTestBufferMs = 120;

// Waits, the event loop running, until the link's state is s; false after timeoutMs.
inline bool waitForState(const EtherDreamLink& link, LaserState s, int timeoutMs = 3000)
{
    return spinUntil([&] { return link.status().state == s; }, timeoutMs);
}

// The played points from the start: the dark move in, then whole frames, each one of frames
// (in that order: once a later one starts, an earlier one never comes back). Returns the count
// of whole frames, or -1 with the reason in why.
inline int wholeFrames(const std::vector<PlayedPoint>& played, const std::vector<LaserFrame>& frames, QString& why)
{
    if (played.size() < size_t(kLeadPoints)) {
        why = QStringLiteral("fewer points than the move in");
        return -1;
    }
    const LaserFrame in = leadIn(frames.front().front());
    for (size_t k = 0; k < in.size(); ++k)
        if (played[k].point.point != in[k]) {
            why = QStringLiteral("move in differs at %1").arg(k);
            return -1;
        }
    size_t which = 0;
    int count = 0;
    for (size_t at = in.size(); at + kPointCount <= played.size(); at += kPointCount) {
        bool matched = false;
        for (size_t f = which; f < frames.size() && !matched; ++f) {
            bool same = true;
            for (size_t k = 0; k < kPointCount && same; ++k)
                same = played[at + k].point.point == frames[f][k];
            if (same) {
                which = f;
                matched = true;
            }
        }
        if (!matched) {
            for (size_t k = 0; k < kPointCount; ++k)
                if (played[at + k].point.point != frames[which][k]) {
                    why = QStringLiteral("[%1: %2,%3 vs %4,%5] ")
                              .arg(k)
                              .arg(played[at + k].point.point.x)
                              .arg(played[at + k].point.point.y)
                              .arg(frames[which][k].x)
                              .arg(frames[which][k].y);
                    break;
                }
            why += QStringLiteral("frame %1 (point %2) is not a whole frame").arg(count).arg(at);
            return -1;
        }
        ++count;
    }
    return count;
}

}  // namespace orved::test
