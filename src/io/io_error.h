// Input/output errors of the picture-file commands: the codes the error box names, taken
// from the system's errno, and the text the application's error handler shows for them.
#pragma once

#include <string>

namespace orved {

// Codes with a message of their own; any other code is shown as "I/O error <code>".
inline constexpr int kIoFileNotFound = 2;
inline constexpr int kIoInvalidFilename = 3;
inline constexpr int kIoTooManyOpenFiles = 4;
inline constexpr int kIoAccessDenied = 5;
inline constexpr int kIoReadBeyondEnd = 100;  // fewer bytes read than a whole picture
inline constexpr int kIoDiskFull = 101;       // fewer bytes written than a whole picture
inline constexpr int kIoLinkLoop = 102;       // the links of the name lead round in a loop
inline constexpr int kIoDanglingLink = 103;   // the name is a link to nothing, left as it is
inline constexpr int kIoNotOwnFile = 104;     // the program's own file is a link or not its own

// Outcome of one file operation: code 0 when it succeeded, otherwise the number the error
// box names: one of the codes above, or for any other cause the system's errno, which is
// flagged because errno values overlap those codes (EIO is 5).
struct IoResult {
    int code = 0;
    bool systemCode = false;
    bool ok() const { return code == 0; }
};

// The error for a system errno. creating says whether a new file was being created, where
// a missing entry means that a folder of the path does not exist.
IoResult ioResultFromErrno(int err, bool creating = false);

// The message, without the closing full stop.
std::string ioErrorText(IoResult error);

// The error handler's rule: a message whose last character sorts after '.' gets a '.'.
std::string withFullStop(std::string message);

// What the error box shows for a failed operation.
std::string ioErrorMessage(IoResult error);

}  // namespace orved
