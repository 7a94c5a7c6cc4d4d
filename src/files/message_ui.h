// The message boxes every user command may show: the Yes/No question, the error box and the
// information box.
// FileUi and InterchangeUi share them, so one window adapter answers both.
#pragma once

#include <string>

#include "io/io_error.h"

namespace orved {

class MessageUi {
public:
    virtual ~MessageUi() = default;
    // Warning box with Yes and No: true only for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // Error box with OK.
    virtual void showError(const std::string& text) = 0;
    // Information box with OK, under the given title.
    virtual void showInformation(const std::string& title, const std::string& text) = 0;
};

// The application's error handler: a failed file step ends its command with this box.
inline void showIoError(MessageUi& ui, IoResult result)
{
    ui.showError(ioErrorMessage(result));
}

}  // namespace orved
