// The autosave tick.
#include "files/autosave.h"

#include "files/atomic_file.h"
#include "files/picture_file.h"

namespace orved {

void TimerAvtoSaveTimer(EditorState& ed, FileUi& ui)
{
    FileImageBytes image = ed.FileImage;
    putPoints(image, ed.PointX, ed.PointY);
    // Its own file only: in a shared folder the name may have been planted as a link.
    const IoResult r = writeOwnFileAtomically(kAvtoSaveFileName, image.data(), kFileSize);
    if (r.ok() || ed.AvtoSaveErrorShowing)
        return;
    // The box is modal and ticks go on inside it: while the cause lasts, each of them
    // would open one more box over it.
    ed.AvtoSaveErrorShowing = true;
    showIoError(ui, r);
    ed.AvtoSaveErrorShowing = false;
}

int removeStaleAvtoSaveTemporaries()
{
    return removeStaleTemporaryFiles(".");
}

}  // namespace orved
