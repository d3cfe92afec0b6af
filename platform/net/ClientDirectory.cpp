#include "platform/net/ClientDirectory.h"

#include "platform/settings/KZPlatformInfo.h"

#include <arpa/inet.h>
#include <cstdlib>

bool ClientDirectory::lookup(const std::string& name, ClientEndpoint& endpoint, std::string& error) {
    // A mangled name is found by its host part.
    const std::string hostName = name.substr(0, name.find('*'));
    if (!lookupIn(kSection, hostName, endpoint, error)) {
        if (error.empty()) error = "client machine '" + hostName + "' has no entry in the client directory";
        return false;
    }
    return true;
}

bool ClientDirectory::lookupIn(const char* section, const std::string& hostName, ClientEndpoint& endpoint,
                               std::string& error) {
    std::string entry;
    error.clear();
    if (hostName.empty() || !KZPlatformInfo().getString(section, hostName.c_str(), entry)) return false;
    const size_t colon = entry.rfind(':');
    in_addr parsed{};
    char* end = nullptr;
    const long port = colon == std::string::npos ? 0 : std::strtol(entry.c_str() + colon + 1, &end, 10);
    if (colon == std::string::npos || inet_pton(AF_INET, entry.substr(0, colon).c_str(), &parsed) != 1 ||
        end == entry.c_str() + colon + 1 || *end || port <= 0 || port > 65535) {
        error = "client directory entry of '" + hostName + "' is not ADDRESS:PORT: " + entry;
        return false;
    }
    endpoint.address = entry.substr(0, colon);
    endpoint.port = static_cast<uint16_t>(port);
    return true;
}
