// Counts taken on an SVG document's bytes and path data before any XML parser or Qt Svg
// sees them: what would make the parser slow, and what Qt Svg would cut without a word.
#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <cstdint>

namespace orved {

// Attributes one element may carry, and attribute pairs in the whole document: the XML
// parser compares every attribute of an element with every other one.
inline constexpr int64_t kMaxSvgAttributes = 1000;
inline constexpr int64_t kMaxSvgAttributePairs = 32'000'000;

// Qt Svg stops reading a path's data once the path holds this many elements, silently.
inline constexpr int64_t kMaxSvgPathElements = 0x7fff;

// True when no element has more than kMaxSvgAttributes attributes and the pairs stay
// within kMaxSvgAttributePairs. Declarations count every '=' they hold, since an entity's
// text may become an element.
bool svgAttributesBounded(QByteArrayView bytes);

// True when Qt Svg would read the whole of this path data: it starts no command after the
// path has reached kMaxSvgPathElements (each command counted with the most elements it
// can make).
bool svgPathFits(QStringView d);

}  // namespace orved
