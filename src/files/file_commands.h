// The picture-file commands of the main window: open, save as with its writer, and the
// save prompt on closing. A failed file step ends its command with the error box and
// leaves the picture, the file image and the target file as they were.
#pragma once

#include <string>
#include <vector>

#include "files/file_ui.h"
#include "files/interchange_commands.h"
#include "io/file_texts.h"
#include "model/editor_state.h"

namespace orved {

inline constexpr char kTextOverwrite[] = "Файл с таким именем существует, переписать?";
inline constexpr char kTextSaveChanges[] = " Записать последние изменения?";

// Ilda: the file starts with "ILDA", so it is a laser show, not a picture; it went through
// the ILDA import, whose outcome IldaOpen holds.
enum class OpenResult { Cancelled, NotFound, Failed, Opened, Ilda };

// What the ILDA import made of a show that the open was given.
struct IldaOpen {
    ImportResult result = ImportResult::Cancelled;
    std::vector<IldaPoint> original;  // the imported frame's points as the file has them
};
enum class SaveResult { Cancelled, Declined, Failed, Saved };

// Click of the open button: snapshot first, then the open dialog, the existence check and
// the read. The window gives the keyboard focus back unless the result is Failed.
// A show goes on through the ILDA import, as its button would after its file question.
OpenResult SpeedButtonOpenPicClick(Editor& ed, FileUi& ui, IldaOpen* ilda = nullptr);

// Opens a file named outside the window (on the command line) as the open button does
// after its dialog, snapshot included; the messages name the file, which no dialog showed.
OpenResult openPicFileNamed(Editor& ed, FileUi& ui, const std::string& name, IldaOpen* ilda = nullptr);

// Click of the save-as button: the save dialog, the overwrite question, the write.
SaveResult SpeedButtonSavePicClick(EditorState& ed, FileUi& ui);

// Writes the picture with the carried bytes of FileImage to SaveDialogFileName. On
// success FileImage holds what was written, the caption part names the file and the
// picture counts as saved. No redraw. True when written.
bool SAveToFile(EditorState& ed, FileUi& ui);

// The picture may hold changes that no file has: the undo button is enabled, or the
// points differ from those last opened or saved (the start picture until then).
bool hasUnsavedChanges(const EditorState& ed);

// The save prompt when the main window is about to close, with «Да», «Нет» and «Отмена».
// False when the closing is abandoned: the user cancelled the question, or chose to save
// and then cancelled, declined the overwrite, or the write failed.
bool FormClose(EditorState& ed, FileUi& ui);

}  // namespace orved
