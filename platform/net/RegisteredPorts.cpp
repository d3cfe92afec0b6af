#include "platform/net/CKzNetwork.h"

#include "platform/net/FXErrorUtil.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstring>
#include <sstream>

namespace {

constexpr const char* kSection = "RegisteredPorts";
constexpr unsigned kNoRegistration = 0x8000000Bu;
constexpr unsigned long kHighestPort = 65535;

bool portOf(const std::string& text, uint16_t& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long value = std::stoul(text);
    if (value == 0 || value > kHighestPort) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool CSessionPort::setName(const std::string& service) {
    std::memset(name, 0, sizeof name);
    if (service.size() >= sizeof name || service.find('\0') != std::string::npos) return false;
    std::memcpy(name, service.data(), service.size());
    return true;
}

CYulError CKzNetwork::LookupRegisteredPorts(const char* host, const char* service, bool, CSessionPort& port,
                                            bool* found, int, bool& remote) {
    remote = false;
    if (found) *found = false;
    const FXCodeLocation where("CKzNetwork", "LookupRegisteredPorts", __LINE__);
    if (host && *host)
        return FXErrorUtil::ErrorWin32(where, kNoRegistration, "only the ports of this machine are known");
    std::string text;
    if (!service || !*service || !KZPlatformInfo().getString(kSection, service, text))
        return FXErrorUtil::ErrorWin32(
            where, kNoRegistration,
            std::string("no ports are registered for the service [") + (service ? service : "") + "]");
    std::istringstream list(text);
    std::string first, second;
    std::getline(list, first, ',');
    std::getline(list, second);
    uint16_t one = 0, two = 0;
    if (!portOf(trimmed(first), one) || !portOf(trimmed(second), two))
        return FXErrorUtil::ErrorWin32(where, kNoRegistration,
                                       std::string("the registration of [") + service + "] is not two ports");
    port.first = one;
    port.second = two;
    if (found) *found = true;
    return CYulError::Success();
}
