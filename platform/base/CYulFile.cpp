#include "platform/base/CYulFile.h"

#include "platform/base/FdWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

CYulError failure(int error, const char* function, const std::string& text) {
    return CYulError(0x80000000u | static_cast<unsigned>(error), FXCodeLocation(__FILE__, function, __LINE__),
                     text + ": " + std::strerror(error));
}

}  // namespace

CYulFile::~CYulFile() {
    if (m_fd >= 0) ::close(m_fd);
}

CYulError CYulFile::Open(const std::string& name, const char* mode) {
    if (m_fd >= 0 || std::strcmp(mode, "w") != 0) return failure(EINVAL, "CYulFile::Open", "Cannot open " + name);
    m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (m_fd < 0) return failure(errno, "CYulFile::Open", "Cannot create " + name);
    return CYulError::Success();
}

CYulError CYulFile::Write(const void* data, size_t length, size_t* written) {
    const size_t done = writeAll(m_fd, data, length);
    if (written) *written = done;
    if (done < length) return failure(errno, "CYulFile::Write", "Cannot write the file");
    return CYulError::Success();
}

CYulError CYulFile::Close() {
    const int fd = m_fd;
    m_fd = -1;
    if (fd < 0 || ::close(fd) != 0) return failure(fd < 0 ? EBADF : errno, "CYulFile::Close", "Cannot close the file");
    return CYulError::Success();
}

CYulError CYulFile::Delete(const std::string& name, bool force) {
    if (::unlink(name.c_str()) == 0 || (force && errno == ENOENT)) return CYulError::Success();
    return failure(errno, "CYulFile::Delete", "Cannot delete " + name);
}
