// What Qt Svg 6.4 would draw as if it were not there: clip paths, masks and blur filters.
// The document is written again so that the recording device sees them as marked shapes.
#pragma once

#include <QByteArray>
#include <QColor>

namespace orved {

// The colours that mark a clip for the recording device (at half opacity, so that a
// drawing's own colour is not taken for one): a clip starts, a shape of it, the clip ends.
inline constexpr QRgb kClipStartMark = 0x0bad01;
inline constexpr QRgb kClipShapeMark = 0x0bad02;
inline constexpr QRgb kClipEndMark = 0x0bad03;

struct SvgEffects {
    QByteArray document;
    // Clips and masks that could not be followed (their units follow the shape's box, they
    // repeat other elements, or there are more than the document may make); the shapes they
    // belong to are drawn unclipped.
    int clipsIgnored = 0;
};

// The well-formed document with every element that refers to a clip path or a mask
// wrapped: its clip's shapes drawn first in the marking colours, its end marked after it.
// An element drawn through a blur filter (a shadow, a glow) is left out: it is never seen
// as a line. Unchanged when the document has none of them.
SvgEffects svgWithEffectsMarked(const QByteArray& document);

}  // namespace orved
