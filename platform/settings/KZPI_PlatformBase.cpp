#include "platform/settings/KZPI_PlatformBase.h"

#include "platform/settings/KZPI_Base.h"
#include "platform/settings/KZPlatformInfo.h"

std::string KZPI_PlatformBase::getBaseHomeDirectory() const {
    std::string directory;
    KZPlatformInfo().getString("Base", "dBASEHOME", directory);
    return directory;
}

bool KZPI_PlatformBase::getOmbrelTempDirectory(std::string& directory) const {
    return KZPI_Base().getOmbrelTempDirectory(directory);
}
