#include "platform/net/ClientDirectory.h"

#include "platform/settings/KZPlatformInfo.h"

#include <arpa/inet.h>
#include <cstdlib>

namespace {

// The endpoint of `route` in an entry of one or two endpoints, blanks trimmed.
std::string routeOf(const std::string& entry, ClientRoute route) {
    const size_t comma = entry.find(',');
    std::string part = route == ClientRoute::Direct ? entry.substr(0, comma)
                       : comma == std::string::npos ? std::string()
                                                    : entry.substr(comma + 1);
    const size_t first = part.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return part.substr(first, part.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool ClientDirectory::lookup(const std::string& name, ClientEndpoint& endpoint, std::string& error, ClientRoute route) {
    // A mangled name is found by its host part.
    const std::string hostName = name.substr(0, name.find('*'));
    if (!lookupIn(kSection, hostName, endpoint, error, route)) {
        if (error.empty()) error = "client machine '" + hostName + "' has no entry in the client directory";
        return false;
    }
    return true;
}

bool ClientDirectory::lookupIn(const char* section, const std::string& hostName, ClientEndpoint& endpoint,
                               std::string& error, ClientRoute route) {
    std::string found;
    error.clear();
    if (hostName.empty() || !KZPlatformInfo().getString(section, hostName.c_str(), found)) return false;
    const std::string entry = routeOf(found, route);
    if (entry.empty() && route == ClientRoute::Firewall) {
        error = "client machine '" + hostName + "' has no firewall route in the client directory";
        return false;
    }
    const size_t colon = entry.rfind(':');
    in_addr parsed{};
    char* end = nullptr;
    const long port = colon == std::string::npos ? 0 : std::strtol(entry.c_str() + colon + 1, &end, 10);
    if (colon == std::string::npos || inet_pton(AF_INET, entry.substr(0, colon).c_str(), &parsed) != 1 ||
        end == entry.c_str() + colon + 1 || *end || port <= 0 || port > 65535) {
        error = "client directory entry of '" + hostName + "' is not ADDRESS:PORT: " + found;
        return false;
    }
    endpoint.address = entry.substr(0, colon);
    endpoint.port = static_cast<uint16_t>(port);
    return true;
}
