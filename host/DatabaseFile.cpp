#include "host/DatabaseFile.h"

#include "platform/serverdb/ServerDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// A byte of the file far past SQLite's own lock bytes (from 1 GiB on).
constexpr off_t kServeLockByte = off_t{1} << 62;

// False with `error` when the file at `path` has more than one name; a
// missing file is left to the opening to refuse.
bool hasOneName(const std::string& path, std::string& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || status.st_nlink <= 1) return true;
    error = "the server database " + path + " has " + std::to_string(status.st_nlink) +
            " names (hard links) and each would keep a write-ahead log of its own; remove the other links (a "
            "symbolic link to the one name is fine)";
    return false;
}

}  // namespace

int openDatabaseFile(const std::string& path, std::string& error) {
    return hasOneName(path, error) ? ServerDatabase::open(path, &error) : -1;
}

int initDatabaseFile(const std::string& path, std::string& error) {
    return hasOneName(path, error) ? ServerDatabase::init(path, &error) : -1;
}

std::string tokenFileOf(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(path, ec);
    return (ec ? path : file.string()) + ".token";
}

bool holdDatabaseFile(const std::string& path, const std::string& tokenPath, std::string& error) {
    // A lock of this open file description, which SQLite's closing of its own
    // descriptors leaves alone. The descriptor stays open for the process's
    // life: closing it would drop SQLite's (POSIX) locks on the file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the server database " + path + ": " + std::strerror(errno);
        return false;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kServeLockByte;
    lock.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
    error = errno == EAGAIN || errno == EACCES
                ? "another appmgr-host serve answers on this database (it holds " + tokenPath + ")"
                : "cannot lock the server database " + path + ": " + std::strerror(errno);
    ::close(fd);  // the host ends here, before any transaction of its own
    return false;
}
