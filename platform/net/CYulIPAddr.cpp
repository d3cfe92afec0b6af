#include "platform/net/CYulIPAddr.h"

#include "platform/net/FXErrorUtil.h"
#include "platform/net/KZHostByName.h"
#include "platform/settings/KZPlatformInfo.h"

namespace {

constexpr unsigned int kHostNotFound = 11001;

CYulError notFound(const char* function, std::string text) {
    return FXErrorUtil::ErrorWin32(FXCodeLocation("CYulIPAddr", function, __LINE__), kHostNotFound, std::move(text));
}

}  // namespace

CYulError CYulIPAddr::GetAllByName(const std::string& host, std::vector<CYulIPAddr>& list, int family) {
    list.clear();
    std::vector<std::string> addresses;
    if (KZ_gethostsbyname(host, family, addresses) != 0)
        return notFound("GetAllByName", "the host name '" + host + "' does not resolve");
    for (std::string& address : addresses) list.push_back(CYulIPAddr(std::move(address)));
    return CYulError::Success();
}

CYulError CYulIPAddr::GetLocalHost(CYulIPAddr& address, int family) {
    std::string own;
    std::vector<std::string> resolved;
    if (KZPlatformInfo().getString("Base", "sIPAddress", own) != 1 || KZ_gethostsbyname(own, family, resolved) != 0)
        return notFound("GetLocalHost", "the server's own address is not set");
    address = CYulIPAddr(resolved.front());
    return CYulError::Success();
}

CYulError CYulIPAddr::GetAddressString(std::string& text) const {
    if (m_text.empty()) return notFound("GetAddressString", "the address holds no value");
    text = m_text;
    return CYulError::Success();
}
