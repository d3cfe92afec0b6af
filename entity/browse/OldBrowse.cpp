#include "framework/DirectEntries.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cctype>

bool getOldBrowseValueFromReg() {
    KZPlatformInfo settings;
    settings.setFocus(KZPI_Focus::getFocus());
    char value[128] = {};
    unsigned long size = sizeof value;
    return settings.getString("Kzd", "UseOldBrowse", value, &size) != 0 &&
           std::toupper(static_cast<unsigned char>(value[0])) == 'Y';
}
