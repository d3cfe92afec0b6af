#include "platform/base/FXString.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/DirectoryEntryRows.h"
#include "platform/security/DirectoryProviders.h"
#include "platform/services/KzADuserInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A directory name split at its backslash: the domain (empty without one)
// and the name in that domain.
struct DirectoryName {
    std::string domain, name;
};

DirectoryName splitDirectoryName(const std::string& given) {
    const size_t slash = given.find('\\');
    if (slash == std::string::npos) return {"", given};
    return {given.substr(0, slash), given.substr(slash + 1)};
}

// The directory services of the domain (every one for an empty domain), in id order.
long providersOf(const std::string& domain, std::vector<DirectoryProvider>& providers, std::string& error) {
    std::vector<DirectoryProvider> found;
    long status = readEnabledDirectoryProviders(domain.empty() ? nullptr : &domain, found, &error);
    if (status == kNoDirectoryProvider) return 0;
    for (DirectoryProvider& provider : found)
        if (KzADuserInfo::isDirectoryService(static_cast<int>(provider.serviceType)))
            providers.push_back(std::move(provider));
    return status;
}

// A session with the provider's directory; false with the reason in `error`.
bool connect(const DirectoryProvider& provider, KzADuserInfo& connection, std::string& error) {
    if (!configureDirectoryConnection(provider, connection)) {
        error = "The password of directory [" + provider.domainName + "] cannot be read";
        return false;
    }
    if (connection.initializeAdFetch(nullptr) != 1) {
        error = "Directory [" + provider.domainName +
                "] was not reached: " + FXString::ToString(std::wstring(connection.getErrorStringW()));
        return false;
    }
    return true;
}

}  // namespace

int EntityProperties::discoverAndAddExternalUserAndGroup(unsigned long, std::vector<std::string>& users,
                                                         std::vector<std::string>& groups, bool) {
    std::string error;
    // Adds the name in the first provider whose directory holds it.
    auto discover = [&](const std::string& given, bool isUser) -> int {
        const DirectoryName name = splitDirectoryName(given);
        std::vector<DirectoryProvider> providers;
        if (long status = providersOf(name.domain, providers, error)) return failWith(static_cast<int>(status), error);
        if (providers.empty())
            return failWith(kEntityNotFound,
                            "No directory of domain [" + name.domain + "] is configured for [" + given + "]");
        std::string reason = "it is not in the directory";
        for (const DirectoryProvider& provider : providers) {
            bool known = false;
            if (long status = isUser ? DirectoryEntryRows::hasUser(name.name, provider.id, known, m_tran, error)
                                     : DirectoryEntryRows::hasGroup(name.name, provider.id, known, m_tran, error))
                return failWith(static_cast<int>(status), error);
            if (known) return 0;
            KzADuserInfo connection;
            if (!connect(provider, connection, reason)) continue;
            long status = 0;
            if (isUser) {
                std::unique_ptr<UserInformation> user = connection.getUserInfo(FXString::ToWString(name.name));
                if (!user || !user->hasUserData()) continue;
                status = DirectoryEntryRows::addUser(provider.domainName + "\\" + name.name, name.name, provider.id,
                                                     FXString::ToString(user->email), m_tran, error);
            } else {
                bool exists = false;
                std::wstring email;
                if (connection.DoesGroupExist(FXString::ToWString(name.name), exists, email) != 1 || !exists) continue;
                status = DirectoryEntryRows::addGroup(name.name, provider.id, FXString::ToString(email), m_tran, error);
                if (status == 0) status = DirectoryEntryRows::addDirectoryGroup(name.name, provider.id, m_tran, error);
            }
            return status ? failWith(static_cast<int>(status), error) : 0;
        }
        return failWith(kEntityNotFound,
                        std::string(isUser ? "User" : "Group") + " [" + given + "] was not found: " + reason);
    };
    for (const std::string& user : users)
        if (int status = discover(user, true)) return status;
    for (const std::string& group : groups)
        if (int status = discover(group, false)) return status;
    return 0;
}
