// One pass over the bytes for the attributes, one over each path's data for its elements;
// neither allocates.
#include "vector/svg_markup.h"

#include <cstring>

namespace orved {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Skips one number as Qt Svg reads it (sign, digits, point, digits, exponent); false when
// none starts at i.
bool skipNumber(QStringView d, qsizetype& i)
{
    const qsizetype start = i, n = d.size();
    if (i < n && (d[i] == u'+' || d[i] == u'-'))
        ++i;
    const qsizetype digits = i;
    while (i < n && isDigit(d[i]))
        ++i;
    if (i < n && d[i] == u'.') {
        ++i;
        while (i < n && isDigit(d[i]))
            ++i;
    }
    if (i == digits || (i == digits + 1 && d[digits] == u'.')) {
        i = start;
        return false;
    }
    if (i < n && (d[i] == u'e' || d[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < n && (d[e] == u'+' || d[e] == u'-'))
            ++e;
        if (e < n && isDigit(d[e])) {
            while (e < n && isDigit(d[e]))
                ++e;
            i = e;
        }
    }
    return true;
}

// Elements a command adds for each group of numbers it takes, and the group's size. An
// arc becomes at most four cubic pieces; a close may add a line and a move.
struct CommandCost {
    int numbers;
    int elements;
};

CommandCost costOf(QChar c)
{
    switch (c.toLower().unicode()) {
        case u'm':
        case u'l':
        case u't':
            return {2, c.toLower() == u't' ? 3 : 1};
        case u'h':
        case u'v':
            return {1, 1};
        case u'c':
            return {6, 3};
        case u's':
        case u'q':
            return {4, 3};
        case u'a':
            return {7, 12};
        default:
            return {0, 2};
    }
}

}  // namespace

bool svgAttributesBounded(QByteArrayView b)
{
    const qsizetype n = b.size();
    int64_t pairs = 0;
    qsizetype i = 0;
    auto skipPast = [&](const char* end) {
        const qsizetype at = b.indexOf(QByteArrayView(end), i);
        i = at < 0 ? n : at + static_cast<qsizetype>(std::strlen(end));
    };
    while (i < n) {
        const qsizetype lt = b.indexOf('<', i);
        if (lt < 0)
            break;
        i = lt + 1;
        const QByteArrayView rest = b.sliced(i);
        if (rest.startsWith("!--")) {
            skipPast("-->");
            continue;
        }
        if (rest.startsWith("![CDATA[")) {
            skipPast("]]>");
            continue;
        }
        if (rest.startsWith("?")) {
            skipPast("?>");
            continue;
        }
        const bool declaration = rest.startsWith("!");
        int64_t count = 0;
        char quote = 0;
        for (; i < n; ++i) {
            const char c = b[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
                else if (c == '=' && declaration)
                    ++count;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                ++count;
            } else if (c == '>' || (c == '<' && declaration)) {
                break;
            }
        }
        if (count > kMaxSvgAttributes)
            return false;
        pairs += count * (count - 1) / 2;
        if (pairs > kMaxSvgAttributePairs)
            return false;
    }
    return true;
}

bool svgPathFits(QStringView d)
{
    const qsizetype n = d.size();
    int64_t elements = 0;
    CommandCost cost{0, 0};
    int64_t numbers = 0;
    auto close = [&] {
        if (cost.numbers == 0)
            elements += cost.elements;
        else
            elements += (numbers + cost.numbers - 1) / cost.numbers * cost.elements;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = d[i];
        if (c.isSpace() || c == u',') {
            ++i;
        } else if (skipNumber(d, i)) {
            ++numbers;
        } else {
            if (c.isLetter()) {
                close();
                if (elements >= kMaxSvgPathElements)
                    return false;  // Qt Svg would start no further command
                cost = costOf(c);
                numbers = 0;
            }
            ++i;
        }
    }
    return true;
}

}  // namespace orved
