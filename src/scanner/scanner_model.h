// The mirrors of a laser projector as the simulation sees them: each axis a linear
// second-order system (natural frequency, damping) that follows its input, and the
// mapping from a scanner's rated speed ("30 kpps at 8°") to those two figures.
#pragma once

namespace orved {

// Scan rates the user can choose, in points per second.
inline constexpr int kMinScanRate = 1000;
inline constexpr int kMaxScanRate = 100000;
inline constexpr int kScanRatePresets[] = {12000, 20000, 30000, 40000};
inline constexpr int kDefaultScanRate = 30000;
inline constexpr int kDefaultScannerRating = 30000;

// What a rating means. Laser users rate scanners by the ILDA test frame: at the rated
// speed and 8° optical the frame's fast circle, drawn outside its square, is pulled in by
// the mirrors' lag until it just touches the square, and the square's corners are only
// slightly rounded. We read that as: at R points per second a circle of
// kRatingCirclePoints points (the size of that circle's steps at the rated angle) comes out
// at kRatingCircleGain of its size. With the damping of a well-tuned amplifier (a few per
// cent of overshoot on a step) this fixes the natural frequency: about R / 23 Hz, so a
// 30k scanner rises through a step in 0.3 ms (ten points at its rated speed) and settles
// within 0.7 ms, as small-step figures of such scanners go.
// The model is linear: the picture is taken to span the rated 8°, so the rating applies
// as it stands; larger angles, which real mirrors draw more slowly, are not modelled.
inline constexpr int kRatingCirclePoints = 32;
inline constexpr double kRatingCircleGain = 0.9;
inline constexpr double kScannerDamping = 0.7;

struct ScannerModel {
    double naturalFrequency = 0;       // ωn, radians per second
    double damping = kScannerDamping;  // ζ, below 1
};

ScannerModel scannerFromRating(double ratedPointsPerSecond);

// The exact change of one axis over a time dt while its input stays at one target: the
// transition matrix of x'' + 2ζωn x' + ωn² x = ωn² u for a held u, applied to the
// position's offset from the target and to the velocity. Being exact, it needs no small
// steps and stays stable at any rating and rate.
class AxisStep {
public:
    AxisStep(const ScannerModel& model, double dt);

    // position in coordinate steps, velocity in steps per second.
    void advance(double& position, double& velocity, double target) const
    {
        const double e = position - target;
        const double v = velocity;
        position = target + m_pe * e + m_pv * v;
        velocity = m_ve * e + m_vv * v;
    }

    // The matrix itself, for composing whole frames.
    double pe() const { return m_pe; }
    double pv() const { return m_pv; }
    double ve() const { return m_ve; }
    double vv() const { return m_vv; }

private:
    double m_pe = 1, m_pv = 0, m_ve = 0, m_vv = 1;
};

}  // namespace orved
