// ILDA import and the export of the picture.
#include "files/interchange_commands.h"

#include "files/file_commands.h"
#include "files/import_source.h"
#include "files/picture_file.h"
#include "files/picture_import.h"
#include "ilda/ilda_import.h"
#include "ilda/ilda_messages.h"
#include "model/undo.h"

namespace orved {

// The result must equal, byte for byte, the entry handed to the export dialog, because
// resolveExport picks the kind by comparing the dialog's answer with this string. For example,
// description "Рисунок SVG" with extension "svg" gives "Рисунок SVG (*.svg)".
std::string exportFilter(const ExportChoice& choice)
{
    return std::string(choice.description) + " (*." + formatExtension(choice.format) + ")";
}

std::vector<ExportChoice> exportChoices()
{
    std::vector<ExportChoice> choices;
    // Entries follow the format table, each format's kinds in order; kinds without a description
    // are left out. A format with several described kinds gives several entries that share one
    // extension.
    for (const PictureFormatInfo& f : pictureFormats())
        for (const ExportKind& kind : f.exports)
            if (kind.description)
                choices.push_back({kind.description, f.format, kind.scale});
    return choices;
}

ExportChoice resolveExport(std::string& name, const std::string& filter)
{
    const std::vector<ExportChoice> choices = exportChoices();
    // Relies on the table listing at least one described kind. An answer that matches no entry
    // keeps this first one.
    ExportChoice chosen = choices.front();
    for (const ExportChoice& c : choices)
        if (filter == exportFilter(c))
            chosen = c;
    const std::string extension = fileExtension(name);
    // With chosen PNG, the name "a.svg" goes to the next loop and gets the first SVG entry,
    // unchanged. The name "a" matches nothing and becomes "a.png".
    if (extension == formatExtension(chosen.format))
        return chosen;
    // A typed extension wins over the chosen entry. The first entry of that format is returned,
    // with its scale.
    for (const ExportChoice& c : choices)
        if (extension == formatExtension(c.format))
            return c;
    // The name is changed in place, so the caller's overwrite check and write use the name with
    // the extension.
    name += std::string(".") + formatExtension(chosen.format);
    return chosen;
}

ImportResult importIlda(Editor& ed, InterchangeUi& ui, std::vector<IldaPoint>* original)
{
    const std::optional<std::string> name = ui.openIldaFile();
    if (!name)
        return ImportResult::Cancelled;
    return importIldaShow(ed, ui, IldaFile(*name), *name, Snapshot::Take, original);
}

ImportResult importIldaShow(Editor& ed, InterchangeUi& ui, const IldaFile& file, const std::string& name,
                            Snapshot snapshot, std::vector<IldaPoint>* original)
{
    if (!file.opened()) {
        // As the picture-file open says it: its own text for a missing file, else the error.
        ui.showError(file.missing() ? kTextFileNotFound : ioErrorMessage(file.io()));
        return ImportResult::Failed;
    }
    if (file.frameCount() == 0) {
        ui.showError(ildaProblemTextRu(file.scan().problem, file.scan().problemOffset));
        return ImportResult::Failed;
    }
    // The question is asked only when there are several frames, or when the single frame has more
    // than one dark move. Otherwise the first lit frame is taken in the default stroke order.
    IldaFrameAnswer answer{file.firstLitFrame(), false};
    if (file.frameCount() > 1 || file.summary(1).darkMoves > 1) {
        const std::optional<IldaFrameAnswer> chosen = ui.chooseIldaFrame(file, answer.frame);
        if (!chosen)
            return ImportResult::Cancelled;
        answer = *chosen;
    }
    Picture picture;
    ChangeReport report;
    // Loaded into a local picture, so a failing frame leaves the editor's picture untouched.
    const IldaProblem problem = file.loadFrame(answer.frame, picture, {answer.keepOrder}, &report);
    if (problem != IldaProblem::None) {
        ui.showError(ildaProblemTextRu(problem, 0));
        return ImportResult::Failed;
    }
    // A failed read leaves original empty rather than partly filled.
    if (original && !file.readPoints(answer.frame, *original))
        original->clear();
    // snapshot tells whether the undo snapshot is taken here or was already taken by the open
    // command.
    replacePicture(ed, picture.x, picture.y, snapshot);
    nameAfterImportSource(ed, name);
    if (report.changed())
        ui.showInformation(kTextIldaImportTitle, ildaImportReportRu(report));
    return ImportResult::Imported;
}

ExportResult exportPicture(const EditorState& ed, InterchangeUi& ui, const PngEncoder& png)
{
    std::vector<std::string> filters;
    for (const ExportChoice& c : exportChoices())
        filters.push_back(exportFilter(c));
    std::optional<ExportTarget> target = ui.exportPicFile(filters);
    if (!target)
        return ExportResult::Cancelled;
    const ExportChoice choice = resolveExport(target->name, target->filter);
    // Checked after resolveExport, so the name with its appended extension is the one tested.
    if (pictureFileExists(target->name) && !ui.askYesNo(kTextOverwrite))
        return ExportResult::Declined;
    EncodeOptions options;
    options.format = choice.format;
    options.scale = choice.scale;
    const IoResult r = writePictureAs(target->name, Picture{ed.PointX, ed.PointY}, options, png);
    if (!r.ok()) {
        showIoError(ui, r);
        return ExportResult::Failed;
    }
    return ExportResult::Exported;
}

}  // namespace orved
