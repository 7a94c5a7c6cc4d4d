// <image> elements taken out of an SVG document: they draw no line a laser could follow,
// and through them Qt Svg opens other files and decodes pictures of any size.
#pragma once

#include <QByteArray>
#include <QStringView>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace orved {

// An element of that local name is an image, whatever its prefix.
bool isSvgImage(QStringView localName);

// The well-formed document written again without its image elements and what they hold,
// as UTF-8; everything else (elements, attributes, text, comments) comes through as read,
// with entities expanded and the document type left out. Empty when the document is not
// well-formed.
QByteArray svgWithoutImages(const QByteArray& document);

// The start element the reader stands on written again, with its namespace declarations
// and the attributes that keep (given) allows: how a document is copied with changes.
void copyStartElement(const QXmlStreamReader& in, QXmlStreamWriter& w, bool (*keep)(QStringView name) = nullptr);

// Text, comments and processing instructions written again as read; false for any other
// token.
bool copyContent(const QXmlStreamReader& in, QXmlStreamWriter& w);

}  // namespace orved
