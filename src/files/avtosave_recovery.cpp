// Recovery of a crashed run's autosave: the question, the restore and the backup.
#include "files/avtosave_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "files/picture_file.h"
#include "files/undo.h"

namespace orved {

namespace {

constexpr int kMaxBackups = 999;

bool exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames without ever replacing a file of the new name.
int renameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without the flag: a hard link cannot replace anything either.
    if (::link(from.c_str(), to.c_str()) == 0)
        return ::unlink(from.c_str()) == 0 ? 0 : errno;
    if (errno != EPERM && errno != ENOTSUP)
        return errno;
    if (exists(to))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int firstFreeBackup(const std::string& folder, const std::string& avtoSaveName)
{
    for (int n = 1; n <= kMaxBackups; ++n)
        if (!exists(folder + "/" + avtoSaveBackupName(avtoSaveName, n)))
            return n;
    return kMaxBackups;
}

// Moves the autosave aside under the first free backup name; the name taken, or empty.
std::string keepAsBackup(const AvtoSaveSlot& slot, int& err)
{
    for (int n = firstFreeBackup(slot.folder(), slot.fileName()); n <= kMaxBackups; ++n) {
        const std::string name = avtoSaveBackupName(slot.fileName(), n);
        err = renameNoReplace(slot.path(), slot.folder() + "/" + name);
        if (err == 0)
            return name;
        if (err != EEXIST)
            return {};
    }
    return {};
}

void restore(Editor& ed, const FileContent& content, const std::string& path)
{
    ToUndo(ed);
    std::copy(content.begin(), content.end(), ed.FileImage.begin());
    ed.TitleFile = " [" + path + "]";
    takePoints(ed.FileImage, ed.PointX, ed.PointY);
    ed.SavedX = ed.PointX;
    ed.SavedY = ed.PointY;
    ed.FullReturn(1);
}

}  // namespace

std::string avtoSaveBackupName(const std::string& avtoSaveName, int n)
{
    const auto dot = avtoSaveName.rfind('.');
    const std::string stem = avtoSaveName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : avtoSaveName.substr(dot);
    return stem + "-backup" + (n > 1 ? std::to_string(n) : std::string()) + extension;
}

std::string recoveryQuestionText(const std::string& avtoSaveName, const std::string& backupName)
{
    return "Прошлая работа редактора в этой папке прервалась, и в автосохранении " + avtoSaveName +
           " осталась несохранённая картинка.\nВосстановить её?\n\nЕсли нет, она останется в файле " + backupName + ".";
}

RecoveryResult offerAvtoSaveRecovery(Editor& ed, AvtoSaveSlot& slot, const std::string& folder, FileUi& ui)
{
    const IoResult claimed = slot.claim(folder, AvtoSaveSlot::Claim::PreferCrashed);
    if (!claimed.ok() || !slot.leftByCrash())
        return RecoveryResult::NothingToRecover;  // the autosave reports an unwritable folder
    // An autosave that cannot be read whole, or that holds the picture this run starts
    // with, has nothing to give back.
    FileContent content;
    FileImageBytes image{};
    Points x{}, y{};
    const bool readable = readPictureFile(slot.path(), content).ok();
    std::copy(content.begin(), content.end(), image.begin());
    takePoints(image, x, y);
    if (!readable || (x == ed.PointX && y == ed.PointY)) {
        slot.settleCrash();
        return RecoveryResult::NothingToRecover;
    }
    const std::string backup = avtoSaveBackupName(slot.fileName(), firstFreeBackup(slot.folder(), slot.fileName()));
    if (ui.askYesNo(recoveryQuestionText(slot.fileName(), backup))) {
        restore(ed, content, slot.path());
        slot.settleCrash();
        return RecoveryResult::Restored;
    }
    int err = 0;
    if (!keepAsBackup(slot, err).empty()) {
        slot.settleCrash();
        return RecoveryResult::KeptAsBackup;
    }
    // The picture stays where it is, and its slot marked, for the next start to offer.
    ui.showError("Не удалось переименовать " + slot.fileName() + " в " + backup + ":\n" +
                 ioErrorMessage(ioResultFromErrno(err ? err : EEXIST)));
    slot.abandon();
    slot.claim(folder, AvtoSaveSlot::Claim::Fresh);
    return RecoveryResult::BackupFailed;
}

}  // namespace orved
