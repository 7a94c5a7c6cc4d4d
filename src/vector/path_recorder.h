// A paint device that keeps the outline of everything painted on it instead of pixels:
// Qt Svg renders a document onto it, and what it asked to draw, with every transform
// applied, is the drawing the picture is made from.
#pragma once

#include <QPaintDevice>
#include <QPainterPath>
#include <memory>
#include <vector>

namespace orved {

// One painted shape in device coordinates. A filled shape's outline is closed even where
// its path is not; a stroked one keeps open lines open.
struct Outline {
    QPainterPath path;
    bool filled = false;
    bool stroked = false;
};

class PathRecorder : public QPaintDevice {
public:
    // elementLimit bounds the path elements kept (lines and curve pieces); what is painted
    // beyond it is dropped and overflowed() says so.
    explicit PathRecorder(size_t elementLimit);
    ~PathRecorder() override;

    QPaintEngine* paintEngine() const override;

    const std::vector<Outline>& outlines() const;
    std::vector<Outline> takeOutlines();
    bool overflowed() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace orved
