#include "halvorn/migration/MigrationFileText.h"

#include "platform/base/FdWrite.h"

#include <fcntl.h>
#include <unistd.h>

bool readWholeFile(const std::string& path, std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    content.clear();
    char block[65536];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0) content.append(block, static_cast<size_t>(n));
    ::close(fd);
    return n == 0;
}

int createFileForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool writeAndClose(int fd, const std::string& text) {
    const bool whole = writeAll(fd, text.data(), text.size()) == text.size();
    return ::close(fd) == 0 && whole;
}
