// The migration of an organisation's users to a directory provider just
// added: the database names them by address, the providers of their domain
// give their accounts, and the update records each user's identity.

#include "Db/Proc/AppGetUsersToMigrateToAD.h"
#include "Db/Proc/AppUpdateUsersToMigrateToAD.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/security/DirectoryProviders.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsDirectoryUser.h"

#include <cstdio>
#include <set>

namespace {

constexpr const char* kMigrateTag = "EvAppUMDS::MigrateOrganizationUsersToAD";
constexpr const char* kLookUpTag = "EvAppUMDS::GetADUserInfoForUsers";
constexpr int kEndOfRows = 100;

// One look-up: the users it added and the addresses it handled.
struct LookUp {
    std::vector<App::UserInfo>& users;
    std::set<std::string> handled;
    size_t added = 0;

    void add(const BasicUserInfo& record, const KzADuserInfo& connection, const DirectoryProvider& provider) {
        const std::string email = FXString::ToString(record.email);
        if (!handled.insert(email).second) return;
        users.push_back(directoryUserInfo(record, FXString::ToString(connection.getServerName()),
                                          {provider.id, provider.domainName, provider.guid}));
        ++added;
    }

    // Asks one provider's directory for every address: false on a failure.
    bool ask(const DirectoryProvider& provider, const std::vector<std::wstring>& addresses, KzADuserInfo& connection) {
        if (!configureDirectoryConnection(provider, connection)) {
            EvDebug::Error(kLookUpTag, "Error decrypting password.");
            return false;
        }
        const int bound = connection.initializeAdFetch(nullptr);
        if (bound == 0)
            EvDebug::Error(kLookUpTag, "Error[%ls] initializing connection to AD server", connection.getErrorStringW());
        if (bound != 1) return false;
        std::vector<BasicUserInfo> records;
        if (connection.GetUserInfoByEmail(addresses, records) != 1) return false;
        for (const BasicUserInfo& record : records) add(record, connection, provider);
        return true;
    }
};

// The domain the directory gives `address` ("DOMAIN\account"), or empty.
std::string directoryDomainOf(const std::string& address) {
    char account[EvSecurityMgr::kDirectoryAccountSize];
    std::snprintf(account, sizeof account, "%s", address.c_str());
    EvSecurityMgr security(0);
    if (security.getADUserInfoFromEmail(account) != 1) return {};
    const std::string text = account;
    const size_t slash = text.find('\\');
    return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

}  // namespace

bool EvAppUMDS::GetADUserInfoForUsers(std::vector<std::string> addresses, std::string domain,
                                      std::vector<App::UserInfo>& users) {
    if (addresses.empty()) return true;
    if (domain.empty() && (domain = directoryDomainOf(addresses.front())).empty()) return false;
    std::vector<DirectoryProvider> providers;
    std::string error;
    if (long status = readEnabledDirectoryProviders(&domain, providers, &error)) {
        const std::wstring wideDomain = FXString::ToWString(domain);
        EvDebug::Error(kLookUpTag,
                       "Domain [%ls] Could not be found, wasn't enabled, or other error occurred. DbErr[%d][%s]",
                       wideDomain.c_str(), static_cast<int>(status), error.c_str());
        return false;
    }
    std::vector<std::wstring> wideAddresses;
    for (const std::string& address : addresses) wideAddresses.push_back(FXString::ToWString(address));
    KzADuserInfo connection;
    LookUp lookUp{users, {}, 0};
    for (const DirectoryProvider& provider : providers) {
        if (!lookUp.ask(provider, wideAddresses, connection)) return false;
        if (lookUp.added >= addresses.size()) break;
    }
    return true;
}

bool EvAppUMDS::MigrateOrganizationUsersToAD(int userId, int companyId, std::string providerName) {
    AppGetUsersToMigrateToAD rows(nullptr);
    rows.setValues(userId, companyId);
    std::vector<App::UserInfo> users;
    int status = 0;
    while ((status = getNextRow(&rows, nullptr, 0, 0)) == 0) {
        const AppGetUsersToMigrateToAD_t* row = rows.getDataPtr();
        if (!row->emailList) continue;
        GetADUserInfoForUsers(FXString::Split(row->emailList, ','), row->ProviderAD ? row->ProviderAD : providerName,
                              users);
    }
    if (users.empty()) return status == kEndOfRows;

    App::UpdateUserPropertiesRequest request;
    request.setlistobject(App::UpdateUserPropertiesRequestFields::users, users);
    if (companyId > 0) request.setint64(App::UpdateUserPropertiesRequestFields::companyId, companyId);
    std::string text;
    request.serialize(text);
    EvDebug::DebugLvl(kMigrateTag, 10, "Update users to migrate.");
    EvDebug::DebugLvl(kMigrateTag, 10, "Input to AppUpdateUsersToMigrateToAD [%s]", text.c_str());
    AppUpdateUsersToMigrateToAD update(nullptr);
    update.setValues(text.c_str());
    if (getOneRow(&update, false, -1, 0) != 0 || update.getDataPtr()->errorCode > 0) {
        EvDebug::Error(kMigrateTag, "Unable to migrate users.");
        return false;
    }
    return true;
}
