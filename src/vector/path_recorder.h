// A paint device that keeps the outline of everything painted on it instead of pixels:
// Qt Svg renders a document onto it, and what it asked to draw, with every transform
// applied, is the drawing the picture is made from.
#pragma once

#include <QPaintDevice>
#include <QPainterPath>
#include <memory>
#include <vector>

namespace orved {

// A fill or stroke fainter than this (its colour's opacity times the opacity of the groups
// around it) leaves no outline: shadows, highlights and fading layers are not seen as lines
// when a laser draws them at full brightness.
inline constexpr double kFaintOpacity = 0.3;

// Areas a shape is clipped to, in device coordinates: it shows only inside all of them.
using Clips = std::vector<QPainterPath>;

// One painted shape in device coordinates. A filled shape's outline is closed even where
// its path is not (its fill rule is the path's); a stroked one keeps open lines open.
struct Outline {
    QPainterPath path;
    bool filled = false;
    bool stroked = false;
    std::shared_ptr<const Clips> clips;  // none: not clipped
};

class PathRecorder : public QPaintDevice {
public:
    // elementLimit bounds the path elements kept (lines and curve pieces); what is painted
    // beyond it is dropped and overflowed() says so.
    explicit PathRecorder(size_t elementLimit);
    ~PathRecorder() override;

    QPaintEngine* paintEngine() const override;

    // Everything painted from now on shows only inside that area (device coordinates).
    void clipTo(const QPainterPath& area);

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
