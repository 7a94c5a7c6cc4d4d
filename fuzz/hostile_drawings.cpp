// Each seed is kept small, so that a fuzzing run spends its time on variations.
#include "hostile_drawings.h"

namespace orved::fuzzing {

namespace {

// Wraps a body in a root element with a 100 by 100 viewBox and the xlink namespace declared, so
// that the xlink:href attributes in the seeds are read as links rather than as unknown names.
QByteArray svg(const QByteArray& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "viewBox='0 0 100 100'>" +
           body + "</svg>";
}

QByteArray number(int n)
{
    return QByteArray::number(n);
}

}  // namespace

// Each pair is a file name and its bytes; make_seeds writes every pair under that name into the
// svg_check, drawing and svg seed folders.
std::vector<std::pair<const char*, QByteArray>> drawingSeeds()
{
    std::vector<std::pair<const char*, QByteArray>> seeds;
    seeds.emplace_back("shapes.svg", svg("<g transform='translate(5 5) rotate(10)'><rect width='40' height='30' "
                                         "fill='red'/><circle cx='60' cy='60' r='20' stroke='blue' fill='none'/>"
                                         "<path d='M10 80 C20 60 40 100 50 80 S80 60 90 80 Q95 90 99 99 A5 5 0 0 1 "
                                         "80 90 Z'/><text x='5' y='95'>Hi</text></g>"));
    // A whole SVG whose image names a file on disk; it is base64-encoded below into a data URI, so
    // the file reference is hidden one document deep.
    const QByteArray inner = svg("<image width='9' height='9' xlink:href='/etc/hostname'/>");
    seeds.emplace_back("nested-image.svg", svg("<rect width='5' height='5'/><image width='9' height='9' "
                                               "xlink:href='data:image/svg+xml;base64," +
                                               inner.toBase64() + "'/>"));
    // The data scheme is written in upper case, and a use points at an id that no element in the
    // drawing carries.
    seeds.emplace_back("data-name.svg", svg("<rect width='5' height='5'/><image width='9' height='9' "
                                            "xlink:href='DATA:probe'/><use xlink:href='#probe'/>"));
    // Levels l1 to l4 each hold six uses of the level below, so the one use of l4 stands for 6^4 =
    // 1296 copies of the rect in l0.
    QByteArray hidden = "<defs><rect id='l0' width='1' height='1'/>";
    for (int level = 1; level <= 4; ++level)
        hidden += "<g id='l" + number(level) + "'>" + ("<use xlink:href='#l" + number(level - 1) + "'/>").repeated(6) +
                  "</g>";
    // The second defs block redefines l0 to l4 as empty groups, so every id in the chain appears
    // twice.
    hidden += "</defs><use xlink:href='#l4'/><defs>";
    for (int level = 0; level <= 4; ++level)
        hidden += "<g id='l" + number(level) + "'/>";
    seeds.emplace_back("repeated-id.svg", svg(hidden + "</defs>"));
    QByteArray crowd;
    // Four hundred subpaths, each a 0.01 line, start on points that cycle through a 7 by 5 grid (i
    // % 7, i % 5), so many strokes share a start.
    for (int i = 0; i < 400; ++i)
        crowd += "M" + number(i % 7) + " " + number(i % 5) + "l0.01 0.01";
    seeds.emplace_back("crowd.svg", svg("<path stroke='red' d='" + crowd + "'/>"));
    seeds.emplace_back("uses.svg", svg("<defs><line id='l' x2='1' y2='1' stroke='red'/></defs>" +
                                       QByteArray("<use xlink:href='#l'/>").repeated(300)));
    QByteArray attributes = "<rect width='5' height='5'";
    // Attributes a0 to a1099 on one rect.
    for (int i = 0; i < 1100; ++i)
        attributes += " a" + number(i) + "='1'";
    seeds.emplace_back("attributes.svg", svg(attributes + "/>"));
    // One move followed by 33000 relative segments in a single path.
    seeds.emplace_back("long-path.svg", svg("<path stroke='red' d='M0 0" + QByteArray("l1 1").repeated(33000) + "'/>"));
    // The DOCTYPE with its internal entity stands before the root element, and the entity is
    // expanded twice inside it.
    seeds.emplace_back("entity.svg", "<!DOCTYPE svg [<!ENTITY e \"<rect width='5' height='5'/>\">]>" + svg("&e;&e;"));
    return seeds;
}

}  // namespace orved::fuzzing
