// The drawing commands; the picture goes in through the same edit as an ILDA frame.
#include "vector/drawing_commands.h"

#include "files/import_source.h"
#include "ilda/ilda_import.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

namespace orved {

DrawingResult importSvgPicture(Editor& ed, DrawingUi& ui)
{
    const std::optional<std::string> name = ui.askSvgFile();
    if (!name)
        return DrawingResult::Cancelled;
    std::vector<Outline> drawing;
    int64_t detail = 0;
    DrawingProblem problem = readSvgDrawing(*name, drawing, &detail);
    Points x{}, y{};
    if (problem == DrawingProblem::None) {
        // Made once before the question, so that a drawing that cannot become a picture
        // is named at once rather than after the margin was chosen; the margin cannot
        // make a picture of a drawing that gave none.
        problem = drawingToPicture(drawing, kDefaultMargin, x, y);
    }
    if (problem != DrawingProblem::None) {
        ui.showError(drawingProblemTextRu(problem, detail));
        return DrawingResult::Failed;
    }
    const std::optional<int> margin = ui.askSvgMargin(drawing);
    if (!margin)
        return DrawingResult::Cancelled;
    IldaImportReport report;
    drawingToPicture(drawing, *margin, x, y, nullptr, &report);
    importIldaPicture(ed, x, y);
    nameAfterImportSource(ed, *name);
    if (const std::string text = drawingReportTextRu(report); !text.empty())
        ui.showInformation("Импорт SVG", text);
    return DrawingResult::Imported;
}

DrawingResult importTextPicture(Editor& ed, DrawingUi& ui)
{
    const std::optional<TextChoice> choice = ui.askText();
    if (!choice)
        return DrawingResult::Cancelled;
    Points x{}, y{};
    const DrawingProblem problem = textToPicture(choice->text, choice->font, choice->margin, x, y);
    if (problem != DrawingProblem::None) {
        ui.showError(drawingProblemTextRu(problem));
        return DrawingResult::Failed;
    }
    importIldaPicture(ed, x, y);
    nameAfterText(ed, choice->text.toStdString());
    return DrawingResult::Imported;
}

}  // namespace orved
