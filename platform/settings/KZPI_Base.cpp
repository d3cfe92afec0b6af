#include "platform/settings/KZPI_Base.h"

#include "platform/settings/KZPI_PlatformBase.h"
#include "platform/settings/KZPlatformInfo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
constexpr int kCentralServerPlatform = 0x2;

// The server's own folder in the system's temporary directory, for an installation that configures none:
// made for this user alone (0700); a link there, or a folder that another user owns or others may enter,
// is refused.
std::string ownTemporaryFolder() {
    std::error_code error;
    const std::filesystem::path system = std::filesystem::temp_directory_path(error);
    if (error) return std::string();
    const std::string folder = (system / ("evappmgr-" + std::to_string(geteuid()))).string();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        (status.st_mode & 077) != 0)
        return std::string();
    return folder;
}
}  // namespace

int KZPI_Base::isPlatformTypeOQ() const {
    return (KZPlatformInfo().getKZPlatformType() & kCentralServerPlatform) ? 1 : 0;
}

std::string KZPI_Base::getOmbrelDirectory() const {
    std::string directory;
    KZPlatformInfo().getString("Base", "dOMBRELHOME", directory);
    return directory;
}

std::string KZPI_Base::getHomeDirectory() const { return KZPI_PlatformBase().getBaseHomeDirectory(); }

bool KZPI_Base::getLocalFolder(const std::string& path, std::string& folder) const {
    if (path.rfind("\\\\", 0) != 0) {
        folder = path;
        return true;
    }
    // The elements after the leading "\\", either slash separating them.
    std::vector<std::string> elements;
    for (size_t at = 2; at <= path.size();) {
        const size_t end = std::min(path.find_first_of("\\/", at), path.size());
        if (end > at) elements.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    if (elements.size() < 2) return false;
    std::string mount;
    const std::string share = "\\\\" + elements[0] + "\\" + elements[1];
    if (!KZPlatformInfo().getString("ShareMounts", share.c_str(), mount) || mount.empty()) return false;
    for (size_t at = 2; at < elements.size(); ++at) {
        if (elements[at] == "..") return false;
        mount += "/" + elements[at];
    }
    folder = mount;
    return true;
}

int KZPI_EventManager::setFocus(const char* focus) { return KZPlatformInfo().setFocus(focus); }

bool KZPI_Base::getOmbrelTempDirectory(std::string& directory) const {
    std::error_code error;
    std::string configured;
    if (!KZPlatformInfo().getString("Base", "sTempDirectory", configured) || configured.empty())
        configured = ownTemporaryFolder();
    if (configured.empty()) return false;
    std::filesystem::create_directories(configured, error);
    if (!std::filesystem::is_directory(configured, error)) return false;
    directory = configured;
    return true;
}
