// The offer at start to bring back the picture that a crashed run left in its autosave.
#pragma once

#include <string>

#include "files/avtosave_slot.h"
#include "files/file_ui.h"
#include "model/editor_state.h"

namespace orved {

enum class RecoveryResult { NothingToRecover, Restored, KeptAsBackup, BackupFailed };

// Claims this run's autosave slot in folder, preferring one a crashed run left behind. When
// that slot's autosave holds a picture other than the current one, asks whether to restore
// it. Yes loads it as an open does (undo snapshot, file image, points, caption), unsaved;
// the save dialog keeps proposing its own name, not the autosave's. No renames the autosave
// to a backup file that no autosave writes; if that fails the slot is left for the next start
// and this run takes another. The autosave never writes over the picture before the answer.
RecoveryResult offerAvtoSaveRecovery(Editor& ed, AvtoSaveSlot& slot, const std::string& folder, FileUi& ui);

// The question, naming the autosave file and the backup that No would keep.
std::string recoveryQuestionText(const std::string& avtoSaveName, const std::string& backupName);

// Name of the n-th backup of an autosave file: OrvEdTmp-backup.ovp, OrvEdTmp-backup2.ovp, ...
std::string avtoSaveBackupName(const std::string& avtoSaveName, int n);

}  // namespace orved
