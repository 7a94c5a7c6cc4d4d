// Texts of the ILDA problems and of the import report.
#include "ilda/ilda_messages.h"

#include <cmath>

namespace orved {

const char* russianForm(int n, const char* one, const char* few, const char* many)
{
    const int tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    return units == 1 ? one : units >= 2 && units <= 4 ? few : many;
}

std::string percentText(double share, char mark)
{
    const long tenths = std::lround(share * 1000);
    return std::to_string(tenths / 10) + mark + std::to_string(tenths % 10) + " %";
}

std::string ildaProblemTextRu(IldaProblem problem, uint64_t offset)
{
    const std::string at = " (смещение " + std::to_string(offset) + ")";
    switch (problem) {
        case IldaProblem::None:
            return {};
        case IldaProblem::Empty:
            return "Файл пуст.";
        case IldaProblem::NotIlda:
            return "Это не файл ILDA: раздел не начинается с подписи «ILDA»" + at + ".";
        case IldaProblem::TruncatedHeader:
            return "Файл ILDA обрезан: заголовок раздела неполон" + at + ".";
        case IldaProblem::TruncatedSection:
            return "Файл ILDA обрезан: в разделе меньше записей, чем указано в заголовке" + at + ".";
        case IldaProblem::NoFrames:
            return "В файле ILDA нет ни одного кадра с точками.";
        case IldaProblem::TooManyFrames:
            return "В файле ILDA слишком много кадров" + at + ".";
        case IldaProblem::ReadFailed:
            return "Ошибка чтения файла.";
        case IldaProblem::FrameOutOfRange:
            return "В файле ILDA нет кадра с таким номером.";
        case IldaProblem::NoVisiblePoints:
            return "В кадре нет видимых точек: все точки погашены.";
    }
    return {};
}

std::string ildaProblemTextEn(IldaProblem problem, uint64_t offset)
{
    const std::string at = " (offset " + std::to_string(offset) + ")";
    switch (problem) {
        case IldaProblem::None:
            return {};
        case IldaProblem::Empty:
            return "the file is empty";
        case IldaProblem::NotIlda:
            return "not an ILDA file: a section does not start with \"ILDA\"" + at;
        case IldaProblem::TruncatedHeader:
            return "the ILDA file is cut short inside a section header" + at;
        case IldaProblem::TruncatedSection:
            return "the ILDA file is cut short: a section has fewer records than its header says" + at;
        case IldaProblem::NoFrames:
            return "the ILDA file holds no frame with points";
        case IldaProblem::TooManyFrames:
            return "the ILDA file holds too many frames; the rest are left out" + at;
        case IldaProblem::ReadFailed:
            return "the file could not be read";
        case IldaProblem::FrameOutOfRange:
            return "the ILDA file has no frame of that number";
        case IldaProblem::NoVisiblePoints:
            return "every point of the frame is blanked";
    }
    return {};
}

}  // namespace orved

namespace orved {

std::string ildaScanWarningEn(IldaProblem problem, uint64_t offset)
{
    if (problem == IldaProblem::NotIlda)
        return "bytes that are not an ILDA section follow the frames and are ignored (offset " +
               std::to_string(offset) + ")";
    return ildaProblemTextEn(problem, offset);
}

std::string changeReportRu(const IldaImportReport& r, const ChangeReportWords& w)
{
    const bool colours = w.coloursCount && r.coloursDropped;
    if (r.darkMovesJoined == 0 && !colours && r.cornersLeftOut == 0 && r.cornersSimplified == 0 && r.clipsIgnored == 0)
        return {};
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
    text.back() = '.';
    return text;
}

std::string changeReportEn(const IldaImportReport& r, const ChangeReportWords& w)
{
    std::string text;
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

namespace {

constexpr ChangeReportWords kIldaReportWords = {
    "Картинка отличается от кадра ILDA:",
    {" погашенный переход луча стал светящейся линией", " погашенных перехода луча стали светящимися линиями",
     " погашенных переходов луча стали светящимися линиями"},
    {" dark move is drawn as a lit line", " dark moves are drawn as lit lines"},
    true,
};

}  // namespace

std::string ildaImportReportRu(const IldaImportReport& r)
{
    return changeReportRu(r, kIldaReportWords);
}

std::string ildaImportReportEn(const IldaImportReport& r)
{
    return changeReportEn(r, kIldaReportWords);
}

}  // namespace orved
