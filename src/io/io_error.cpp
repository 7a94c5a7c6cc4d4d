// errno to error code, and the messages of the error box.
#include "io/io_error.h"

#include <cerrno>

namespace orved {

IoResult ioResultFromErrno(int err, bool creating)
{
    switch (err) {
        case ENOENT:
            // When creating, a missing entry means a folder on the path is missing, so the name is
            // invalid rather than the file not found.
            return {creating ? kIoInvalidFilename : kIoFileNotFound};
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EINVAL:
        case EILSEQ:
            return {kIoInvalidFilename};
        case EMFILE:
        case ENFILE:
            return {kIoTooManyOpenFiles};
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return {kIoAccessDenied};
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {kIoDiskFull};
        default:
            // Any errno not listed is kept as a number and flagged as a system code.
            return {err, true};
    }
}

std::string ioErrorText(IoResult error)
{
    // System codes are always shown as numbers, even when they equal one of the program's own
    // codes; EIO (5) shows "I/O error 5", not "File access denied".
    if (error.systemCode)
        return "I/O error " + std::to_string(error.code);
    switch (error.code) {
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
        case kIoLinkLoop:
            return "Ссылки в имени файла замыкаются в кольцо, файл не записан";
        case kIoDanglingLink:
            return "Имя файла — ссылка на несуществующий файл; ссылка оставлена как есть, файл не записан";
        case kIoNotOwnFile:
            return "Под именем файла автосохранения лежит ссылка или чужой файл; он оставлен как есть, "
                   "автосохранение не записано";
        default:
            return "I/O error " + std::to_string(error.code);
    }
}

std::string withFullStop(std::string message)
{
    // The comparison is unsigned, so the UTF-8 bytes of Cyrillic text sort after '.' and get a
    // stop; "Disk full" becomes "Disk full.", while a message ending in '!' or '.' is left as it
    // is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

std::string ioErrorMessage(IoResult error)
{
    return withFullStop(ioErrorText(error));
}

}  // namespace orved
