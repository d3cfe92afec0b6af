#include "platform/base/KZFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

KZFile::~KZFile() { close(); }

int KZFile::open(const std::string& path, int mode) {
    if (m_fd >= 0) return EBUSY;
    int flags = O_CLOEXEC | O_NOFOLLOW;
    if (mode == kRead)
        flags |= O_RDONLY;
    else if (mode == kReadWrite)
        flags |= O_RDWR | O_CREAT;
    else
        return EINVAL;
    m_fd = ::open(path.c_str(), flags, 0600);
    return m_fd < 0 ? errno : 0;
}

int KZFile::seek(int64_t offset, int origin) {
    if (m_fd < 0) return EBADF;
    if (origin != kFromStart && origin != kFromEnd) return EINVAL;
    if (int flushed = bufWriteFlush()) return flushed;
    return lseek(m_fd, offset, origin == kFromEnd ? SEEK_END : SEEK_SET) < 0 ? errno : 0;
}

int KZFile::write(const void* data, size_t length) {
    if (m_fd < 0) return EBADF;
    m_buffer.append(static_cast<const char*>(data), length);
    return m_buffer.size() >= kBufferSize ? bufWriteFlush() : 0;
}

int KZFile::bufWriteFlush() {
    if (m_fd < 0) return m_buffer.empty() ? 0 : EBADF;
    size_t done = 0;
    while (done < m_buffer.size()) {
        const ssize_t written = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            const int error = errno;
            m_buffer.erase(0, done);
            return error;
        }
        done += static_cast<size_t>(written);
    }
    m_buffer.clear();
    return 0;
}

int KZFile::read(void* buffer, size_t size, size_t& bytesRead) {
    bytesRead = 0;
    if (m_fd < 0) return EBADF;
    if (int flushed = bufWriteFlush()) return flushed;
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        bytesRead = static_cast<size_t>(got);
        return 0;
    }
}

int KZFile::close() {
    if (m_fd < 0) return 0;
    const int flushed = bufWriteFlush();
    const int closed = ::close(m_fd) != 0 ? errno : 0;
    m_fd = -1;
    m_buffer.clear();
    return flushed ? flushed : closed;
}
