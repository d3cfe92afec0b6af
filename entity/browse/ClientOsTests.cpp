#include "entity/browse/ClientOsTests.h"

#include "catalogue/AppType.h"

#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"

#include <cctype>
#include <cstring>
#include <list>

namespace {

void appendTwoDigits(std::string& label, unsigned long long value) {
    if (value < 10) label += '0';
    label += std::to_string(value);
}

}  // namespace

bool isClientNAS(unsigned long halvornId, unsigned long clientId) {
    int os = 0;
    KZClient(halvornId, clientId).getOperatingSystemId(os);
    bool isNas = false;
    return KZSimOperatingSystem(nullptr).IsNAS(os, isNas) == 0 && isNas;
}

bool isClientFS(unsigned long clientId, unsigned long& appType) {
    if (clientId == 0) return false;
    std::list<unsigned long> types;
    if (ClientApplicationList::getApplicationTypes(clientId, types) != 0) return false;
    for (unsigned long type : types) {
        if (AppTypeSet::clientFileSystems(type)) {
            appType = type;
            return true;
        }
    }
    return false;
}

void formatTimezone(char* stored, std::string& label) {
    const std::string text = stored ? stored : "";
    const size_t minus = text.find('-');
    const size_t colon = text.find(':');
    size_t digits = minus != std::string::npos ? minus + 1 : colon != std::string::npos ? colon + 1 : text.size();
    unsigned long long minutes = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) && minutes < (1ull << 40))
        minutes = minutes * 10 + static_cast<unsigned>(text[digits++] - '0');

    unsigned long long seconds = minutes * 60, mins = 0, hours = 0;
    if (seconds >= 60) {
        mins = seconds / 60;
        seconds %= 60;
    }
    if (mins >= 60) {
        hours = mins / 60;
        mins %= 60;
    }
    const size_t last = text.rfind(':');
    label += minus != std::string::npos ? "GMT+" : "GMT-";
    appendTwoDigits(label, hours);
    label += ':';
    appendTwoDigits(label, mins);
    label += ':';
    appendTwoDigits(label, seconds);
    label += ": ";
    if (last != std::string::npos) label += text.substr(last + 1);
}
