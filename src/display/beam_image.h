// The simulated beam drawn as the eye sees it: the light the beam leaves in each pixel
// during one frame, toned from faint green through full green to a white core, on black,
// with a short persistence so that a change fades in instead of jumping.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "scanner/scan_frame.h"
#include "scanner/scan_simulation.h"

namespace orved {

inline constexpr int kMinBeamZoom = 1;
inline constexpr int kMaxBeamZoom = 4;

class BeamImage {
public:
    // zoom: pixels per coordinate step; the image is 256 · zoom pixels square.
    explicit BeamImage(int zoom = 2);

    int zoom() const { return m_zoom; }
    // A new size, black.
    void setZoom(int zoom);

    // Draws one frame of the trace. keep (0..1) is the share of the light already shown
    // that stays: 0 shows this frame alone.
    void expose(const ScanTrace& trace, float keep = 0);
    // Red rings around these points of the frame, over the beam, until the next expose.
    void markPoints(const ScanFrame& frame, const std::vector<int>& points);

    const QImage& image() const { return m_image; }
    // Image pixel of a picture position.
    static double pixelOf(double coordinate, int zoom) { return (coordinate + 0.5) * zoom; }

private:
    void deposit(float x0, float y0, float x1, float y1, float light);
    void splat(float x, float y, float light);

    int m_zoom = 2;
    int m_side = 512;
    std::vector<float> m_light;  // per pixel, in units of the tone curve
    QImage m_image;
    QRect m_shown;    // where the image may be other than black
    QRect m_touched;  // where this frame's light fell
};

}  // namespace orved
