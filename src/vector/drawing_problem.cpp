// Texts of the drawing problems.
#include "vector/drawing_problem.h"

#include <cerrno>

#include "files/io_error.h"
#include "ilda/ilda_messages.h"

namespace orved {

namespace {

std::string megabytes(uint64_t bytes)
{
    return std::to_string(bytes / (1024 * 1024));
}

}  // namespace

std::string drawingProblemTextRu(DrawingProblem problem, int64_t detail)
{
    switch (problem) {
        case DrawingProblem::None:
            return {};
        case DrawingProblem::NotFound:
            return "Файл не найден !";
        case DrawingProblem::ReadFailed:
            return ioErrorMessage(ioResultFromErrno(static_cast<int>(detail)));
        case DrawingProblem::NotRegular:
            return "Это не файл рисунка: это папка или устройство.";
        case DrawingProblem::TooLarge:
            return "Рисунок SVG слишком велик: больше " + megabytes(kMaxSvgFileBytes) + " МБ.";
        case DrawingProblem::Empty:
            return "Файл пуст.";
        case DrawingProblem::Compressed:
            return "Рисунок сжат (SVGZ). Распакуйте его в обычный SVG и откройте снова.";
        case DrawingProblem::Damaged:
            return detail > 0 ? "Рисунок SVG повреждён (строка " + std::to_string(detail) + ")."
                              : "Рисунок SVG повреждён или это не рисунок SVG.";
        case DrawingProblem::ExternalReference:
            return "Рисунок ссылается на другой файл или адрес. Такие ссылки не открываются: "
                   "встройте их содержимое в сам рисунок.";
        case DrawingProblem::TooComplex:
            return "Рисунок слишком сложен: в нём слишком много элементов или линий.";
        case DrawingProblem::NoVisibleShape:
            return "В рисунке нет ни одной видимой фигуры.";
        case DrawingProblem::NoText:
            return "Введите текст.";
    }
    return {};
}

std::string drawingProblemTextEn(DrawingProblem problem, int64_t detail)
{
    switch (problem) {
        case DrawingProblem::None:
            return {};
        case DrawingProblem::NotFound:
            return ioErrorText(ioResultFromErrno(ENOENT));
        case DrawingProblem::ReadFailed:
            return ioErrorText(ioResultFromErrno(static_cast<int>(detail)));
        case DrawingProblem::NotRegular:
            return "not a regular file";
        case DrawingProblem::TooLarge:
            return "the SVG file is larger than " + megabytes(kMaxSvgFileBytes) + " MB";
        case DrawingProblem::Empty:
            return "the file is empty";
        case DrawingProblem::Compressed:
            return "the drawing is compressed (SVGZ); uncompress it first (gunzip)";
        case DrawingProblem::Damaged:
            return detail > 0 ? "the SVG file is damaged (line " + std::to_string(detail) + ")"
                              : "the file is damaged or not an SVG drawing";
        case DrawingProblem::ExternalReference:
            return "the drawing refers to another file or address; such references are never "
                   "followed: embed what they name";
        case DrawingProblem::TooComplex:
            return "the drawing is too complex: too many elements or lines";
        case DrawingProblem::NoVisibleShape:
            return "the drawing has no visible shape";
        case DrawingProblem::NoText:
            return "the text is empty";
    }
    return {};
}

std::string drawingReportTextRu(const IldaImportReport& r)
{
    if (r.darkMovesJoined == 0 && r.cornersLeftOut == 0)
        return {};
    std::string text = "Картинка отличается от рисунка:";
    if (const int n = r.darkMovesJoined; n > 0)
        text += "\n— " + std::to_string(n) +
                russianForm(n, " переход между линиями рисунка стал светящейся линией",
                            " перехода между линиями рисунка стали светящимися линиями",
                            " переходов между линиями рисунка стали светящимися линиями") +
                " (" + percentText(r.joinShare, ',') + " длины пути);";
    if (const int n = r.cornersLeftOut; n > 0)
        text += "\n— " + std::to_string(n) +
                russianForm(n, " угол не поместился", " угла не поместились", " углов не поместились") +
                " в 256 точек;";
    text.back() = '.';
    return text;
}

std::string drawingReportTextEn(const IldaImportReport& r)
{
    std::string text;
    auto add = [&](const std::string& line) { text += (text.empty() ? "" : "; ") + line; };
    if (const int n = r.darkMovesJoined; n > 0)
        add(std::to_string(n) + (n == 1 ? " join between lines is drawn" : " joins between lines are drawn") + " (" +
            percentText(r.joinShare, '.') + " of the path)");
    if (const int n = r.cornersLeftOut; n > 0)
        add(std::to_string(n) + (n == 1 ? " corner does" : " corners do") + " not fit in 256 points");
    return text;
}

}  // namespace orved
