// The offer at start to bring back the pictures that crashed runs left in their autosaves.
#pragma once

#include <string>

#include "files/avtosave_slot.h"
#include "files/file_ui.h"
#include "model/editor_state.h"

namespace orved {

// What the offer did.
struct Recovery {
    int offered = 0;             // autosaves the user was asked about
    std::string restoredBackup;  // the file holding the picture restored last; empty if none
    Points restoredX{};          // that picture
    Points restoredY{};
};

// At start, before this run writes any autosave in folder: each autosave that a crashed run
// left there and that holds a picture other than the current one is offered, the oldest
// first. Whatever the answer, the autosave is first moved to a backup file that no autosave
// writes, so that nothing done in the editor afterwards (an undo, an edit, a close) can lose
// it. Yes then loads it as an open does (undo snapshot, file image, points, a caption naming
// the backup), unsaved; the save dialog keeps proposing its own name. When the move fails,
// the error is shown and the slot is left as it is for the next start. Finally this run's
// own slot is claimed, and what it had to pass by is told.
Recovery offerAvtoSaveRecovery(Editor& ed, AvtoSaveSlot& slot, const std::string& folder, FileUi& ui);

// The question, naming the autosave file and the backup that keeps its picture.
std::string recoveryQuestionText(const std::string& avtoSaveName, const std::string& backupName);

// Name of the n-th backup of an autosave file: OrvEdTmp-backup.ovp, OrvEdTmp-backup2.ovp, ...
std::string avtoSaveBackupName(const std::string& avtoSaveName, int n);

// After a file named on the command line replaced a picture the recovery restored: says
// where the restored picture is kept. Nothing when the picture shown is still the restored one.
void tellWhereRestoredPictureIs(const EditorState& ed, const Recovery& recovery, const std::string& fileName,
                                FileUi& ui);

}  // namespace orved
