// The autosave tick.
#include "files/autosave.h"

#include "files/atomic_file.h"
#include "files/picture_file.h"

namespace orved {

namespace {

IoResult writeAvtoSave(const EditorState& ed, AvtoSaveSlot& slot)
{
    const std::string folder = currentFolder();
    if (!slot.isClaimedIn(folder)) {
        const IoResult claimed = slot.claim(folder, AvtoSaveSlot::Claim::Fresh);
        if (!claimed.ok())
            return claimed;
    }
    if (slot.leftByCrash())
        return {};
    FileImageBytes image = ed.FileImage;
    putPoints(image, ed.PointX, ed.PointY);
    // Its own file only: in a shared folder the name may have been planted as a link.
    return writeOwnFileAtomically(slot.path(), image.data(), kFileSize);
}

}  // namespace

std::string avtoSaveFailureText(const std::string& fileName, const std::string& folder, IoResult error)
{
    return "Не удаётся записать автосохранение " + fileName + " в папку «" + folder + "»:\n" + ioErrorMessage(error) +
           "\nРедактор будет пробовать дальше, не напоминая об этом.";
}

void TimerAvtoSaveTimer(EditorState& ed, AvtoSaveSlot& slot, FileUi& ui)
{
    const IoResult r = writeAvtoSave(ed, slot);
    if (r.ok()) {
        ed.AvtoSaveFailing = false;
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
