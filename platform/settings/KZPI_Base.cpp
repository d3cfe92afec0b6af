#include "platform/settings/KZPI_Base.h"

#include "platform/settings/KZPlatformInfo.h"

#include <filesystem>
#include <system_error>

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
