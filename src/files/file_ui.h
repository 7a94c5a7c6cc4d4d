// What the picture-file commands ask of the user: the two file dialogs and the message
// boxes, and, for an ILDA show chosen in the open dialog, the ILDA import's questions. The
// window answers with its real dialogs, tests with scripted answers.
#pragma once

#include <optional>
#include <string>

#include "files/interchange_ui.h"

namespace orved {

class FileUi : public InterchangeUi {
public:
    // The open dialog: the chosen full file name, or nullopt when cancelled.
    virtual std::optional<std::string> openPicFile() = 0;
    // The save dialog proposing initialName: the chosen full file name, or nullopt.
    virtual std::optional<std::string> savePicFile(const std::string& initialName) = 0;
    // Warning box with «Да», «Нет» and «Отмена»: true for Yes, false for No, nullopt for
    // Cancel, which Escape and the box's close button also mean.
    virtual std::optional<bool> askYesNoCancel(const std::string& text) = 0;
};

}  // namespace orved
