// Texts of the ILDA problems and of the import report.
#include "ilda/ilda_messages.h"

#include "io/file_texts.h"

namespace orved {

std::string ildaProblemTextRu(IldaProblem problem, uint64_t offset)
{
    // The suffix is built for every case but used only by the problems tied to a place in the
    // file. Offset 4096, for example, gives " (смещение 4096)".
    const std::string at = " (смещение " + std::to_string(offset) + ")";
    // Every enumerator has a case and there is no default, so a compiler can warn when a new
    // problem is added. The return after the switch covers a value outside the enumeration.
    switch (problem) {
        case IldaProblem::None:
            return {};
        case IldaProblem::Empty:
            // Empty takes the shared empty-file text rather than a text of its own.
            return kTextFileEmpty;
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
    // Unlike the Russian sentences, the English texts are lower-case clauses with no full stop.
    // The offset is put at their end.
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
            // The English text states that the frames found before the limit are kept and the rest
            // dropped, as the scan does.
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

std::string ildaScanWarningEn(IldaProblem problem, uint64_t offset)
{
    // NotIlda is reworded only here: the walk has already found frames, so the bytes at the offset
    // are treated as trailing data and not as a wrong file type. Every other problem keeps its
    // ordinary text.
    if (problem == IldaProblem::NotIlda)
        return "bytes that are not an ILDA section follow the frames and are ignored (offset " +
               std::to_string(offset) + ")";
    return ildaProblemTextEn(problem, offset);
}

namespace {

// The Russian dark-move line comes in three number forms (as after 1, 2 and 5), the English in two
// (singular and plural).
constexpr ChangeReportWords kIldaReportWords = {
    "Картинка отличается от кадра ILDA:",
    {" погашенный переход луча стал светящейся линией", " погашенных перехода луча стали светящимися линиями",
     " погашенных переходов луча стали светящимися линиями"},
    {" dark move is drawn as a lit line", " dark moves are drawn as lit lines"},
    true,
};

}  // namespace

std::string ildaImportReportRu(const ChangeReport& r)
{
    // Both languages read the same report with the same words table, so they list the same
    // changes.
    return changeReportRu(r, kIldaReportWords);
}

std::string ildaImportReportEn(const ChangeReport& r)
{
    return changeReportEn(r, kIldaReportWords);
}

}  // namespace orved
