// Recovery of crashed runs' autosaves: the questions, the backups and the restore.
#include "files/avtosave_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <tuple>
#include <vector>

#include "files/autosave.h"
#include "files/picture_file.h"
#include "model/undo.h"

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
    std::copy(content.begin(), content.end(), ed.FileImage.begin());
    ed.TitleFile = " [" + path + "]";
    Points x{}, y{};
    takePoints(ed.FileImage, x, y);
    ed.SavedX = x;
    ed.SavedY = y;
    replacePicture(ed, x, y);
}

// An autosave a crashed run left, with the picture read from it.
struct Offer {
    AvtoSaveSlot slot;
    FileContent content{};
    struct timespec written {};
};

// The crashed slots in folder whose autosaves hold a picture other than x, y, the oldest
// first. The others are settled: they have nothing to give back.
std::vector<Offer> collectOffers(const std::string& folder, const Points& x, const Points& y)
{
    std::vector<Offer> offers;
    for (AvtoSaveSlot& slot : crashedSlots(folder)) {
        Offer offer;
        struct stat st {};
        // Read only if it is a file of ours: a link planted under the name would otherwise
        // bring another file's bytes into the editor, and with the next autosave into a file
        // others can read.
        const bool readable =
            readOwnPictureFile(slot.path(), offer.content).ok() && ::lstat(slot.path().c_str(), &st) == 0;
        FileImageBytes image{};
        std::copy(offer.content.begin(), offer.content.end(), image.begin());
        Points px{}, py{};
        takePoints(image, px, py);
        if (!readable || (px == x && py == y)) {
            slot.release();
            continue;
        }
        offer.written = st.st_mtim;
        offer.slot = std::move(slot);
        offers.push_back(std::move(offer));
    }
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) {
        return std::tie(a.written.tv_sec, a.written.tv_nsec) < std::tie(b.written.tv_sec, b.written.tv_nsec);
    });
    return offers;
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
           " осталась несохранённая картинка.\nВосстановить её?\n\nПри любом ответе она останется в файле " +
           backupName + ", который автосохранение не трогает.";
}

Recovery offerAvtoSaveRecovery(Editor& ed, AvtoSaveSlot& slot, const std::string& folder, FileUi& ui)
{
    Recovery result;
    slot.setWaitsForRecovery(true);
    for (Offer& offer : collectOffers(folder, ed.PointX, ed.PointY)) {
        AvtoSaveSlot& crashed = offer.slot;
        const std::string proposed =
            avtoSaveBackupName(crashed.fileName(), firstFreeBackup(crashed.folder(), crashed.fileName()));
        const bool restoreIt = ui.askYesNo(recoveryQuestionText(crashed.fileName(), proposed));
        ++result.offered;
        // The picture goes where nothing writes before anything else happens to it.
        int err = 0;
        const std::string backup = keepAsBackup(crashed, err);
        std::string kept = crashed.path();
        if (backup.empty()) {
            // It stays where it is, and its slot marked, for the next start to offer.
            ui.showError("Не удалось переименовать " + crashed.fileName() + " в " + proposed + ":\n" +
                         ioErrorMessage(ioResultFromErrno(err ? err : EEXIST)));
            crashed.abandon();
        } else {
            kept = crashed.folder() + "/" + backup;
            crashed.release();
        }
        if (restoreIt) {
            restore(ed, offer.content, kept);
            result.restoredBackup = kept;
            result.restoredX = ed.PointX;
            result.restoredY = ed.PointY;
        }
    }
    slot.setWaitsForRecovery(false);
    slot.claim(folder);  // a failure is the autosave's to report, at its tick
    tellAboutForeignFiles(slot, ui);
    return result;
}

void tellWhereRestoredPictureIs(const EditorState& ed, const Recovery& recovery, const std::string& fileName,
                                FileUi& ui)
{
    if (recovery.restoredBackup.empty() || (ed.PointX == recovery.restoredX && ed.PointY == recovery.restoredY))
        return;
    ui.showInformation(kTextAvtoSaveTitle, "Открыт файл " + fileName +
                                               ", названный при запуске.\nВосстановленная картинка не потеряна: "
                                               "она в файле " +
                                               recovery.restoredBackup +
                                               "; кнопка «вернуть прежнюю картинку» тоже вернёт её.");
}

}  // namespace orved
