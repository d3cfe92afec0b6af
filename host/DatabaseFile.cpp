#include "host/DatabaseFile.h"

#include "platform/serverdb/ServerDatabase.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// A byte of the file far past SQLite's own lock bytes (from 1 GiB on); the
// token file's hold takes the same byte of it.
constexpr off_t kServeLockByte = off_t{1} << 62;
// Where the host holding the database file records its token file, on the
// file itself, so that a second name finds it.
constexpr char kServingTokenAttribute[] = "user.appmgr-host.token";

// The host's byte of a file, as a lock of `type` asks for it.
struct flock serveByte(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kServeLockByte;
    lock.l_len = 1;
    return lock;
}

// A lock of the open file description `fd` on the host's byte.
bool lockServeByte(int fd) {
    struct flock lock = serveByte(F_WRLCK);
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether another open file description holds the host's byte of `fd`'s file.
bool serveByteHeld(int fd) {
    struct flock lock = serveByte(F_RDLCK);
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// Whether a host holds the token file at `tokenPath`: it serves the name
// beside it. The descriptor is closed again, so this runs before SQLite
// opens a file of that folder.
bool tokenFileHeld(const std::string& tokenPath) {
    const int fd = ::open(tokenPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = serveByteHeld(fd);
    ::close(fd);
    return held;
}

// The token file that the host holding the database file `fd` recorded on
// it; "" when none is recorded (a file system without extended attributes).
std::string recordedTokenFile(int fd) {
    char text[PATH_MAX];
    const ssize_t length = ::fgetxattr(fd, kServingTokenAttribute, text, sizeof text);
    return length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
}

// The token file of the host that holds the database file `fd` at `path`:
// the one beside `path` when a host holds it, else the one recorded on the
// file; "" when it is not known.
std::string servingTokenFile(int fd, const std::string& path) {
    const std::string beside = tokenFileOf(path);
    return tokenFileHeld(beside) ? beside : recordedTokenFile(fd);
}

// False with `error` when `path` is not a file, or a file of more than one
// name; a missing file is left to the opening to refuse.
bool isFileOfOneName(const std::string& path, std::string& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return true;
    if (!S_ISREG(status.st_mode)) {
        error = "the server database " + path + " is not a file" + (S_ISDIR(status.st_mode) ? " but a folder" : "") +
                "; name the database file itself";
        return false;
    }
    if (status.st_nlink <= 1) return true;
    error = "the server database " + path + " has " + std::to_string(status.st_nlink) +
            " names (hard links) and each would keep a write-ahead log of its own; remove the other links (a "
            "symbolic link to the one name is fine)";
    return false;
}

// False with `error` when a host serves the file at `path` but holds no
// token file beside it: it serves another name, whose log is not this
// name's. Runs before SQLite opens the file (closing a descriptor of a file
// drops the process's POSIX locks on it).
bool notServedElsewhere(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    const bool elsewhere = serveByteHeld(fd) && !tokenFileHeld(tokenFileOf(path));
    if (elsewhere) {
        const std::string token = recordedTokenFile(fd);
        const std::string host =
            token.empty() ? "another appmgr-host serve" : "the appmgr-host serve that holds " + token;
        error = "the server database " + path + " is served under another name by " + host +
                ", and through this name SQLite would keep a write-ahead log of its own: run the command on the "
                "name that host serves";
    }
    ::close(fd);
    return !elsewhere;
}

}  // namespace

std::string resolvedDatabasePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(path, ec);
    return ec ? path : file.string();
}

int openDatabaseFile(const std::string& path, std::string& error) {
    return isFileOfOneName(path, error) && notServedElsewhere(path, error) ? ServerDatabase::open(path, &error) : -1;
}

int openDatabaseToServe(const std::string& path, std::string& error) {
    return isFileOfOneName(path, error) ? ServerDatabase::open(path, &error) : -1;
}

int initDatabaseFile(const std::string& path, std::string& error) {
    return isFileOfOneName(path, error) && notServedElsewhere(path, error) ? ServerDatabase::init(path, &error) : -1;
}

std::string tokenFileOf(const std::string& path) { return resolvedDatabasePath(path) + ".token"; }

bool holdDatabaseFile(const std::string& path, const std::string& tokenPath, std::string& error) {
    // A lock of this open file description, which SQLite's closing of its own
    // descriptors leaves alone. The descriptor stays open for the process's
    // life: closing it would drop SQLite's (POSIX) locks on the file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the server database " + path + ": " + std::strerror(errno);
        return false;
    }
    if (lockServeByte(fd)) {
        // A file system without extended attributes records none, and keeps
        // no earlier host's either.
        if (::fsetxattr(fd, kServingTokenAttribute, tokenPath.data(), tokenPath.size(), 0) != 0)
            ::fremovexattr(fd, kServingTokenAttribute);
        return true;
    }
    if (errno == EAGAIN || errno == EACCES) {
        const std::string token = servingTokenFile(fd, path);
        error = "another appmgr-host serve answers on this database " +
                (token.empty() ? std::string("under another name") : "(it holds " + token + ")");
    } else {
        error = "cannot lock the server database " + path + ": " + std::strerror(errno);
    }
    ::close(fd);  // the host ends here, before any transaction of its own
    return false;
}

bool holdTokenFile(int fd, const std::string& tokenPath, std::string& error) {
    if (lockServeByte(fd)) return true;
    error = errno == EAGAIN || errno == EACCES
                ? "another appmgr-host serve holds the token file " + tokenPath
                : "cannot lock the token file " + tokenPath + ": " + std::strerror(errno);
    return false;
}
