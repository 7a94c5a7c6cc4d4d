// A streaming copy: reader and writer side by side, an image skipped with all it holds.
#include "vector/svg_images.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orved {

bool isSvgImage(QStringView localName)
{
    return localName == u"image";
}

void copyStartElement(const QXmlStreamReader& in, QXmlStreamWriter& w, bool (*keep)(QStringView name))
{
    // The qualified name keeps the element's prefix as read, so the namespace declarations written
    // next still bind it in the copy.
    w.writeStartElement(in.qualifiedName().toString());
    // The reader reports xmlns declarations apart from the attributes, so they are written back as
    // attributes here, or prefixed names in the copy would lose their namespace.
    for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations())
        w.writeAttribute(
            ns.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + ns.prefix().toString(),
            ns.namespaceUri().toString());
    // With no keep function every attribute is copied; otherwise only names it accepts, such as
    // dropping transform and clip-path for notClipAttribute.
    for (const QXmlStreamAttribute& a : in.attributes())
        if (!keep || keep(a.qualifiedName()))
            w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
}

bool copyContent(const QXmlStreamReader& in, QXmlStreamWriter& w)
{
    // Works on the token the reader already stands on and never advances it.
    switch (in.tokenType()) {
        case QXmlStreamReader::Characters:
            if (in.isCDATA())
                w.writeCDATA(in.text().toString());
            else
                w.writeCharacters(in.text().toString());
            return true;
        case QXmlStreamReader::Comment:
            w.writeComment(in.text().toString());
            return true;
        case QXmlStreamReader::ProcessingInstruction:
            w.writeProcessingInstruction(in.processingInstructionTarget().toString(),
                                         in.processingInstructionData().toString());
            return true;
        default:
            return false;
    }
}

QByteArray svgWithoutImages(const QByteArray& document)
{
    QByteArray out;
    QXmlStreamReader in(document);
    QXmlStreamWriter w(&out);
    while (!in.atEnd()) {
        switch (in.readNext()) {
            case QXmlStreamReader::StartDocument:
                w.writeStartDocument();
                break;
            case QXmlStreamReader::StartElement:
                if (isSvgImage(in.name())) {
                    // Reads on past the image's matching end, so nothing inside it and not its
                    // EndElement reaches the writer, and opens and closes stay paired.
                    in.skipCurrentElement();
                    break;
                }
                copyStartElement(in, w);
                break;
            case QXmlStreamReader::EndElement:
                // The writer closes its innermost open element, so no name is needed.
                w.writeEndElement();
                break;
            default:
                copyContent(in, w);  // not the document type: its entities are expanded where used
                break;
        }
    }
    // A damaged document gives an empty result, not the part copied before the error.
    if (in.hasError())
        return {};
    w.writeEndDocument();
    return out;
}

}  // namespace orved
