// Which autosave file an editor writes. Editors in one folder take numbered slots
// (OrvEdTmp.ovp, OrvEdTmp-2.ovp, ...), each held by an flock on a hidden lock file beside it,
// so two of them never write the same file.
#pragma once

#include <string>
#include <vector>

#include "io/io_error.h"

namespace orved {

// The lock file holds its holder's process id while the holder runs and is removed when the
// holder ends normally. The kernel drops an flock when its process dies, however it dies, so
// a lock file that nobody holds and that still names a process was left by a run that
// crashed, was killed or lost its power: its autosave may hold work nobody saved.
// In a shared folder anyone may put something under these names first. Only a regular
// file of this user with no other name counts as a lock file or an autosave; a slot where
// anything else lies is left alone, and the next one is taken.
class AvtoSaveSlot {
public:
    AvtoSaveSlot() = default;
    ~AvtoSaveSlot() { release(); }
    AvtoSaveSlot(AvtoSaveSlot&& other) noexcept { *this = std::move(other); }
    AvtoSaveSlot& operator=(AvtoSaveSlot&& other) noexcept;
    AvtoSaveSlot(const AvtoSaveSlot&) = delete;
    AvtoSaveSlot& operator=(const AvtoSaveSlot&) = delete;

    // Takes the lowest free slot in folder (an absolute path) that no crashed run left
    // behind; a slot held before is let go first, as at a normal end. Fails when no lock file
    // can be made (an unwritable folder).
    IoResult claim(const std::string& folder);

    bool isClaimedIn(const std::string& folder) const { return m_fd >= 0 && m_folder == folder; }
    // The autosave file of the slot held, of the first slot while none is.
    std::string fileName() const;
    std::string path() const { return m_folder + "/" + fileName(); }
    const std::string& folder() const { return m_folder; }

    // The slot was left behind by a crashed run (only slots from crashedSlots are).
    bool leftByCrash() const { return m_leftByCrash; }

    // A normal end: the lock file goes, so the next start finds nothing to recover here.
    void release();
    // Lets the slot go but leaves its lock file naming a process, so that the next start
    // offers its autosave again.
    void abandon();

    // While the start's recovery questions wait, the autosave writes nothing: the picture is
    // still the start picture, and which slots are free is known only after the answers.
    bool waitsForRecovery() const { return m_waitsForRecovery; }
    void setWaitsForRecovery(bool waits) { m_waitsForRecovery = waits; }

    // The names a claim passed by because something not ours lay there: all of them the
    // first time they are asked for in this run, so that the user is told once; then none.
    std::vector<std::string> foreignNamesToTell();

private:
    friend std::vector<AvtoSaveSlot> crashedSlots(const std::string& folder);

    int m_fd = -1;
    int m_number = 1;
    std::string m_folder;
    bool m_leftByCrash = false;
    std::vector<std::string> m_foreign;
    bool m_foreignTold = false;
    bool m_waitsForRecovery = false;
};

// Every slot in folder that a crashed run left behind, locked by this run so that no other
// editor takes it while its autosave is offered, and whose autosave is a file of ours. The
// caller releases each one it has settled and abandons the others.
std::vector<AvtoSaveSlot> crashedSlots(const std::string& folder);

// The autosave file of slot number: OrvEdTmp.ovp for 1, OrvEdTmp-<n>.ovp after it.
std::string avtoSaveFileName(int number);

// The hidden lock file of slot number: .OrvEdTmp.ovp.lock, .OrvEdTmp-2.ovp.lock, ...
std::string avtoSaveLockName(int number);

// The process's current directory as an absolute path ("." if it cannot be told).
std::string currentFolder();

}  // namespace orved
