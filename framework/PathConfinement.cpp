#include "framework/PathConfinement.h"

#include "platform/db/DbDatabase.h"
#include "platform/password/KZPassword.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

std::string realPathOf(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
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

}  // namespace

std::string resolvedPath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return std::string();
    std::string current = path[0] == '/' ? std::string("/") : realPathOf(".");
    if (current.empty()) return current;
    bool existing = true;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty() || name == ".") continue;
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
    if (resolved.empty() || inServerFolders(resolved)) return std::string();
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        const std::string root = resolvedPath(folder);
        if (!root.empty() && isAtOrBelow(resolved, root)) return resolved;
    }
    return std::string();
}

std::string pathOutsideServerFolders(const std::string& path) {
    const std::string resolved = resolvedPath(path);
    return resolved.empty() || inServerFolders(resolved) ? std::string() : resolved;
}
