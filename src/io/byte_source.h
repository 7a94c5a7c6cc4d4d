// Random access to the bytes of an outside file, from memory or from a file on disk, so
// that a reader can walk a large file (an ILDA show) without loading it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "io/safe_file.h"

namespace orved {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t size() const = 0;
    // Copies n bytes from offset into dst; false when they are not all there or the read failed.
    virtual bool read(uint64_t offset, void* dst, size_t n) const = 0;
};

// Bytes held by the caller; they must outlive the source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    uint64_t size() const override { return m_bytes.size(); }
    bool read(uint64_t offset, void* dst, size_t n) const override;

private:
    std::span<const uint8_t> m_bytes;
};

// A regular file opened for reading; only what is asked for is read.
class FileSource : public ByteSource {
public:
    // nullptr on failure, with the system's errno in *error: EISDIR for a folder, EINVAL for
    // anything else that is not a regular file.
    static std::unique_ptr<FileSource> open(const std::string& path, int* error);
    // A file opened as a regular one.
    explicit FileSource(std::unique_ptr<SafeFile> file) : m_file(std::move(file)) {}
    uint64_t size() const override { return m_file->size(); }
    bool read(uint64_t offset, void* dst, size_t n) const override { return m_file->readAt(offset, dst, n); }

private:
    std::unique_ptr<SafeFile> m_file;
};

}  // namespace orved
