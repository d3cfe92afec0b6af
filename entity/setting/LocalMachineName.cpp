#include "entity/setting/LocalMachineName.h"

#include "platform/settings/KZPlatformInfo.h"

std::string localMachineName() {
    KZPlatformInfo platform;
    if (platform.getKZPlatformType() & 1) {
        char name[256] = {};
        platform.getRarazizerClientName(name, sizeof name);
        return name;
    }
    return platform.getPhysicalMachine().substr(0, 255);
}
