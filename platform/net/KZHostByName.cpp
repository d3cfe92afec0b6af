#include "platform/net/KZHostByName.h"

#include "platform/settings/KZPlatformInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

bool isAddress(const std::string& text, int family) {
    unsigned char bytes[sizeof(in6_addr)];
    const auto matches = [&](int candidate) { return inet_pton(candidate, text.c_str(), bytes) == 1; };
    return family == AF_UNSPEC ? matches(AF_INET) || matches(AF_INET6) : matches(family);
}

}  // namespace

int KZ_preferredAddressFamily() { return AF_INET; }

int KZ_gethostbyname(const std::string& name, int family, std::string& address) {
    if (name.empty()) return HOST_NOT_FOUND;
    if (isAddress(name, family)) {
        address = name;
        return 0;
    }
    std::string entry;
    if (KZPlatformInfo().getString("HostNames", name.c_str(), entry) != 1 || !isAddress(entry, family))
        return HOST_NOT_FOUND;
    address = entry;
    return 0;
}
