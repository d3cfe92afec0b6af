#include "halvorn/migration/MigrationFileText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool readWholeFile(const std::string& path, std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    content.clear();
    char block[65536];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0) content.append(block, static_cast<size_t>(n));
    ::close(fd);
    return n == 0;
}

int createFileForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

bool writeAndClose(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    return ::close(fd) == 0 && written == text.size();
}
