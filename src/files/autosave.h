// The autosave: every tick of the 10-second timer writes the picture being edited to this
// editor's own autosave file (OrvEdTmp.ovp unless another editor holds it) in the process's
// current directory. What lies under those names and is not the editor's is left alone.
#pragma once

#include <string>
#include <vector>

#include "files/avtosave_slot.h"
#include "files/file_ui.h"
#include "model/editor_state.h"

namespace orved {

inline constexpr char kAvtoSaveFileName[] = "OrvEdTmp.ovp";
inline constexpr int kAvtoSaveInterval = 10000;  // ms
inline constexpr char kTextAvtoSaveTitle[] = "Автосохранение";

// Tick of TimerAvtoSave. Writes a copy of FileImage holding the current points, replacing
// the file whole; FileImage, the caption and the undo button stay as they are. The slot is
// claimed in the current directory first when it is held elsewhere or not at all; a slot a
// crashed run left behind is not written until its recovery is settled.
// A failure is reported once per run of failures, naming the file and the folder; the next
// ticks keep trying quietly, and only a success followed by a new failure is reported again.
void TimerAvtoSaveTimer(EditorState& ed, AvtoSaveSlot& slot, FileUi& ui);

// Says once per run, in an information box, which names of the folder the slot passed by
// because something not the editor's lay there, and which autosave file it writes instead.
void tellAboutForeignFiles(AvtoSaveSlot& slot, MessageUi& ui);

// The text of that box.
std::string foreignFilesText(const std::vector<std::string>& names, const std::string& folder,
                             const std::string& avtoSaveName);

// The text of the failure report.
std::string avtoSaveFailureText(const std::string& fileName, const std::string& folder, IoResult error);

// At start: removes the temporary files that writers killed half-way left beside the
// autosave file (the current directory). Returns how many.
int removeStaleAvtoSaveTemporaries();

}  // namespace orved
