// errno to error code, and the messages of the error box.
#include "files/io_error.h"

#include <cerrno>

namespace orved {

// With creating set, ENOENT means part of the path is missing, so it reports a bad name rather
// than a missing file. Any errno not listed is passed through, and IoErrorText then shows "I/O
// error <n>".
int IoCodeFromErrno(int err, bool creating)
{
    switch (err) {
    case ENOENT:
        return creating ? kIoInvalidFilename : kIoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ:
        return kIoInvalidFilename;
    case EMFILE:
    case ENFILE:
        return kIoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return kIoAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kIoDiskFull;
    default:
        return err;
    }
}

std::string IoErrorText(int code)
{
    switch (code) {
    case kIoFileNotFound:
        return "File not found";
    case kIoInvalidFilename:
        return "Invalid filename";
    case kIoTooManyOpenFiles:
        return "Too many open files";
    case kIoAccessDenied:
        return "File access denied";
    case kIoReadBeyondEnd:
        return "Read beyond end of file";
    case kIoDiskFull:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

std::string WithFullStop(std::string message)
{
    // A stop is added only when the last byte sorts above '.'. For example, "Disk full" becomes
    // "Disk full.", while a message ending in '.', '!' or ')' is left as it is. A trailing UTF-8
    // byte (0x80 or more) also gets one.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

std::string IoErrorMessage(int code)
{
    return WithFullStop(IoErrorText(code));
}

} // namespace orved
