#include "framework/PathConfinement.h"

#include "platform/base/FdWrite.h"
#include "platform/db/DbDatabase.h"
#include "platform/password/KZPassword.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

std::string realPathOf(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

// The names of `path` between its slashes, empty ones and "." left out.
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        std::string name = path.substr(start, end - start);
        start = end + 1;
        if (!name.empty() && name != ".") names.push_back(std::move(name));
    }
    return names;
}

// Whether `path` is `folder` or lies below it (both resolved).
bool isAtOrBelow(const std::string& path, const std::string& folder) {
    if (folder == "/") return true;
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool inServerFolders(const std::string& path) {
    const std::string keys = resolvedPath(KZPassword::defaultKeyDirectory());
    if (!keys.empty() && isAtOrBelow(path, keys)) return true;
    const std::string database = DbDatabase::path().empty() ? std::string() : resolvedPath(DbDatabase::path());
    return !database.empty() && isAtOrBelow(path, parentOf(database));
}

// Whether the kernel answered that it has no openat2.
std::atomic<bool> noOpenat2{false};

// The folder `names` below `folder` (an O_PATH descriptor), reached without
// following a link: by openat2 where the kernel has it, else one name at a
// time; -1 when it cannot be.
int folderBelow(int folder, const std::vector<std::string>& names) {
    constexpr int kFolder = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    if (names.empty()) return ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (!noOpenat2) {
        std::string relative;
        for (const std::string& name : names) relative += (relative.empty() ? "" : "/") + name;
        open_how how{};
        how.flags = kFolder;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
        const long opened = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
        if (opened >= 0 || errno != ENOSYS) return static_cast<int>(opened);
        noOpenat2 = true;
    }
    int current = folder;
    for (const std::string& name : names) {
        const int next = ::openat(current, name.c_str(), kFolder);
        const int error = errno;
        if (current != folder) ::close(current);
        errno = error;
        if (next < 0) return -1;
        current = next;
    }
    return current;
}

int openFlagsFor(FileUse use) {
    switch (use) {
    case FileUse::read: return O_RDONLY;
    case FileUse::replace: return O_WRONLY | O_CREAT;
    case FileUse::createNew: return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

// The resolved folder of `folders` that holds the resolved path `path`;
// empty when none does or `path` lies in the server's own folders.
std::string folderHolding(const std::string& path, const std::vector<std::string>& folders) {
    if (path.empty() || inServerFolders(path)) return std::string();
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        const std::string root = resolvedPath(folder);
        if (!root.empty() && isAtOrBelow(path, root)) return root;
    }
    return std::string();
}

ConfinedFile refused(int error) {
    errno = error;
    return ConfinedFile();
}

}  // namespace

std::string resolvedPath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return std::string();
    std::string current = path[0] == '/' ? std::string("/") : realPathOf(".");
    if (current.empty()) return current;
    bool existing = true;
    for (const std::string& name : namesOf(path)) {
        if (name == "..") {
            if (!existing) return std::string();
            current = parentOf(current);
            continue;
        }
        const std::string next = (current == "/" ? current : current + "/") + name;
        if (existing) {
            struct stat facts {};
            if (::lstat(next.c_str(), &facts) == 0) {
                current = realPathOf(next);
                if (current.empty()) return current;
                continue;
            }
            if (errno != ENOENT && errno != ENOTDIR) return std::string();
            existing = false;
        }
        current = next;
    }
    return current;
}

std::string pathInside(const std::string& path, const std::vector<std::string>& folders) {
    const std::string resolved = resolvedPath(path);
    return folderHolding(resolved, folders).empty() ? std::string() : resolved;
}

std::string pathOutsideServerFolders(const std::string& path) {
    const std::string resolved = resolvedPath(path);
    return resolved.empty() || inServerFolders(resolved) ? std::string() : resolved;
}

ConfinedFile::ConfinedFile(ConfinedFile&& other) noexcept { *this = std::move(other); }

ConfinedFile& ConfinedFile::operator=(ConfinedFile&& other) noexcept {
    if (this == &other) return *this;
    close();
    std::swap(folder_, other.folder_);
    std::swap(file_, other.file_);
    std::swap(name_, other.name_);
    std::swap(facts_, other.facts_);
    return *this;
}

ConfinedFile::~ConfinedFile() { close(); }

void ConfinedFile::close() {
    const int error = errno;  // a refusal's reason outlives the closing
    for (int* fd : {&file_, &folder_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    errno = error;
}

bool ConfinedFile::readAll(std::string& content) {
    content.clear();
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(file_, block, sizeof block);
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) content.append(block, static_cast<size_t>(n));
    }
}

bool ConfinedFile::writeAndClose(const std::string& text) {
    const bool whole = isOpen() && writeAll(file_, text.data(), text.size()) == text.size();
    const bool closed = isOpen() && ::close(file_) == 0;
    file_ = -1;
    return whole && closed;
}

void ConfinedFile::discard() {
    if (folder_ >= 0 && !name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    close();
}

ConfinedFile openBelow(const std::string& folder, const std::string& checked, FileUse use, mode_t mode) {
    if (folder.empty() || folder[0] != '/' || !isAtOrBelow(checked, folder)) return refused(EXDEV);
    const std::vector<std::string> folderNames = namesOf(folder);
    std::vector<std::string> names = namesOf(checked.substr(folder.size()));
    const auto climbs = [](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), "..") != list.end();
    };
    if (climbs(folderNames) || climbs(names)) return refused(EXDEV);
    if (names.empty()) return refused(EINVAL);
    const int top = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int root = top < 0 ? -1 : folderBelow(top, folderNames);
    if (top >= 0) ::close(top);
    if (root < 0) return ConfinedFile();
    ConfinedFile file;
    file.name_ = names.back();
    names.pop_back();
    file.folder_ = folderBelow(root, names);
    ::close(root);
    if (file.folder_ < 0) return ConfinedFile();
    // Not blocking on a FIFO or a device before it is known to be neither.
    file.file_ = ::openat(file.folder_, file.name_.c_str(),
                          openFlagsFor(use) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (file.file_ < 0) return ConfinedFile();
    if (::fstat(file.file_, &file.facts_) != 0) return ConfinedFile();
    if (!S_ISREG(file.facts_.st_mode)) return refused(EINVAL);
    const int flags = ::fcntl(file.file_, F_GETFL);
    if (flags < 0 || ::fcntl(file.file_, F_SETFL, flags & ~O_NONBLOCK) != 0) return ConfinedFile();
    if (use == FileUse::replace && (::ftruncate(file.file_, 0) != 0 || ::fstat(file.file_, &file.facts_) != 0))
        return ConfinedFile();
    return file;
}

ConfinedFile openInside(const std::string& path, const std::vector<std::string>& folders, FileUse use, mode_t mode) {
    const std::string resolved = resolvedPath(path);
    const std::string folder = folderHolding(resolved, folders);
    return folder.empty() ? refused(EXDEV) : openBelow(folder, resolved, use, mode);
}

ConfinedFile openOutsideServerFolders(const std::string& path, FileUse use, mode_t mode) {
    const std::string resolved = pathOutsideServerFolders(path);
    return resolved.empty() ? refused(EXDEV) : openBelow("/", resolved, use, mode);
}
