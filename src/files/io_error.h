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
inline constexpr int kIoReadBeyondEnd = 100; // fewer bytes read than a whole picture
inline constexpr int kIoDiskFull = 101; // fewer bytes written than a whole picture

// Outcome of one file operation: 0 when it succeeded, otherwise the error code.
struct IoResult {
    int code = 0;
    bool ok() const { return code == 0; }
};

// The error code for a system errno. creating says whether a new file was being created,
// where a missing entry means a folder of the path does not exist.
int IoCodeFromErrno(int err, bool creating = false);

// The message for a code, without the closing full stop.
std::string IoErrorText(int code);

// The error handler's rule: a message whose last character sorts after '.' gets a '.'.
std::string WithFullStop(std::string message);

// What the error box shows for a failed operation.
std::string IoErrorMessage(int code);

} // namespace orved
