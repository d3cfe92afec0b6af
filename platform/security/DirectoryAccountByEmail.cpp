#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/security/DirectoryProviders.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/services/KzADuserInfo.h"

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kTag = "EvSecurityMgr::getADUserInfoFromEmail";

// The account the provider's directory holds for `address`, or empty.
std::string accountOf(const DirectoryProvider& provider, const std::string& address) {
    KzADuserInfo connection;
    if (!configureDirectoryConnection(provider, connection)) {
        EvDebug::Error(kTag, "Error decrypting password.");
        return {};
    }
    if (connection.initializeAdFetch(nullptr) != 1) {
        EvDebug::Error(kTag, "Error[%ls] initializing connection to AD server", connection.getErrorStringW());
        return {};
    }
    std::vector<BasicUserInfo> users;
    if (connection.GetUserInfoByEmail({FXString::ToWString(address)}, users) != 1 || users.empty()) return {};
    return FXString::ToString(users.front().loginName);
}

}  // namespace

int EvSecurityMgr::getADUserInfoFromEmail(char* text) {
    const std::string address = text;
    std::vector<DirectoryProvider> providers;
    std::string error;
    if (address.empty() || readEnabledDirectoryProviders(nullptr, providers, &error) != 0) return 0;
    for (const DirectoryProvider& provider : providers) {
        if (!KzADuserInfo::isDirectoryService(static_cast<int>(provider.serviceType))) continue;
        const std::string account = accountOf(provider, address);
        if (account.empty()) continue;
        const std::string name = provider.domainName + "\\" + account;
        if (name.size() >= kDirectoryAccountSize) continue;
        std::snprintf(text, kDirectoryAccountSize, "%s", name.c_str());
        return 1;
    }
    return 0;
}
