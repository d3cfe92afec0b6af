#include "platform/security/CustodianGroups.h"

#include "platform/base/FXString.h"
#include "platform/security/DirectoryProviders.h"
#include "platform/services/KzADuserInfo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Custodian = Jov::CMCustodianEntityFields;

// The members of `group` in the provider's directory; false, with the
// reason in `error`, when it does not answer for the group.
bool membersOf(const DirectoryProvider& provider, const std::string& group, std::vector<BasicUserInfo>& members,
               std::wstring& error) {
    KzADuserInfo connection;
    if (!configureDirectoryConnection(provider, connection)) {
        error = FXString::ToWString("The password of directory [" + provider.domainName + "] cannot be read");
        return false;
    }
    if (connection.initializeAdFetch(nullptr) != 1 ||
        connection.getUsersInAGroup(FXString::ToWString(group), members) != 1) {
        error = connection.getErrorStringW();
        return false;
    }
    return true;
}

Jov::CMCustodianEntity custodianOf(const std::string& domain, const BasicUserInfo& user) {
    Jov::CMCustodianEntity custodian;
    custodian.setstring(Custodian::name, domain + "\\" + FXString::ToString(user.loginName));
    custodian.setstring(Custodian::email, FXString::ToString(user.email));
    custodian.setstring(Custodian::fullName, FXString::ToString(user.fullName));
    custodian.setstring(Custodian::guid, FXString::ToString(user.guid));
    custodian.setint64(Custodian::isGroup, 0);
    return custodian;
}

}  // namespace

int ExpandADGroupsIntoCustodians(std::vector<std::string>& groups, std::vector<Jov::CMCustodianEntity>& custodians,
                                 std::wstring& error) {
    std::vector<DirectoryProvider> providers;
    std::string readError;
    if (readEnabledDirectoryProviders(nullptr, providers, &readError) != 0) providers.clear();
    providers.erase(std::remove_if(providers.begin(), providers.end(),
                                   [](const DirectoryProvider& provider) {
                                       return !KzADuserInfo::isDirectoryService(static_cast<int>(provider.serviceType));
                                   }),
                    providers.end());
    if (providers.empty()) {
        error = L"No directory server is configured to expand the custodian groups";
        return kNoCustodianDirectory;
    }
    for (const std::string& given : groups) {
        const size_t slash = given.find('\\');
        const std::string domain = slash == std::string::npos ? std::string() : given.substr(0, slash);
        const std::string group = slash == std::string::npos ? given : given.substr(slash + 1);
        bool answered = false;
        std::wstring reason = L"no directory of its domain";
        for (const DirectoryProvider& provider : providers) {
            if (!domain.empty() && FXString::CompareNoCase(provider.domainName, domain) != 0) continue;
            std::vector<BasicUserInfo> members;
            if (!membersOf(provider, group, members, reason)) continue;
            for (const BasicUserInfo& member : members) custodians.push_back(custodianOf(provider.domainName, member));
            answered = true;
            break;
        }
        if (!answered) {
            error = FXString::ToWString("Group [" + given + "] was not found: ") + reason;
            return kCustodianGroupNotFound;
        }
    }
    return 0;
}
