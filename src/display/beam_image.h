// The simulated beam drawn as the eye sees it: the light the beam leaves in each pixel
// during one frame, toned from faint green through full green to a white core, on black,
// with a short persistence so that a change fades in instead of jumping.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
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
    void addLight(int pixel, float light)
    {
        int& slot = m_slot[size_t(pixel)];
        if (slot < 0) {
            slot = static_cast<int>(m_lit.size());
            m_lit.push_back(pixel);
            m_value.push_back(light);
        } else {
            m_value[size_t(slot)] += light;
        }
    }
    void forgetDark();

    int m_zoom = 2;
    int m_side = 512;
    // The light of the pixels the beam has reached, in units of the tone curve: pixel
    // m_lit[k] holds m_value[k], and m_slot maps a pixel to its k (-1: none). Fading and
    // toning run over these packed arrays and cost what the beam covers, not the image.
    std::vector<int> m_slot;
    std::vector<int> m_lit;
    std::vector<float> m_value;
    size_t m_dark = 0;  // listed pixels whose light has faded below the first tone
    QImage m_image;
    std::vector<QRect> m_rings;  // where the lag rings were drawn, to be cleared
};

}  // namespace orved
