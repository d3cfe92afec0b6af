#include "platform/net/KZHostByName.h"

#include "platform/settings/KZPlatformInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <sstream>

namespace {

bool isAddress(const std::string& text, int family) {
    unsigned char bytes[sizeof(in6_addr)];
    const auto matches = [&](int candidate) { return inet_pton(candidate, text.c_str(), bytes) == 1; };
    return family == AF_UNSPEC ? matches(AF_INET) || matches(AF_INET6) : matches(family);
}

}  // namespace

int KZ_preferredAddressFamily() { return AF_INET; }

int KZ_gethostbyname(const std::string& name, int family, std::string& address) {
    std::vector<std::string> addresses;
    if (int code = KZ_gethostsbyname(name, family, addresses)) return code;
    address = addresses.front();
    return 0;
}

int KZ_gethostsbyname(const std::string& name, int family, std::vector<std::string>& addresses) {
    addresses.clear();
    if (name.empty()) return HOST_NOT_FOUND;
    if (isAddress(name, family)) {
        addresses.push_back(name);
        return 0;
    }
    std::string entry;
    if (KZPlatformInfo().getString("HostNames", name.c_str(), entry) != 1) return HOST_NOT_FOUND;
    std::istringstream listed(entry);
    for (std::string address; std::getline(listed, address, ',');) {
        const size_t first = address.find_first_not_of(' ');
        if (first == std::string::npos) return HOST_NOT_FOUND;
        address = address.substr(first, address.find_last_not_of(' ') - first + 1);
        if (!isAddress(address, family)) return HOST_NOT_FOUND;
        addresses.push_back(address);
    }
    return addresses.empty() ? HOST_NOT_FOUND : 0;
}
