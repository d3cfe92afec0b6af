#include "platform/settings/KZPI_Base.h"

#include "platform/settings/KZPI_PlatformBase.h"
#include "platform/settings/KZPlatformInfo.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
constexpr int kCentralServerPlatform = 0x2;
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
        configured = std::filesystem::temp_directory_path(error).string();
    if (configured.empty()) return false;
    std::filesystem::create_directories(configured, error);
    if (!std::filesystem::is_directory(configured, error)) return false;
    directory = configured;
    return true;
}
