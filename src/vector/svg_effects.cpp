// Two streaming passes: the first collects the clip paths, masks and blur filters by id,
// the second copies the document, wrapping what refers to a clip and leaving out what is
// only seen blurred.
#include "vector/svg_effects.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <vector>

#include "vector/drawing_problem.h"
#include "vector/svg_images.h"

namespace orved {

namespace {

// One piece of a clip's content, kept to be written again wherever the clip is used.
struct Piece {
    enum Kind { Start, End } kind = Start;
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
};

struct Clip {
    std::vector<Piece> pieces;
    bool boxUnits = false;  // objectBoundingBox: not followed
    bool repeats = false;   // holds a <use>: repeated at every reference, it could multiply
};

// Attributes that would paint a clip's shapes in their own colours instead of the marks.
bool paintAttribute(QStringView name)
{
    return name == u"fill" || name == u"stroke" || name == u"style" || name == u"class" || name == u"opacity" ||
           name == u"fill-opacity" || name == u"stroke-opacity" || name == u"clip-path" || name == u"mask" ||
           name == u"filter";
}

// What a wrapped element leaves to its wrapper: the clip is drawn in the wrapper.
bool notClipAttribute(QStringView name)
{
    return name != u"transform" && name != u"clip-path" && name != u"mask";
}

// The same, its id given to the wrapper too: a <use> of the element repeats it clipped.
bool notClipOrIdAttribute(QStringView name)
{
    return notClipAttribute(name) && name != u"id";
}

// The id in "url(#id)" (quotes allowed), or empty.
QString urlId(QStringView value)
{
    QStringView v = value.trimmed();
    if (!v.startsWith(u"url(") || !v.endsWith(u')'))
        return {};
    v = v.mid(4, v.size() - 5).trimmed();
    if (v.size() >= 2 && (v.front() == u'\'' || v.front() == u'"') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.startsWith(u'#') ? v.mid(1).toString() : QString();
}

// The id an element refers to by that property, as an attribute or in its style.
QString reference(const QXmlStreamAttributes& attributes, QLatin1StringView property)
{
    if (attributes.hasAttribute(property))
        return urlId(attributes.value(property));
    for (QStringView declaration : attributes.value(QLatin1StringView("style")).split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0 && declaration.left(colon).trimmed() == property)
            return urlId(declaration.mid(colon + 1));
    }
    return {};
}

struct Found {
    QHash<QString, Clip> clips;
    QSet<QString> blurs;
};

// A filter that only blurs: nothing of the shape itself shows unblurred.
bool onlyBlurs(QXmlStreamReader& in)
{
    bool blur = false, sharp = false;
    int depth = 1;
    while (depth > 0 && !in.atEnd()) {
        const QXmlStreamReader::TokenType t = in.readNext();
        if (t == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const bool isBlur = in.name() == u"feGaussianBlur";
        blur = blur || isBlur;
        const QXmlStreamAttributes a = in.attributes();
        sharp = sharp || (!isBlur && (a.value(QLatin1StringView("in")) == u"SourceGraphic" ||
                                      a.value(QLatin1StringView("in2")) == u"SourceGraphic"));
    }
    return blur && !sharp;
}

Clip readClip(QXmlStreamReader& in, bool boxUnits)
{
    Clip clip;
    clip.boxUnits = boxUnits;
    int depth = 1;
    while (depth > 0 && !in.atEnd()) {
        const QXmlStreamReader::TokenType t = in.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            Piece p{Piece::Start, in.qualifiedName().toString(), {}};
            for (const QXmlStreamAttribute& a : in.attributes())
                if (!paintAttribute(a.qualifiedName()))
                    p.attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
            clip.repeats = clip.repeats || in.name() == u"use";
            clip.pieces.push_back(std::move(p));
        } else if (t == QXmlStreamReader::EndElement && --depth > 0) {
            clip.pieces.push_back({Piece::End, {}, {}});
        }
    }
    return clip;
}

Found findEffects(const QByteArray& document)
{
    Found found;
    QXmlStreamReader in(document);
    while (!in.atEnd()) {
        if (in.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = in.attributes();
        const QString id = attributes.value(QLatin1StringView("id")).toString();
        if (in.name() == u"clipPath" || in.name() == u"mask") {
            const QStringView units = attributes.value(in.name() == u"mask" ? QLatin1StringView("maskContentUnits")
                                                                            : QLatin1StringView("clipPathUnits"));
            Clip clip = readClip(in, units == u"objectBoundingBox");
            if (!id.isEmpty())
                found.clips.insert(id, std::move(clip));
        } else if (in.name() == u"filter") {
            if (onlyBlurs(in) && !id.isEmpty())
                found.blurs.insert(id);
        }
    }
    return found;
}

void writeMark(QXmlStreamWriter& w, QRgb mark)
{
    w.writeEmptyElement(QStringLiteral("rect"));
    w.writeAttribute(QStringLiteral("width"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("height"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("style"),
                     QStringLiteral("fill:%1;fill-opacity:0.5;stroke:none;opacity:1").arg(QColor(mark).name()));
}

void writeClip(QXmlStreamWriter& w, const Clip& clip)
{
    writeMark(w, kClipStartMark);
    w.writeStartElement(QStringLiteral("g"));
    w.writeAttribute(
        QStringLiteral("style"),
        QStringLiteral("fill:%1;fill-opacity:0.5;stroke:none;opacity:1").arg(QColor(kClipShapeMark).name()));
    for (const Piece& p : clip.pieces) {
        if (p.kind == Piece::End) {
            w.writeEndElement();
            continue;
        }
        w.writeStartElement(p.name);
        for (const auto& [name, value] : p.attributes)
            w.writeAttribute(name, value);
    }
    w.writeEndElement();
}

}  // namespace

SvgEffects svgWithEffectsMarked(const QByteArray& document)
{
    SvgEffects result;
    const Found found = findEffects(document);
    if (found.clips.isEmpty() && found.blurs.isEmpty()) {
        result.document = document;
        return result;
    }
    QByteArray& out = result.document;
    QXmlStreamReader in(document);
    QXmlStreamWriter w(&out);
    std::vector<bool> wrapped;  // per open element: its clip's end is still to be marked
    size_t written = 0;         // clip pieces written so far
    while (!in.atEnd()) {
        switch (in.readNext()) {
            case QXmlStreamReader::StartDocument:
                w.writeStartDocument();
                break;
            case QXmlStreamReader::StartElement: {
                const QXmlStreamAttributes attributes = in.attributes();
                if (!wrapped.empty() && found.blurs.contains(reference(attributes, QLatin1StringView("filter")))) {
                    in.skipCurrentElement();
                    break;
                }
                QString clipId = reference(attributes, QLatin1StringView("clip-path"));
                if (clipId.isEmpty())
                    clipId = reference(attributes, QLatin1StringView("mask"));
                const auto clip = found.clips.constFind(clipId);
                bool wrap = !wrapped.empty() && clip != found.clips.cend();
                // Every reference writes the clip's shapes again: what a file can make of
                // that stays within the elements it may have.
                if (wrap && (clip->boxUnits || clip->repeats ||
                             written + clip->pieces.size() > static_cast<size_t>(kMaxSvgElements))) {
                    ++result.clipsIgnored;
                    wrap = false;
                }
                if (wrap)
                    written += clip->pieces.size();
                // A symbol is drawn only where it is used: it keeps its own id.
                const bool moveId = wrap && attributes.hasAttribute(QLatin1StringView("id")) &&
                                    in.name() != u"symbol" && in.name() != u"svg";
                if (wrap) {
                    // The clip is in the element's own user space, its transform included.
                    w.writeStartElement(QStringLiteral("g"));
                    if (moveId)
                        w.writeAttribute(QStringLiteral("id"), attributes.value(QLatin1StringView("id")).toString());
                    if (attributes.hasAttribute(QLatin1StringView("transform")))
                        w.writeAttribute(QStringLiteral("transform"),
                                         attributes.value(QLatin1StringView("transform")).toString());
                    writeClip(w, *clip);
                }
                copyStartElement(in, w, moveId ? notClipOrIdAttribute : wrap ? notClipAttribute : nullptr);
                wrapped.push_back(wrap);
                break;
            }
            case QXmlStreamReader::EndElement:
                w.writeEndElement();
                if (!wrapped.empty() && wrapped.back()) {
                    writeMark(w, kClipEndMark);
                    w.writeEndElement();
                }
                if (!wrapped.empty())
                    wrapped.pop_back();
                break;
            default:
                copyContent(in, w);
                break;
        }
    }
    if (in.hasError())
        return {document, 0};
    w.writeEndDocument();
    return result;
}

}  // namespace orved
