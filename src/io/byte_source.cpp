// Reads from memory, and the file source's opening.
#include "io/byte_source.h"

#include <cerrno>
#include <cstring>

namespace orved {

bool MemorySource::read(uint64_t offset, void* dst, size_t n) const
{
    // Checking n against the bytes left after offset avoids overflowing offset + n: with size 10
    // and offset 8, n 3 fails. A read of 0 bytes at the end succeeds.
    if (offset > m_bytes.size() || n > m_bytes.size() - offset)
        return false;
    if (n > 0)
        std::memcpy(dst, m_bytes.data() + offset, n);
    return true;
}

std::unique_ptr<FileSource> FileSource::open(const std::string& path, int* error)
{
    auto file = std::make_unique<SafeFile>(path, SafeFile::Kind::Regular);
    *error = file->refused() ? (file->folder() ? EISDIR : EINVAL) : file->error();
    if (!file->ok())
        return nullptr;
    return std::make_unique<FileSource>(std::move(file));
}

}  // namespace orved
