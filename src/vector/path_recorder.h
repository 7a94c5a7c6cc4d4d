// A paint device that keeps the outline of everything painted on it instead of pixels:
// Qt Svg renders a document onto it, and what it asked to draw, with every transform
// applied, is the drawing the picture is made from.
#pragma once

#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

#include "vector/gradient_fade.h"

namespace orved {

// A fill or stroke fainter than this (its colour's opacity times the opacity of the groups
// around it) leaves no outline: shadows, highlights and fading layers are not seen as lines
// when a laser draws them at full brightness.
inline constexpr double kFaintOpacity = 0.3;

// A fill or stroke at least this opaque everywhere hides what lies under it: an edge seen
// through it keeps less than kFaintOpacity of its contrast.
inline constexpr double kHidingOpacity = 1 - kFaintOpacity;

// Areas a shape is clipped to, in device coordinates: it shows only inside all of them.
using Clips = std::vector<QPainterPath>;

// One painted shape in device coordinates. A filled shape's outline is closed even where
// its path is not (its fill rule is the path's); a stroked one keeps open lines open.
struct Outline {
    QPainterPath path;
    bool filled = false;
    bool stroked = false;
    std::shared_ptr<const Clips> clips;  // none: not clipped
    bool hiding = false;                 // opaque enough to hide the lines under it
    // The colours it is painted in (a gradient's stops), each at the opacity it is seen
    // with; none when they cannot be told (a pattern).
    std::vector<QColor> colours;
    std::optional<Fade> fade;  // painted with a linear gradient: how its opacity varies
    // A stroke's pen, and its path as the painter drew it with the transform that placed it:
    // the band the pen covers is made from them when it is wide enough to be seen as one.
    QPen pen{Qt::NoPen};
    QPainterPath drawn;
    QTransform transform;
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
