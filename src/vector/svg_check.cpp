// The bytes are counted first, then the document is streamed once; the expansion of <use>
// is counted afterwards over the element tree, without recursion, so a hostile nesting
// cannot exhaust the stack.
#include "vector/svg_check.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "vector/svg_images.h"
#include "vector/svg_markup.h"

namespace orved {

namespace {

struct Node {
    int parent = -1;
    std::vector<int> children;
    QString useTarget;  // the id a <use> repeats
};

// A reference to something in this file ("#id"), or an image carried in the file itself.
// Images are taken out before Qt Svg sees the document: it would open any other name as a
// file ("#id" and "DATA:x" included), and an image carried in the file may itself be a
// document that names files.
bool insideFile(const QXmlStreamReader& xml, QStringView href)
{
    const QStringView h = href.trimmed();
    if (isSvgImage(xml.name()))
        return h.startsWith(u"data:", Qt::CaseInsensitive);
    return h.startsWith(u'#');
}

using IdTable = QHash<QString, std::vector<int>>;

// Elements drawn, each <use> counted with what it repeats; capped just above the limit.
// A repeated id counts with every element that carries it: which one a <use> repeats
// depends on where Qt Svg stands in the document when it resolves the use.
uint64_t expandedCount(const std::vector<Node>& nodes, const IdTable& ids)
{
    constexpr uint64_t kCap = kMaxSvgElements + 1;
    enum class Mark { New, Open, Done };
    std::vector<Mark> mark(nodes.size(), Mark::New);
    std::vector<uint64_t> count(nodes.size(), 0);
    auto depends = [&](int n) {
        std::vector<int> d = nodes[static_cast<size_t>(n)].children;
        const QString& target = nodes[static_cast<size_t>(n)].useTarget;
        if (!target.isEmpty())
            if (const auto it = ids.find(target); it != ids.end())
                d.insert(d.end(), it->begin(), it->end());
        return d;
    };
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const int n = stack.back();
        Mark& m = mark[static_cast<size_t>(n)];
        if (m == Mark::Done) {
            stack.pop_back();
            continue;
        }
        const std::vector<int> d = depends(n);
        if (m == Mark::New) {
            m = Mark::Open;
            for (int c : d)
                if (mark[static_cast<size_t>(c)] == Mark::New)
                    stack.push_back(c);
            continue;
        }
        // Open again: everything it depends on is done, or open further up (a cycle, which
        // Qt Svg refuses to draw, counted as nothing).
        uint64_t total = 1;
        for (int c : d)
            if (mark[static_cast<size_t>(c)] == Mark::Done)
                total = std::min(kCap, total + count[static_cast<size_t>(c)]);
        count[static_cast<size_t>(n)] = total;
        m = Mark::Done;
        stack.pop_back();
    }
    return count[0];
}

}  // namespace

SvgCheck checkSvgDocument(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {DrawingProblem::Empty};
    if (bytes.startsWith("\x1f\x8b"))
        return {DrawingProblem::Compressed};
    if (!svgAttributesBounded(bytes))
        return {DrawingProblem::TooComplex};
    QXmlStreamReader xml(bytes);
    std::vector<Node> nodes;
    IdTable ids;
    int current = -1;
    int depth = 0;
    bool images = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                if (nodes.empty() && xml.name() != u"svg")
                    return {DrawingProblem::Damaged};
                if (++depth > kMaxSvgDepth || nodes.size() >= kMaxSvgElements)
                    return {DrawingProblem::TooComplex};
                const int index = static_cast<int>(nodes.size());
                Node node;
                node.parent = current;
                images = images || isSvgImage(xml.name());
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() == u"href") {
                        if (!insideFile(xml, a.value()))
                            return {DrawingProblem::ExternalReference, xml.lineNumber()};
                        if (xml.name() == u"use")
                            node.useTarget = a.value().trimmed().mid(1).toString();
                    } else if (a.name() == u"id") {
                        ids[a.value().toString()].push_back(index);
                    } else if (a.name() == u"d" && !svgPathFits(a.value())) {
                        return {DrawingProblem::PathCut, xml.lineNumber()};
                    }
                }
                if (current >= 0)
                    nodes[static_cast<size_t>(current)].children.push_back(index);
                nodes.push_back(std::move(node));
                current = index;
                break;
            }
            case QXmlStreamReader::EndElement:
                --depth;
                current = nodes[static_cast<size_t>(current)].parent;
                break;
            case QXmlStreamReader::Characters:
                // A style sheet that imports another.
                if (current >= 0 && xml.text().contains(u"@import", Qt::CaseInsensitive))
                    return {DrawingProblem::ExternalReference, xml.lineNumber()};
                break;
            case QXmlStreamReader::ProcessingInstruction:
                // Qt Svg would read the style sheet such an instruction names.
                if (xml.processingInstructionTarget() == u"xml-stylesheet")
                    return {DrawingProblem::ExternalReference, xml.lineNumber()};
                break;
            case QXmlStreamReader::DTD:
                for (const QXmlStreamEntityDeclaration& e : xml.entityDeclarations())
                    if (!e.systemId().isEmpty() || !e.publicId().isEmpty())
                        return {DrawingProblem::ExternalReference, xml.lineNumber()};
                break;
            default:
                break;
        }
    }
    if (xml.hasError()) {
        const bool nothing = nodes.empty() && xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
        return {DrawingProblem::Damaged, nothing ? 0 : xml.lineNumber()};
    }
    if (nodes.empty())
        return {DrawingProblem::Damaged};
    if (expandedCount(nodes, ids) > kMaxSvgElements)
        return {DrawingProblem::TooComplex};
    return {DrawingProblem::None, 0, images};
}

SvgCheck safeSvgDocument(const QByteArray& bytes, QByteArray& safe)
{
    SvgCheck check = checkSvgDocument(bytes);
    if (check.problem != DrawingProblem::None)
        return check;
    safe = check.hasImages ? svgWithoutImages(bytes) : bytes;
    if (safe.isEmpty())
        check.problem = DrawingProblem::Damaged;
    return check;
}

}  // namespace orved
