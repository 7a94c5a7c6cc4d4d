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

namespace orved {

inline constexpr char kTextIldaImportTitle[] = "Импорт ILDA";

enum class ImportResult { Cancelled, Failed, Imported };
enum class ExportResult { Cancelled, Declined, Failed, Exported };

// One entry of the export dialog's kind list; its pattern comes from the format's extension.
struct ExportChoice {
    const char* description;
    PictureFormat format;
    int scale;
};

inline constexpr ExportChoice kExportChoices[] = {
    {"ILDA, формат 5: цвет", PictureFormat::Ilda5, 1},
    {"ILDA, формат 1: палитра, для старых проигрывателей", PictureFormat::Ilda1, 1},
    {"Рисунок SVG", PictureFormat::Svg, 1},
    {"Рисунок PNG 256×256", PictureFormat::Png, 1},
    {"Рисунок PNG 1024×1024", PictureFormat::Png, 4},
};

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

// The import after its file name is known (an ILDA file chosen in the open dialog or named
// on the command line): everything after the file question.
ImportResult importIldaFile(Editor& ed, InterchangeUi& ui, const std::string& name,
                            std::vector<IldaPoint>* original = nullptr);

// The export: the file and its kind, the overwrite question, the write. The picture stays.
ExportResult exportPicture(const EditorState& ed, InterchangeUi& ui, const PngEncoder& png);

}  // namespace orved
