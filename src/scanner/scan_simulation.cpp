// The frame through the mirrors: the exact held-input step per sample, the steady state
// solved from the frame's own transition, and the brightness per length from the samples.
#include "scanner/scan_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orved {

namespace {

struct Matrix2 {
    double a = 1, b = 0, c = 0, d = 1;
};

Matrix2 operator*(const Matrix2& m, const Matrix2& n)
{
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d};
}

Matrix2 power(Matrix2 m, long long n)
{
    Matrix2 r;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            r = r * m;
        m = m * m;
    }
    return r;
}

// Position and velocity of both axes.
struct MirrorState {
    double x = 0, vx = 0, y = 0, vy = 0;
};

// Samples per point: about a dozen per period of the mirrors' own swing, so that the
// overshoot after a jump is drawn as a curve, and at least two, so that a point where
// the beam turns is drawn; at most 64, which keeps a frame cheap.
int samplesPerPoint(double pointsPerSecond, const ScannerModel& scanner)
{
    const double swing = scanner.naturalFrequency / (2 * std::numbers::pi);
    const double wanted = std::ceil(12 * swing / pointsPerSecond);
    return static_cast<int>(std::clamp(wanted, 2.0, 64.0));
}

}  // namespace

ScanTrace simulateScan(const ScanFrame& frame, double pointsPerSecond, const ScannerModel& scanner)
{
    ScanTrace trace;
    trace.pointsPerSecond = pointsPerSecond;
    if (frame.empty() || pointsPerSecond <= 0)
        return trace;
    const int perPoint = samplesPerPoint(pointsPerSecond, scanner);
    const double dt = 1 / (pointsPerSecond * perPoint);
    trace.samplesPerPoint = perPoint;
    trace.sampleTime = dt;
    // Linear in the state: from oneMinusF the frame ends at b, from s it ends at F s + b, so the
    // repeating state solves s = F s + b. Whole holds suffice for b.
    const AxisStep hold(scanner, 1 / pointsPerSecond);
    MirrorState b;
    for (const ScanPoint& p : frame) {
        hold.advance(b.x, b.vx, p.x);
        hold.advance(b.y, b.vy, p.y);
    }
    const Matrix2 f = power({hold.pe(), hold.pv(), hold.ve(), hold.vv()}, static_cast<long long>(frame.size()));
    const Matrix2 oneMinusF{1 - f.a, -f.b, -f.c, 1 - f.d};
    const double det = oneMinusF.a * oneMinusF.d - oneMinusF.b * oneMinusF.c;
    MirrorState s;
    s.x = (oneMinusF.d * b.x - oneMinusF.b * b.vx) / det;
    s.vx = (-oneMinusF.c * b.x + oneMinusF.a * b.vx) / det;
    s.y = (oneMinusF.d * b.y - oneMinusF.b * b.vy) / det;
    s.vy = (-oneMinusF.c * b.y + oneMinusF.a * b.vy) / det;

    trace.samples.reserve(frame.size() * static_cast<size_t>(perPoint));
    const AxisStep step(scanner, dt);
    for (const ScanPoint& p : frame)
        for (int j = 0; j < perPoint; ++j) {
            step.advance(s.x, s.vx, p.x);
            step.advance(s.y, s.vy, p.y);
            trace.samples.push_back({float(s.x), float(s.y), 0, p.lit});
        }

    // Brightness: the time spent per length, against the frame's lit average.
    std::vector<BeamSample>& v = trace.samples;
    std::vector<float> lengths(v.size());
    double litLength = 0;
    double litTime = 0;
    for (size_t n = 0; n < v.size(); ++n) {
        const BeamSample& prev = v[(n + v.size() - 1) % v.size()];
        lengths[n] = std::sqrt((v[n].x - prev.x) * (v[n].x - prev.x) + (v[n].y - prev.y) * (v[n].y - prev.y));
        if (v[n].lit) {
            litLength += lengths[n];
            litTime += dt;
        }
    }
    const double average = litLength > 0 ? litTime / litLength : 0;
    for (size_t n = 0; n < v.size(); ++n) {
        if (!v[n].lit)
            continue;
        const double perLength = lengths[n] > 0 ? dt / lengths[n] : HUGE_VAL;
        v[n].brightness = average > 0 ? float(std::min(perLength / average, double(kMaxBrightness))) : kMaxBrightness;
    }
    return trace;
}

}  // namespace orved
