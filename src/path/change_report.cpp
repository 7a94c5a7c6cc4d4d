// The wording of the change report, in Russian for the editor's boxes and in English for
// the command line.
#include "path/change_report.h"

#include <cmath>

namespace orved {

namespace {

// Of the three Russian forms for 1, 2..4 and 5..20 things, the one that fits n.
const char* russianForm(int n, const char* one, const char* few, const char* many)
{
    // Numbers ending in 11..14 take the many form (11, 112), and the rest go by their last digit:
    // 21 takes one, 23 few, 25 many.
    const int tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    return units == 1 ? one : units >= 2 && units <= 4 ? few : many;
}

// A share (0..1) as a percentage with one decimal, with the given decimal mark.
std::string percentText(double share, char mark)
{
    // Rounding once to tenths and then splitting keeps the digits consistent: 0.1234 becomes 123,
    // shown as 12,3 % or 12.3 %.
    const long tenths = std::lround(share * 1000);
    return std::to_string(tenths / 10) + mark + std::to_string(tenths % 10) + " %";
}

}  // namespace

std::string changeReportRu(const ChangeReport& r, const ChangeReportWords& w)
{
    // Dropped colours are only worth a line when the words say the source's colours count.
    const bool colours = w.coloursCount && r.coloursDropped;
    // This is changed() with the colour test narrowed, so the report is empty when only uncounted
    // colours were lost.
    if (r.darkMovesJoined == 0 && !colours && r.cornersLeftOut == 0 && r.cornersSimplified == 0 && r.clipsIgnored == 0)
        return {};
    // Each line after the heading starts on a new line with a dash and ends with a semicolon.
    std::string text = w.headingRu;
    if (const int n = r.darkMovesJoined; n > 0)
        text += "\n— " + std::to_string(n) + russianForm(n, w.joinRu[0], w.joinRu[1], w.joinRu[2]) + " (" +
                percentText(r.joinShare, ',') + " длины пути);";
    if (colours)
        text += "\n— цвета кадра не сохранены: картинка одноцветная;";
    if (const int n = r.cornersLeftOut; n > 0)
        text += "\n— " + std::to_string(n) +
                russianForm(n, " угол не поместился", " угла не поместились", " углов не поместились") +
                " в 256 точек;";
    if (const int n = r.cornersSimplified; n > 0)
        text += "\n— рисунок упрощён целиком, чтобы каждая фигура уместилась в 256 точек: убрано " + std::to_string(n) +
                russianForm(n, " мелкий угол;", " мелких угла;", " мелких углов;");
    if (const int n = r.clipsIgnored; n > 0)
        text += "\n— " + std::to_string(n) +
                russianForm(n, " обрезка (clip-path, mask) в единицах фигуры не учтена",
                            " обрезки (clip-path, mask) в единицах фигуры не учтены",
                            " обрезок (clip-path, mask) в единицах фигуры не учтено") +
                ": их фигуры нарисованы целиком;";
    // Getting past the early return means at least one line was added, so the last character is
    // always a line's semicolon, and it becomes the final full stop.
    text.back() = '.';
    return text;
}

std::string changeReportEn(const ChangeReport& r, const ChangeReportWords& w)
{
    std::string text;
    // English lines share one line, joined by "; ", with no heading and no closing stop.
    auto add = [&](const std::string& line) { text += (text.empty() ? "" : "; ") + line; };
    if (const int n = r.darkMovesJoined; n > 0)
        add(std::to_string(n) + (n == 1 ? w.joinEn[0] : w.joinEn[1]) + " (" + percentText(r.joinShare, '.') +
            " of the path)");
    if (w.coloursCount && r.coloursDropped)
        add("the colours are dropped: a picture has one");
    if (const int n = r.cornersLeftOut; n > 0)
        add(std::to_string(n) + (n == 1 ? " corner does" : " corners do") + " not fit in 256 points");
    if (const int n = r.cornersSimplified; n > 0)
        add("the drawing is simplified as a whole so that every shape fits in 256 points: " + std::to_string(n) +
            (n == 1 ? " small corner is" : " small corners are") + " left out");
    if (const int n = r.clipsIgnored; n > 0)
        add(std::to_string(n) + (n == 1 ? " clip" : " clips") +
            " (clip-path, mask) in the shape's own units cannot be followed: those shapes are drawn whole");
    return text;
}

}  // namespace orved
