// What the picture-file commands ask of the user: the two file dialogs and the message
// boxes. The window answers with its real dialogs, tests with scripted answers.
#pragma once

#include <optional>
#include <string>

#include "files/io_error.h"

namespace orved {

class FileUi {
public:
    virtual ~FileUi() = default;
    // The open dialog: the chosen full file name, or nullopt when cancelled.
    virtual std::optional<std::string> openPicFile() = 0;
    // The save dialog proposing initialName: the chosen full file name, or nullopt.
    virtual std::optional<std::string> savePicFile(const std::string& initialName) = 0;
    // Warning box with Yes and No: true only for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // Error box with OK.
    virtual void showError(const std::string& text) = 0;
};

// The application's error handler: a failed file step ends its command with this box.
inline void showIoError(FileUi& ui, IoResult result)
{
    ui.showError(ioErrorMessage(result));
}

}  // namespace orved
