#include "platform/settings/KZCsl.h"

#include "platform/settings/KZPlatformInfo.h"

namespace {
constexpr const char* kBrandSection = "Brand";
}  // namespace

int KZCsl::getOEMID(int& oemId, int& miniBrandId) {
    KZPlatformInfo settings;
    miniBrandId = 0;
    settings.getNumber(kBrandSection, "nMiniBrandID", &miniBrandId);
    return settings.getNumber(kBrandSection, "nOEMID", &oemId) ? 0 : 1;
}

int KZCsl::getOemName(int miniBrandId, std::string& name) {
    name.clear();
    const std::string key = "sOemName" + std::to_string(miniBrandId);
    return KZPlatformInfo().getString(kBrandSection, key.c_str(), name) && !name.empty() ? 0 : 1;
}

bool KZCsl::getOEMID(int& oemId, void*) {
    int miniBrandId = 0;
    m_lastError = getOEMID(oemId, miniBrandId) == 0 ? 0 : kOemIdNotSet;
    return m_lastError == 0;
}

int KZCsl::GetDefSIMOEMPropValues(int oemId, const std::string& name, std::string& value, void*) {
    value.clear();
    const std::string section = "OEM " + std::to_string(oemId);
    return KZPlatformInfo().getString(section.c_str(), name.c_str(), value) ? 0 : 1;
}
