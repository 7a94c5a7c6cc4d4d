// Open, save as and the close prompt.
#include "files/file_commands.h"

#include <algorithm>
#include <cstring>

#include "files/picture_file.h"
#include "files/picture_import.h"
#include "io/byte_source.h"
#include "model/undo.h"

namespace orved {

namespace {

std::string fileCaption(const std::string& name)
{
    return " [" + name + "]";
}

void markSaved(EditorState& ed)
{
    ed.SavedX = ed.PointX;
    ed.SavedY = ed.PointY;
}

bool startsAsIlda(const FileContent& content, size_t got)
{
    return got >= 4 && std::memcmp(content.data(), "ILDA", 4) == 0;
}

// The open after its file name is known. suffix follows each message: a name that no
// dialog showed is repeated there.
OpenResult loadPicFile(Editor& ed, FileUi& ui, const std::string& name, const std::string& suffix, IldaOpen* ilda)
{
    if (!pictureFileExists(name)) {
        ui.showError(kTextFileNotFound + suffix);
        return OpenResult::NotFound;
    }
    // Opened once for the look at its start and for the read, so that what is read is what
    // was looked at, even if the name is given to another file meanwhile. Any kind of file:
    // a pipe without a writer reads as empty instead of hanging the editor.
    auto file = std::make_unique<SafeFile>(name, SafeFile::Kind::Any);
    FileContent content{};
    size_t got = 0;
    IoResult r = file->ok() ? readFileStart(*file, content, got) : ioResultFromErrno(file->error());
    // Any file of 2048 bytes or more would read as a picture; an ILDA show then becomes
    // nonsense points, and the next save would offer to overwrite the show with them. A show
    // is walked at offsets, which only a regular file allows.
    if (r.ok() && file->regular() && startsAsIlda(content, got)) {
        IldaOpen made;
        const IldaFile show(std::make_unique<FileSource>(std::move(file)));
        made.result = importIldaShow(ed, ui, show, name, Snapshot::Taken, &made.original);
        if (ilda)
            *ilda = std::move(made);
        return OpenResult::Ilda;
    }
    // Read into a buffer of its own: a file that cannot be read whole changes nothing.
    if (r.ok())
        r = wholePicture(got);
    if (!r.ok()) {
        ui.showError(ioErrorMessage(r) + suffix);
        return OpenResult::Failed;
    }
    std::copy(content.begin(), content.end(), ed.FileImage.begin());
    ed.SaveDialogFileName = name;
    ed.TitleFile = fileCaption(name);
    takePoints(ed.FileImage, ed.PointX, ed.PointY);
    markSaved(ed);
    ed.FullReturn(Redraw::Restore);
    return OpenResult::Opened;
}

}  // namespace

OpenResult SpeedButtonOpenPicClick(Editor& ed, FileUi& ui, IldaOpen* ilda)
{
    ToUndo(ed);
    const std::optional<std::string> name = ui.openPicFile();
    if (!name)
        return OpenResult::Cancelled;
    return loadPicFile(ed, ui, *name, std::string(), ilda);
}

OpenResult openPicFileNamed(Editor& ed, FileUi& ui, const std::string& name, IldaOpen* ilda)
{
    ToUndo(ed);
    return loadPicFile(ed, ui, name, "\n" + name, ilda);
}

bool SAveToFile(EditorState& ed, FileUi& ui)
{
    // FileImage takes the points only once the file holds them.
    FileImageBytes image = ed.FileImage;
    putPoints(image, ed.PointX, ed.PointY);
    const IoResult r = writePictureFile(ed.SaveDialogFileName, image);
    if (!r.ok()) {
        showIoError(ui, r);
        return false;
    }
    ed.FileImage = image;
    ed.TitleFile = fileCaption(ed.SaveDialogFileName);
    ed.SpeedButtonUndoEnabled = false;
    markSaved(ed);
    return true;
}

SaveResult SpeedButtonSavePicClick(EditorState& ed, FileUi& ui)
{
    const std::optional<std::string> name = ui.savePicFile(ed.SaveDialogFileName);
    if (!name)
        return SaveResult::Cancelled;
    ed.SaveDialogFileName = *name;  // the dialog keeps the name it was closed with
    if (pictureFileExists(*name) && !ui.askYesNo(kTextOverwrite))
        return SaveResult::Declined;
    return SAveToFile(ed, ui) ? SaveResult::Saved : SaveResult::Failed;
}

bool hasUnsavedChanges(const EditorState& ed)
{
    // The undo button alone is not enough: an undo after two changes disables it while
    // the first change is still unsaved.
    return ed.SpeedButtonUndoEnabled || ed.PointX != ed.SavedX || ed.PointY != ed.SavedY;
}

bool FormClose(EditorState& ed, FileUi& ui)
{
    if (!hasUnsavedChanges(ed))
        return true;
    const std::optional<bool> save = ui.askYesNoCancel(kTextSaveChanges);
    if (!save)
        return false;  // Cancel, Escape or the box closed: the window stays with the picture
    if (!*save)
        return true;
    // The user wants the changes kept: close only once they are in a file.
    return SpeedButtonSavePicClick(ed, ui) == SaveResult::Saved;
}

}  // namespace orved
