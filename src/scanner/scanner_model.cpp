// The rating's mapping to natural frequency, and the exact second-order step.
#include "scanner/scanner_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orved {

ScannerModel scannerFromRating(double ratedPointsPerSecond)
{
    // |H(jω)|² = 1 / ((1 - r²)² + (2ζr)²) with r = ω / ωn; solving |H| = gain for r² gives
    // a² + (4ζ² - 2) a + 1 - 1/gain² = 0 with a = r², whose positive root is taken.
    const double z = kScannerDamping;
    const double b = 4 * z * z - 2;
    const double c = 1 - 1 / (kRatingCircleGain * kRatingCircleGain);
    const double a = (-b + std::sqrt(b * b - 4 * c)) / 2;
    const double circle = 2 * std::numbers::pi * std::max(ratedPointsPerSecond, 1.0) / kRatingCirclePoints;
    return {circle / std::sqrt(a), z};
}

AxisStep::AxisStep(const ScannerModel& model, double dt)
{
    // exp(A t) for A = [0 1; -ωn² -2ζωn], underdamped: with s = -ζωn and ωd = ωn√(1-ζ²),
    // exp(A t) = e^{st} (cos ωd t · I + sin ωd t / ωd · (A - sI)).
    const double w = model.naturalFrequency;
    const double z = std::clamp(model.damping, 0.01, 0.99);
    const double wd = w * std::sqrt(1 - z * z);
    const double decay = std::exp(-z * w * dt);
    const double cosine = std::cos(wd * dt);
    const double sineOverWd = std::sin(wd * dt) / wd;
    m_pe = decay * (cosine + z * w * sineOverWd);
    m_pv = decay * sineOverWd;
    // Written so that a vanishing decay wins over a huge ωn² (a very fast rating).
    m_ve = decay == 0 ? 0 : -(decay * w) * (w * sineOverWd);
    m_vv = decay * (cosine - z * w * sineOverWd);
}

}  // namespace orved
