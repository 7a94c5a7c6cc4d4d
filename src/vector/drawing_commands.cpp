// The drawing commands; the picture goes in through the same edit as an ILDA frame.
#include "vector/drawing_commands.h"

#include "files/import_source.h"
#include "model/undo.h"
#include "vector/drawing_picture.h"
#include "vector/svg_drawing.h"

namespace orved {

// When the file question is dismissed, openSvgFile gives no name, and nothing is read or changed.
DrawingResult importSvgPicture(Editor& ed, InterchangeUi& ui)
{
    const std::optional<std::string> name = ui.openSvgFile();
    if (!name)
        return DrawingResult::Cancelled;
    return importSvgFile(ed, ui, *name);
}

// Only replacePicture changes the editor, and it comes after every check and the margin choice, so
// each earlier return leaves the picture as it was.
DrawingResult importSvgFile(Editor& ed, InterchangeUi& ui, const std::string& name)
{
    QByteArray bytes;
    int64_t detail = 0;
    // On a read problem, drawing stays empty and the shared check below reports it. detail then
    // carries the system error number for ReadFailed.
    DrawingProblem problem = readSvgFile(name, bytes, &detail);
    std::optional<DrawingStrokes> drawing;
    if (problem == DrawingProblem::None) {
        drawing = ui.decodeSvg(bytes.toStdString());
        // No reply from decodeSvg counts as the user cancelling, not as a failure.
        if (!drawing)
            return DrawingResult::Cancelled;
        // failure means the decoding process itself broke. Its own Russian message is shown as it
        // is, not through drawingProblemTextRu.
        if (!drawing->failure.empty()) {
            ui.showError(drawing->failure);
            return DrawingResult::Failed;
        }
        // The decoder's problem and detail replace the read's, so one error box below serves both
        // stages.
        problem = drawing->problem;
        detail = drawing->detail;
        // Named at once rather than after the margin was chosen: no margin can make a
        // picture of strokes that go nowhere.
        if (problem == DrawingProblem::None && !hasVisibleStroke(drawing->strokes))
            problem = DrawingProblem::NoVisibleShape;
    }
    if (problem != DrawingProblem::None) {
        ui.showError(drawingProblemTextRu(problem, detail));
        return DrawingResult::Failed;
    }
    // This is reached only with problem None, which here means the decode branch ran and drawing
    // holds strokes.
    const std::optional<DrawingPicture> picture = ui.chooseSvgMargin(*drawing);
    if (!picture)
        return DrawingResult::Cancelled;
    replacePicture(ed, picture->x, picture->y);
    nameAfterImportSource(ed, name);
    // The report is copied because picture is const. addDrawingChanges then adds the decoder's
    // simplified corners and ignored clips to what fitting the picture found.
    ChangeReport report = picture->report;
    addDrawingChanges(*drawing, report);
    if (const std::string text = drawingReportTextRu(report); !text.empty())
        ui.showInformation("Импорт SVG", text);
    return DrawingResult::Imported;
}

DrawingResult importTextPicture(Editor& ed, InterchangeUi& ui)
{
    const std::optional<TextChoice> choice = ui.askText();
    if (!choice)
        return DrawingResult::Cancelled;
    // x and y are written only when textToPicture succeeds, so a failure leaves the editor
    // untouched.
    Points x{}, y{};
    const DrawingProblem problem = textToPicture(choice->text, choice->font, choice->margin, x, y);
    if (problem != DrawingProblem::None) {
        ui.showError(drawingProblemTextRu(problem));
        return DrawingResult::Failed;
    }
    replacePicture(ed, x, y);
    nameAfterText(ed, choice->text.toStdString());
    return DrawingResult::Imported;
}

}  // namespace orved
