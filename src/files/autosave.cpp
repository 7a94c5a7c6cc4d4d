// The autosave tick.
#include "files/autosave.h"

#include "files/picture_file.h"
#include "io/atomic_file.h"

namespace orved {

namespace {

IoResult writeAvtoSave(const EditorState& ed, AvtoSaveSlot& slot)
{
    if (slot.waitsForRecovery())
        return {};
    const std::string folder = currentFolder();
    if (!slot.isClaimedIn(folder)) {
        const IoResult claimed = slot.claim(folder);
        if (!claimed.ok())
            return claimed;
    }
    FileImageBytes image = ed.FileImage;
    putPoints(image, ed.PointX, ed.PointY);
    // Its own file only: in a shared folder the name may have been planted as a link since
    // the slot was claimed. Then the next slot is taken, which passes that name by.
    IoResult r = writeOwnFileAtomically(slot.path(), image.data(), kFileSize);
    if (r.code == kIoNotOwnFile) {
        r = slot.claim(folder);
        if (r.ok())
            r = writeOwnFileAtomically(slot.path(), image.data(), kFileSize);
    }
    return r;
}

}  // namespace

std::string avtoSaveFailureText(const std::string& fileName, const std::string& folder, IoResult error)
{
    return "Не удаётся записать автосохранение " + fileName + " в папку «" + folder + "»:\n" + ioErrorMessage(error) +
           "\nРедактор будет пробовать дальше, не напоминая об этом.";
}

std::string foreignFilesText(const std::vector<std::string>& names, const std::string& folder,
                             const std::string& avtoSaveName)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return "В папке «" + folder + "» под именами " + list +
           " лежат не файлы редактора (ссылка, канал, чужой файл или файл с несколькими именами). Редактор их не "
           "трогает и пишет автосохранение в " +
           avtoSaveName + ".";
}

void tellAboutForeignFiles(AvtoSaveSlot& slot, MessageUi& ui)
{
    const std::vector<std::string> names = slot.foreignNamesToTell();
    if (!names.empty())
        ui.showInformation(kTextAvtoSaveTitle, foreignFilesText(names, slot.folder(), slot.fileName()));
}

void TimerAvtoSaveTimer(EditorState& ed, AvtoSaveSlot& slot, FileUi& ui)
{
    const IoResult r = writeAvtoSave(ed, slot);
    if (r.ok()) {
        ed.AvtoSaveFailing = false;
        tellAboutForeignFiles(slot, ui);
        return;
    }
    // One box per run of failures. The box is modal and ticks go on inside it: the flag
    // that it is open keeps a success and a new failure meanwhile from opening a second.
    if (ed.AvtoSaveFailing || ed.AvtoSaveErrorShowing)
        return;
    ed.AvtoSaveFailing = true;
    ed.AvtoSaveErrorShowing = true;
    ui.showError(avtoSaveFailureText(slot.fileName(), slot.folder(), r));
    ed.AvtoSaveErrorShowing = false;
}

int removeStaleAvtoSaveTemporaries()
{
    return removeStaleTemporaryFiles(".");
}

}  // namespace orved
