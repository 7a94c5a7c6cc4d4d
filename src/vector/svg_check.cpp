// The document is streamed once; the expansion of <use> is counted afterwards over the
// element tree, without recursion, so a hostile nesting cannot exhaust the stack.
#include "vector/svg_check.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace orved {

namespace {

struct Node {
    int parent = -1;
    std::vector<int> children;
    QString useTarget;  // the id a <use> repeats
};

// A reference to something in this file ("#id"), or an image carried in the file itself.
bool insideFile(const QXmlStreamReader& xml, QStringView href)
{
    const QStringView h = href.trimmed();
    if (h.startsWith(u'#'))
        return true;
    return xml.name() == u"image" && h.startsWith(u"data:", Qt::CaseInsensitive);
}

// Elements drawn, each <use> counted with what it repeats; capped just above the limit.
uint64_t expandedCount(const std::vector<Node>& nodes, const QHash<QString, int>& ids)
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
                d.push_back(*it);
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
    QXmlStreamReader xml(bytes);
    std::vector<Node> nodes;
    QHash<QString, int> ids;
    int current = -1;
    int depth = 0;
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
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() == u"href") {
                        if (!insideFile(xml, a.value()))
                            return {DrawingProblem::ExternalReference, xml.lineNumber()};
                        if (xml.name() == u"use")
                            node.useTarget = a.value().trimmed().mid(1).toString();
                    } else if (a.name() == u"id") {
                        ids.insert(a.value().toString(), index);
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
    return {};
}

}  // namespace orved
