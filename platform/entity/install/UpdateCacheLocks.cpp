// The update library's locks on software caches: one file per lock kind and
// cache, created exclusively, so that one holder at a time has it.

#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"

#include <fcntl.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr char kTag[] = "CKZPatchesUpdateDBServer::getLockOnRemoteSwCache";

// The cache's name as a file name: letters, digits, '-' and '_' as they are,
// every other byte as %XX, so that no name reaches outside the folder.
std::string encodedName(const std::string& name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

}  // namespace

int CKZPatchesUpdateDBServer::getLockOnRemoteSwCache(QU_LOCKTYPE type, std::string cacheName, std::string& lockFile,
                                                     unsigned long holder) {
    std::string folder;
    if (!KZPlatformInfo().getString(kLockFolderKey, kLockFolderName, folder) || folder.empty()) {
        EvDebug::Error(kTag, "No folder for software cache locks is set ([%s] %s).", kLockFolderKey, kLockFolderName);
        return kLockNotMade;
    }
    const std::string path =
        folder + "/lock-" + std::to_string(static_cast<int>(type)) + "-" + encodedName(cacheName) + ".lock";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return kLockHeld;
        EvDebug::Error(kTag, "Cannot create the lock file [%s]: %s", path.c_str(), std::strerror(errno));
        return kLockNotMade;
    }
    const std::string owner = std::to_string(::getpid()) + " " + std::to_string(holder) + "\n";
    const bool written = ::write(fd, owner.data(), owner.size()) == static_cast<ssize_t>(owner.size());
    if (::close(fd) != 0 || !written) {
        EvDebug::Error(kTag, "Cannot write the lock file [%s]: %s", path.c_str(), std::strerror(errno));
        ::unlink(path.c_str());
        return kLockNotMade;
    }
    lockFile = path;
    return kLockTaken;
}
