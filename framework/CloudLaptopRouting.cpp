#include "framework/CloudLaptopRouting.h"

#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"

bool isCloudLaptopPlatform() {
    static const char* kTag = "::isCloudLaptopPlatform";
    KZPlatformInfo info;
    info.setFocus(KZPI_Focus::getFocus());
    const bool cloudLaptop = info.IsCloudLaptopClient();
    unsigned long cachingDisabled = 1;
    info.getNumber("Morvane", "sDisableCloudCaching", &cachingDisabled);
    if (cachingDisabled != 0) {
        EvDebug::DebugLvl(kTag, 6,
                          "AppMgr Cloud caching is disabled. Not using AppMgrCloud. Will route requests to AppMgrNet");
        return false;
    }
    if (cloudLaptop)
        EvDebug::DebugLvl(kTag, 6,
                          "This is a cloud laptop client. AppMgrCloud will be loaded and client caching will be used.");
    return cloudLaptop;
}
