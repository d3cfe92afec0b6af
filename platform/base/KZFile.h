#pragma once
// A file of the base library, read directly and written through a buffer
// that bufWriteFlush (or close) empties. Every call answers 0 or errno's code.

#include <cstddef>
#include <cstdint>
#include <string>

class KZFile {
public:
    // Open modes: an existing file for reading; for reading and writing,
    // made when missing (readable by its owner alone) and never truncated.
    // Links are not followed.
    static constexpr int kRead = 0;
    static constexpr int kReadWrite = 3;
    // Origins of seek.
    static constexpr int kFromStart = 0;
    static constexpr int kFromEnd = 2;

    KZFile() = default;
    ~KZFile();
    KZFile(const KZFile&) = delete;
    KZFile& operator=(const KZFile&) = delete;

    int open(const std::string& path, int mode);
    // Moves to `offset` from the origin, the buffered bytes written first.
    int seek(int64_t offset, int origin);
    int write(const void* data, size_t length);
    // Writes what the buffer holds.
    int bufWriteFlush();
    // Reads up to `size` bytes; `bytesRead` 0 at the end of the file.
    int read(void* buffer, size_t size, size_t& bytesRead);
    // Flushes and closes; the flush's code.
    int close();

private:
    static constexpr size_t kBufferSize = 65536;

    int m_fd = -1;
    std::string m_buffer;
};
