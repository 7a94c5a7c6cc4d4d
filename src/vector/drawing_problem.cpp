// Texts of the drawing problems.
#include "vector/drawing_problem.h"

#include <cerrno>

#include "io/file_texts.h"
#include "io/io_error.h"
#include "path/change_report.h"
#include "vector/svg_markup.h"

namespace orved {

namespace {

// Integer division rounds down to whole mebibytes: 8 * 1024 * 1024 bytes gives "8".
std::string megabytes(uint64_t bytes)
{
    return std::to_string(bytes / (1024 * 1024));
}

// A drawing's colours are not the picture's to keep, so losing them is not news.
constexpr ChangeReportWords kDrawingReportWords = {
    "Картинка отличается от рисунка:",
    {" переход между линиями рисунка стал светящейся линией",
     " перехода между линиями рисунка стали светящимися линиями",
     " переходов между линиями рисунка стали светящимися линиями"},
    {" join between lines is drawn", " joins between lines are drawn"},
    false,
};

}  // namespace

// Gives one Russian sentence per problem for the editor's error box, and an empty string for None.
// detail is read only for ReadFailed (an errno value), Damaged and PathCut (a line number).
std::string drawingProblemTextRu(DrawingProblem problem, int64_t detail)
{
    switch (problem) {
        case DrawingProblem::None:
            return {};
        case DrawingProblem::NotFound:
            return kTextFileNotFound;
        case DrawingProblem::ReadFailed:
            // The 64-bit detail is narrowed to int before ioResultFromErrno maps it to one of the
            // shared I/O results.
            return ioErrorMessage(ioResultFromErrno(static_cast<int>(detail)));
        case DrawingProblem::NotRegular:
            return "Это не файл рисунка: это папка или устройство.";
        case DrawingProblem::TooLarge:
            // The size comes from kMaxSvgFileBytes, so the message follows the limit that
            // readSvgFile applies.
            return "Рисунок SVG слишком велик: больше " + megabytes(kMaxSvgFileBytes) + " МБ.";
        case DrawingProblem::Empty:
            return kTextFileEmpty;
        case DrawingProblem::Compressed:
            return "Рисунок сжат (SVGZ). Распакуйте его в обычный SVG и откройте снова.";
        case DrawingProblem::Damaged:
            // A detail of 0 means the line is unknown and gives the sentence without a line. A
            // detail of 12 inserts "12" into the text.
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
        case DrawingProblem::PathCut:
            // The element count comes from kMaxSvgPathElements, and detail is the line of the path
            // that would be cut.
            return "В рисунке есть контур длиннее " + std::to_string(kMaxSvgPathElements) + " элементов (строка " +
                   std::to_string(detail) + "): его конец пропал бы. Разбейте его на несколько контуров.";
    }
    // Every listed case returns, so this is reached only for a value outside the enumerators, and
    // it gives an empty string.
    return {};
}

// These are the English texts for the command line, written as lower-case phrases without a
// closing full stop.
std::string drawingProblemTextEn(DrawingProblem problem, int64_t detail)
{
    switch (problem) {
        case DrawingProblem::None:
            return {};
        case DrawingProblem::NotFound:
            // NotFound carries no error number of its own, so it takes the text ioErrorText gives
            // for ENOENT.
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
        case DrawingProblem::PathCut:
            return "a path (line " + std::to_string(detail) + ") has more than " + std::to_string(kMaxSvgPathElements) +
                   " elements and would be cut short; split it into several paths";
    }
    return {};
}

// Both report texts go through the shared change-report wording, with kDrawingReportWords naming
// what changed.
std::string drawingReportTextRu(const ChangeReport& r)
{
    return changeReportRu(r, kDrawingReportWords);
}

std::string drawingReportTextEn(const ChangeReport& r)
{
    return changeReportEn(r, kDrawingReportWords);
}

}  // namespace orved
