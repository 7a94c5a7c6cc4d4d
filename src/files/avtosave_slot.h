// Which autosave file an editor writes. Editors in one folder take numbered slots
// (OrvEdTmp.ovp, OrvEdTmp-2.ovp, ...), each held by an flock on a hidden lock file beside it,
// so two of them never write the same file.
#pragma once

#include <string>

#include "files/io_error.h"

namespace orved {

// The lock file holds its holder's process id while the holder runs and is removed when the
// holder ends normally. The kernel drops an flock when its process dies, however it dies, so
// a lock file that nobody holds and that still names a process was left by a run that
// crashed, was killed or lost its power: its autosave may hold work nobody saved.
class AvtoSaveSlot {
public:
    enum class Claim {
        Fresh,          // a slot no crashed run left behind
        PreferCrashed,  // a slot a crashed run left behind if there is one, else a fresh one
    };

    AvtoSaveSlot() = default;
    ~AvtoSaveSlot() { release(); }
    AvtoSaveSlot(const AvtoSaveSlot&) = delete;
    AvtoSaveSlot& operator=(const AvtoSaveSlot&) = delete;

    // Takes the lowest free slot in folder (an absolute path); a slot held before is let go
    // first, as at a normal end. Fails when the lock file cannot be made (an unwritable folder).
    IoResult claim(const std::string& folder, Claim how);

    bool isClaimedIn(const std::string& folder) const { return m_fd >= 0 && m_folder == folder; }
    // The autosave file of the slot held, of the first slot while none is.
    std::string fileName() const;
    std::string path() const { return m_folder + "/" + fileName(); }
    const std::string& folder() const { return m_folder; }

    // The slot was left behind by a crashed run whose autosave nobody has looked at yet. The
    // autosave does not write into it until the recovery has settled it.
    bool leftByCrash() const { return m_leftByCrash; }
    void settleCrash() { m_leftByCrash = false; }

    // A normal end: the lock file goes, so the next start finds nothing to recover here.
    void release();
    // Lets the slot go but leaves its lock file naming a process, so that the next start
    // offers its autosave again.
    void abandon();

private:
    int m_fd = -1;
    int m_number = 1;
    std::string m_folder;
    bool m_leftByCrash = false;
};

// The autosave file of slot number: OrvEdTmp.ovp for 1, OrvEdTmp-<n>.ovp after it.
std::string avtoSaveFileName(int number);

// The process's current directory as an absolute path ("." if it cannot be told).
std::string currentFolder();

}  // namespace orved
