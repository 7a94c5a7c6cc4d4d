// <image> elements taken out of an SVG document: they draw no line a laser could follow,
// and through them Qt Svg opens other files and decodes pictures of any size.
#pragma once

#include <QByteArray>
#include <QStringView>

namespace orved {

// An element of that local name is an image, whatever its prefix.
bool isSvgImage(QStringView localName);

// The well-formed document written again without its image elements and what they hold,
// as UTF-8; everything else (elements, attributes, text, comments) comes through as read,
// with entities expanded and the document type left out. Empty when the document is not
// well-formed.
QByteArray svgWithoutImages(const QByteArray& document);

}  // namespace orved
