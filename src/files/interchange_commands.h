// The interchange commands of the main window: a frame of an ILDA file brought in as the
// picture, and the picture written as ILDA (format 5 or 1), SVG or PNG. A failed step ends
// its command with the error box and leaves the picture and the target file as they were.
#pragma once

#include <string>
#include <vector>

#include "files/interchange_ui.h"
#include "files/picture_encoders.h"
#include "ilda/ilda_reader.h"
#include "model/editor_state.h"
#include "model/undo.h"

namespace orved {

class IldaFile;

inline constexpr char kTextIldaImportTitle[] = "Импорт ILDA";

enum class ImportResult { Cancelled, Failed, Imported };
enum class ExportResult { Cancelled, Declined, Failed, Exported };

// One entry of the export dialog's kind list; its pattern comes from the format's extension.
struct ExportChoice {
    const char* description;
    PictureFormat format;
    int scale;
};

// The export dialog's kinds, as the format table lists them.
std::vector<ExportChoice> exportChoices();

// The entry as the dialog lists it: "Рисунок SVG (*.svg)".
std::string exportFilter(const ExportChoice& choice);

// The kind a file gets: the one its name's extension names where it names one, else the
// chosen entry (the first when none matches), whose extension the name then gets.
ExportChoice resolveExport(std::string& name, const std::string& filter);

// The import: the file; the frame question when there is a choice (of frames, or of the
// order of a frame's strokes); an ordinary undoable edit; then what the picture changed
// against the frame, if anything. original, when given, receives the imported frame's
// points as the file has them.
ImportResult importIlda(Editor& ed, InterchangeUi& ui, std::vector<IldaPoint>* original = nullptr);

// The import of the show in file, named name: everything after the file question. The open
// command hands over the file it opened (a show chosen in the open dialog, named on the
// command line or dropped) with the undo snapshot it already took.
ImportResult importIldaShow(Editor& ed, InterchangeUi& ui, const IldaFile& file, const std::string& name,
                            Snapshot snapshot, std::vector<IldaPoint>* original = nullptr);

// The export: the file and its kind, the overwrite question, the write. The picture stays.
ExportResult exportPicture(const EditorState& ed, InterchangeUi& ui, const PngEncoder& png);

}  // namespace orved
