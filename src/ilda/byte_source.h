// Random access to the bytes of an interchange file, from memory or from a file on disk,
// so that a reader can walk a large ILDA show without loading it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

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
    ~FileSource() override;
    // nullptr on failure, with the system's errno in *error.
    static std::unique_ptr<FileSource> open(const std::string& path, int* error);
    uint64_t size() const override { return m_size; }
    bool read(uint64_t offset, void* dst, size_t n) const override;

private:
    FileSource(int fd, uint64_t size) : m_fd(fd), m_size(size) {}
    int m_fd = -1;
    uint64_t m_size = 0;
};

}  // namespace orved
