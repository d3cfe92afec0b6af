// The directory look-ups of users, user groups and providers: two ask a
// provider's directory through the provider connection, the others read
// the users, groups and providers tables. Texts compared with a column are
// bound values; the narrow or wide forms convert and delegate to the one
// that does the work.

#include "Db/Proc/sec_getUsersEmailOfGroup.h"
#include "Db/Tbl/UMDSProviders.h"
#include "Db/Tbl/UMGroups.h"
#include "Db/Tbl/UMUsers.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/db/DBtable.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsDirectoryUser.h"
#include "security/UmdsProviderConnection.h"

#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace Group = KzEntities::ExternalGroupEntityFields;
namespace Info = App::UserInfoFields;
namespace UserE = KzEntities::UserEntityFields;
namespace ProviderE = KzEntities::ProviderEntityFields;

constexpr size_t kCatalogueTextSize = 1024;
constexpr int kMoreThanOneRow = 1004;
constexpr int kExternalUserFlag = 0x1;

// A row read by getOneRow: found, the lowest id of several included.
bool found(int rc) { return rc == 0 || rc == kMoreThanOneRow; }

std::wstring catalogueText(unsigned long messageId) {
    EvEvent event;
    char text[kCatalogueTextSize] = {};
    event.evPrintf(messageId, text, sizeof text, 0);
    return FXString::ToWString(text);
}

UmdsProviderIdentity identityOf(const UMDSProviders_t& provider) {
    return {provider.id, provider.domainName, provider.GUID};
}

KzEntities::UserEntity& userEntity(App::UserInfo& user) {
    return *user.getObjectAccessor<KzEntities::UserEntity>(true, Info::user);
}

// The user without its provider field: the message keeps every field once
// set, so the others are copied into a fresh one.
void clearProvider(App::UserInfo& user) {
    if (!user.isSet(Info::provider)) return;
    App::UserInfo kept;
    if (auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(false, Info::user))
        kept.setObjectAccessor(Info::user, *entity);
    for (const FkField& text : {Info::fullName, Info::description, Info::email})
        if (user.isSet(text)) kept.setstring(text, user.getstring(text));
    user = std::move(kept);
}

// The first UMUsers row the condition selects; false when none or unreadable.
template <class... A>
bool readUser(UMUsers& users, const char* where, const A&... args) {
    users.setWhere(where, args...);
    return found(getOneRow(&users, false, -1, 0));
}

template <class... A>
bool readGroup(UMGroups& groups, const char* where, const A&... args) {
    groups.setWhere(where, args...);
    return found(getOneRow(&groups, false, -1, 0));
}

// The provider id of a group row that names one, else 0.
long long providerOfGroup(UMGroups& groups, bool read) { return read ? groups.getDataPtr()->umdsProviderId : 0; }

}  // namespace

int EvAppUMDS::GetADGroupUsersEmail(KzEntities::ExternalGroupEntity* group, std::vector<App::UserInfo>& users,
                                    std::wstring& text) {
    const char* tag = "GetADGroupUsersEmail";
    EvDebug::DebugLvl(tag, 5, "Processing InviteADGroup");
    if (group->getstring(Group::externalGroupName).empty()) {
        const char* missing =
            "Failed to configure external group, externalGroupName is not available in input request.";
        EvDebug::DebugLvl(tag, 1, "%s", missing);
        text = FXString::ToWString(missing);
        return 1;
    }
    if (!group->isSet(Group::providerDomainName) && !group->isSet(Group::providerId)) {
        const char* missing =
            "Failed to configure external group, providerDomainName/providerId is not available in input request.";
        EvDebug::DebugLvl(tag, 1, "%s", missing);
        text = FXString::ToWString(missing);
        return 2;
    }
    const std::string domainName = group->getstring(Group::providerDomainName);
    UmdsProviderConnection provider(*this, ProviderConnectionUse::GroupMembers, nullptr);
    if (const int rc = provider.read({domainName, group->getint64(Group::providerId)})) {
        EvDebug::Error(tag, "Domain [%s] Could not be found, wasn't enabled, or other error occurred. DbErr[%ld][%s]",
                       domainName.c_str(), static_cast<long>(rc), provider.error().c_str());
        text = catalogueText(Msg::EntryNotReadOrCreated);
        return rc;
    }
    KzADuserInfo connection;
    if (!provider.connect(connection)) {
        text = catalogueText(Msg::DirectoryGroupMembersNotRead);
        return 4;
    }
    std::vector<BasicUserInfo> members;
    if (connection.getUsersInAGroup(FXString::ToWString(group->getstring(Group::externalGroupName)), members) != 1) {
        text = catalogueText(Msg::DirectoryGroupMembersNotRead);
        EvDebug::Error(tag, "%ls", text.c_str());
        return 5;
    }
    std::unordered_set<std::string> listed;
    for (App::UserInfo& user : users) listed.insert(user.getstring(Info::email));
    const std::string serverName = FXString::ToString(connection.getServerName());
    for (const BasicUserInfo& member : members) {
        const std::string email = FXString::ToString(member.email);
        if (!listed.insert(email).second) continue;
        users.push_back(directoryUserInfo(member, serverName, identityOf(provider.row())));
    }
    return 0;
}

int EvAppUMDS::GetUserGroupUsersEmail(KzEntities::UserGroupEntity* group, std::vector<std::string>& emails,
                                      std::wstring&) {
    EvDebug::DebugLvl("GetUserGroupUsersEmail", 5, "Processing InviteUserGroup");
    Sec_getUsersEmailOfGroup rows(nullptr);
    rows.setValues(static_cast<int>(group->getint64(KzEntities::UserGroupEntityFields::userGroupId)));
    while (getNextRow(&rows, nullptr, 0, 0) == 0) emails.emplace_back(rows.getDataPtr()->userEmail);
    return 0;
}

bool EvAppUMDS::GetADUserEMailAddress(const std::wstring& name, App::UserInfo& user) {
    const size_t slash = name.find(L'\\');
    if (slash == std::wstring::npos) return false;
    UmdsProviderConnection provider(*this, ProviderConnectionUse::DirectoryUser, nullptr);
    if (provider.read({FXString::ToString(name.substr(0, slash)), 0}) != 0) return false;
    KzADuserInfo connection;
    if (!provider.connect(connection)) return false;
    const std::unique_ptr<UserInformation> found = connection.getUserInfo(name.substr(slash + 1));
    if (!found) return false;
    KzEntities::UserEntity& entity = userEntity(user);
    entity.setstring(UserE::name, FXString::ToString(name));
    entity.setstring(UserE::userGUID, withoutBraces(FXString::ToString(found->guid)));
    user.setstring(Info::fullName, FXString::ToString(found->fullName));
    user.setstring(Info::email, FXString::ToString(found->email));
    user.setstring(Info::description, FXString::ToString(found->description));
    setUserProvider(user, identityOf(provider.row()));
    return true;
}

bool EvAppUMDS::GetADUserEMailAddress(const std::string& name, App::UserInfo& user) {
    return GetADUserEMailAddress(FXString::ToWString(name), user);
}

bool EvAppUMDS::GetLocalUserEMailAddress(const std::string& login, std::string& email) {
    email.clear();
    UMUsers users(nullptr);
    if (!readUser(users, "login = N'%s' AND umDSproviderId = 0 AND enabled <> 0", login.c_str())) return false;
    email = users.getDataPtr()->email;
    return true;
}

bool EvAppUMDS::GetLocalUserEMailAddress(const std::wstring& login, std::string& email) {
    return GetLocalUserEMailAddress(FXString::ToString(login), email);
}

bool EvAppUMDS::GetLocalUserEMailAddress(const std::wstring& login, std::wstring& email) {
    email.clear();
    std::string narrow;
    if (!GetLocalUserEMailAddress(FXString::ToString(login), narrow)) return false;
    email = FXString::ToWString(narrow);
    return true;
}

bool EvAppUMDS::GetRegisteredUserEMailAddressById(int id, std::string& email) {
    email.clear();
    UMUsers users(nullptr);
    if (!readUser(users, "id = %d AND enabled <> 0", id)) return false;
    email = users.getDataPtr()->email;
    return true;
}

bool EvAppUMDS::GetRegisteredUserEMailAddressById(int id, std::wstring& email) {
    std::string narrow;
    if (!GetRegisteredUserEMailAddressById(id, narrow)) return false;
    email = FXString::ToWString(narrow);
    return true;
}

int EvAppUMDS::GetUserGroupIdByName(std::string name, bool includeLocalGroups, bool includeExternalGroups,
                                    bool* isExternal) {
    std::string where = "name = N'%s'";
    if (!includeLocalGroups) where += " AND umdsProviderId <> 0";
    if (!includeExternalGroups) where += " AND umdsProviderId = 0";
    UMGroups groups(nullptr);
    if (!readGroup(groups, where.c_str(), name.c_str())) return 0;
    if (isExternal) *isExternal = groups.getDataPtr()->umdsProviderId != 0;
    return groups.getDataPtr()->id;
}

int EvAppUMDS::GetUserGroupIdByName(std::wstring name, bool includeLocalGroups, bool includeExternalGroups,
                                    bool* isExternal) {
    return GetUserGroupIdByName(FXString::ToString(name), includeLocalGroups, includeExternalGroups, isExternal);
}

int EvAppUMDS::GetProviderIdByDomainName(std::string domainName) {
    UMDSProviders providers(nullptr);
    providers.setWhere("domainName = N'%s'", domainName.c_str());
    return found(getOneRow(&providers, false, -1, 0)) ? providers.getDataPtr()->id : 0;
}

int EvAppUMDS::GetProviderIdByDomainName(std::wstring domainName) {
    return GetProviderIdByDomainName(FXString::ToString(domainName));
}

int EvAppUMDS::GetProviderIdForExternalGroup(KzEntities::ExternalGroupEntity* group, int* serviceType) {
    UMDSProviders providers(nullptr);
    const long long providerId = group->getint64(Group::providerId);
    const std::string domainName = group->getstring(Group::providerDomainName);
    const long long groupId = group->getint64(Group::externalGroupId);
    const std::string groupName = group->getstring(Group::externalGroupName);
    long long byId = 0;
    if (providerId > 0) {
        byId = providerId;
    } else if (!domainName.empty()) {
        providers.setWhere("domainName = N'%s' AND serviceType > 0", domainName.c_str());
    } else if (groupId > 0) {
        UMGroups groups(nullptr);
        byId = providerOfGroup(groups, readGroup(groups, "id = %lld", groupId));
    } else if (!groupName.empty()) {
        UMGroups groups(nullptr);
        byId = providerOfGroup(groups, readGroup(groups, "name = N'%s'", groupName.c_str()));
    }
    if (byId != 0)
        providers.setWhere("id = %lld AND serviceType > 0", byId);
    else if (providerId > 0 || domainName.empty())
        return 0;
    if (!found(getOneRow(&providers, false, -1, 0))) return 0;
    if (serviceType) *serviceType = providers.getDataPtr()->serviceType;
    return providers.getDataPtr()->id;
}

bool EvAppUMDS::GetExternalUserByEMail(const std::string& email, App::UserInfo& user) {
    if (email.find('@') == std::string::npos) return false;
    user.setstring(Info::email, email);
    UMUsers users(nullptr);
    users.setWhere("(email = N'%s' OR login = N'%s') AND (flags & %d) <> 0", email.c_str(), email.c_str(),
                   kExternalUserFlag);
    const int rc = getOneRow(&users, false, -1, 0);
    KzEntities::UserEntity& entity = userEntity(user);
    if (found(rc)) {
        const UMUsers_t& row = *users.getDataPtr();
        entity.setstring(UserE::name, row.login);
        entity.setint64(UserE::id, row.id);
        if (row.umDSproviderId != 0)
            user.getObjectAccessor<KzEntities::ProviderEntity>(true, Info::provider)
                ->setint64(ProviderE::providerId, row.umDSproviderId);
        else
            clearProvider(user);
        return true;
    }
    if (rc != 100) return true;
    char account[EvSecurityMgr::kDirectoryAccountSize] = {};
    std::snprintf(account, sizeof account, "%s", email.c_str());
    if (EvSecurityMgr(0).getADUserInfoFromEmail(account) == 1) {
        GetADUserEMailAddress(std::string(account), user);
        userEntity(user).setstring(UserE::name, account);
    } else {
        entity.setstring(UserE::name, email);
        clearProvider(user);
    }
    return true;
}

bool EvAppUMDS::GetExternalUserByEMail(const std::wstring& email, App::UserInfo& user) {
    return GetExternalUserByEMail(FXString::ToString(email), user);
}

bool EvAppUMDS::VerifyUserGroupExistence(int id, bool* isExternal) {
    UMGroups groups(nullptr);
    if (!readGroup(groups, "id = %d", id)) return false;
    if (isExternal) *isExternal = groups.getDataPtr()->umdsProviderId != 0;
    return true;
}
