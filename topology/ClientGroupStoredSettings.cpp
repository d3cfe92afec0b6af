// The stored settings of a client group in its record: the component
// properties of the property classes and steps, the SQL Server account (the
// password in its stored form), the job throttling, the role associations,
// the region, the DLP properties and the registry keys.

#include "topology/ClientGroupStoredSettings.h"

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/rows/ComponentPropertyRows.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

namespace Info = App::ClientGroupInfoFields;
namespace Property = ClientGroupSettingProperty;
constexpr int kStoredPassword = 5;
constexpr const char* kLiteClientNameKey = "sAPPMGRCLIENTNAME";
constexpr const char* kLiteHostNameKey = "sAPPMGRHOSTNAME";

// A number field and the component property that holds it.
struct NumberSetting {
    unsigned long property;
    FkField field;
};

const NumberSetting kNumbers[] = {
    {Property::kSlaPeriod, Info::slaInterval},
    {Property::kSlaCopyRedundancy, Info::slaCopyRedundancy},
    {Property::kSlaCopyFallenBehindDays, Info::slaCopyFallenBehindDays},
    {Property::kSlaRpoMinutes, Info::slaRpoMinutes},
    {Property::kSlaRtoMinutes, Info::slaRtoMinutes},
    {Property::kSlaExclude, Info::excludeFromSla},
    {Property::kSlaReEnableInterval, Info::slaReEnableInterval},
    {Property::kClientSideCaching, Info::clientSideCaching},
    {Property::kForcedDownload, Info::forcedClientSideDownload},
    {Property::kShowDlp, Info::showDlp},
    {Property::kJobsPastOperationWindow, Info::allowJobsPastOperationWindow},
    {Property::kUseClientGroupFilters, Info::useClientGroupFilters},
    {Property::kJobPriority, Info::jobPriority},
    {Property::kJobStartTime, Info::jobStartTime},
};

struct Live {
    long long number = 0;
    long long longValue = 0;
    std::string text;
};

using LiveProperties = std::map<unsigned long, Live>;

// The group's current component properties (type, number, 64-bit number, text) by type.
LiveProperties liveOf(const std::vector<DbRow>& properties) {
    LiveProperties live;
    for (const DbRow& row : properties)
        live[static_cast<unsigned long>(row[0].asInt64())] = {row[1].asInt64(), row[2].asInt64(), row[3].asText()};
    return live;
}

template <class Message>
Message& child(App::ClientGroupInfo& info, const FkField& field) {
    return *info.getObjectAccessor<Message>(true, field);
}

void addAuthentication(App::ClientGroupInfo& info, const LiveProperties& live) {
    namespace Auth = App::ClientGroupSqlAuthenticationFields;
    const auto has = [&](unsigned long property) { return live.count(property) != 0; };
    if (!has(Property::kSqlOverrideGlobalAuth) && !has(Property::kSqlUseWindowsAuth) && !has(Property::kSqlUserName) &&
        !has(Property::kSqlUserPassword))
        return;
    auto& block = child<App::ClientGroupSqlAuthentication>(info, Info::sqlServerAuthentication);
    if (has(Property::kSqlOverrideGlobalAuth))
        block.setint64(Auth::overrideGlobalAuth, live.at(Property::kSqlOverrideGlobalAuth).number);
    if (has(Property::kSqlUseWindowsAuth))
        block.setint64(Auth::useWindowsAuth, live.at(Property::kSqlUseWindowsAuth).number);
    if (has(Property::kSqlUserName) || has(Property::kSqlUserPassword)) {
        auto* account = block.getObjectAccessor<Common::UserPassword>(true, Auth::account);
        if (has(Property::kSqlUserName))
            account->setstring(Common::UserPasswordFields::userName, live.at(Property::kSqlUserName).text);
        if (has(Property::kSqlUserPassword))
            account->setpstringobject(Common::UserPasswordFields::password,
                                      FkProtectedText{live.at(Property::kSqlUserPassword).text, kStoredPassword});
    }
}

void addJobThrottle(App::ClientGroupInfo& info, const LiveProperties& live) {
    namespace Throttle = App::ClientGroupJobThrottleFields;
    const std::pair<unsigned long, FkField> settings[] = {
        {Property::kLimitRunningJobs, Throttle::limitRunningJobs},
        {Property::kExcludeImmediateJobs, Throttle::excludeImmediateJobs},
        {Property::kJobThrottleDataThreshold, Throttle::dataJobThreshold},
        {Property::kJobThrottleLogThreshold, Throttle::logJobThreshold},
    };
    for (const auto& [property, field] : settings)
        if (const auto found = live.find(property); found != live.end())
            child<App::ClientGroupJobThrottle>(info, Info::jobThrottle).setint64(field, found->second.number);
}

void addComponentSettings(App::ClientGroupInfo& info, const LiveProperties& live) {
    for (const NumberSetting& setting : kNumbers)
        if (const auto found = live.find(setting.property); found != live.end())
            info.setint64(setting.field, found->second.number);
    if (const auto quota = live.find(Property::kQuotaLimit); quota != live.end())
        info.setint64(Info::quotaLimit, quota->second.longValue);
    if (const auto reason = live.find(Property::kSlaExcludeReason); reason != live.end())
        info.setstring(Info::slaExcludeReason, reason->second.text);
    if (const auto sso = live.find(Property::kSsoLoginUrl); sso != live.end()) {
        info.setstring(Info::ssoLoginUrl, sso->second.text);
        info.setint64(Info::ssoLoginFlag, sso->second.number);
    }
    if (const auto server = live.find(Property::kWebSearchServer); server != live.end())
        child<KzEntities::ClientEntity>(info, Info::webSearchServer)
            .setint64(KzEntities::ClientEntityFields::clientId, server->second.number);
    if (const auto policy = live.find(Property::kRegionStoragePolicy); policy != live.end()) {
        KzEntities::StoragePolicyEntity entity;
        entity.setint64(KzEntities::StoragePolicyEntityFields::storagePolicyId, policy->second.number);
        info.setlistobject(Info::storagePolicies, std::vector<KzEntities::StoragePolicyEntity>{entity});
    }
    addAuthentication(info, live);
    addJobThrottle(info, live);
}

void addRoles(App::ClientGroupInfo& info, const std::vector<DbRow>& rows) {
    if (rows.empty()) return;
    std::vector<App::EntityRoleAssociation> roles;
    for (const DbRow& row : rows) {
        App::EntityRoleAssociation role;
        role.setint64(App::EntityRoleAssociationFields::userId, row[0].asInt64());
        role.setint64(App::EntityRoleAssociationFields::userGroupId, row[1].asInt64());
        role.setint64(App::EntityRoleAssociationFields::roleId, row[2].asInt64());
        roles.push_back(role);
    }
    child<App::EntitySecurity>(info, Info::securityDifference).setlistobject(App::EntitySecurityFields::roles, roles);
}

// The named properties: DLP (a list is its items, each followed by ";")
// and the global filters.
void addNamedProperties(App::ClientGroupInfo& info, const std::vector<DbRow>& rows) {
    namespace Dlp = App::ClientGroupDlpSettingsFields;
    namespace Rm = App::ClientGroupDlpRmSettingsFields;
    const std::map<std::string, std::pair<FkField, bool>> main = {
        {"enableDLP", {Dlp::enableDLP, false}},
        {"dlpEnableClientKeys", {Dlp::dlpEnableClientKeys, false}},
        {"dlpStolen", {Dlp::dlpStolen, false}},
        {"dlpContents", {Dlp::dlpContents, true}},
        {"dlpFilters", {Dlp::dlpFilters, true}},
        {"dlpScanIntervalMins", {Dlp::dlpScanIntervalMins, false}},
        {"dlpMinFileAgeMins", {Dlp::dlpMinFileAgeMins, false}},
        {"dlpEnableAutomaticDecryption", {Dlp::dlpEnableAutomaticDecryption, false}},
        {"dlpUnlockMethod", {Dlp::dlpUnlockMethod, false}},
    };
    const std::map<std::string, std::pair<FkField, bool>> rm = {
        {"enableRmDLP", {Rm::enableRmDLP, false}},  {"dlpRmOfflineDays", {Rm::dlpRmOfflineDays, false}},
        {"dlpRmNow", {Rm::dlpRmNow, false}},        {"dlpRmContents", {Rm::dlpRmContents, true}},
        {"dlpRmFilters", {Rm::dlpRmFilters, true}},
    };
    const auto put = [](FkMessageBase& block, const std::pair<FkField, bool>& target, const std::string& value) {
        const FkField& field = target.first;
        if (!target.second) {
            block.setint64(field, std::strtoll(value.c_str(), nullptr, 10));
            return;
        }
        std::vector<std::string> items;
        for (std::size_t start = 0, end; (end = value.find(';', start)) != std::string::npos; start = end + 1)
            items.push_back(value.substr(start, end - start));
        block.setliststring(items, field.pos, field.num);
    };
    for (const DbRow& row : rows) {
        const std::string name = row[0].asText();
        if (const auto found = main.find(name); found != main.end())
            put(child<App::ClientGroupDlpSettings>(info, Info::dlpSettings), found->second, row[1].asText());
        else if (const auto inRm = rm.find(name); inRm != rm.end())
            put(*child<App::ClientGroupDlpSettings>(info, Info::dlpSettings)
                     .getObjectAccessor<App::ClientGroupDlpRmSettings>(true, Dlp::rm),
                inRm->second, row[1].asText());
        else if (name == "Global Filters" && !row[1].asText().empty())
            child<App::Record2368>(info, Info::globalFilters).unserialize(row[1].asText());
    }
}

void addRegistryKeys(App::ClientGroupInfo& info, unsigned long groupId, DBtran* tran) {
    KzEntities::GenericEntity entity;
    entity.setint64(KzEntities::GenericEntityFields::entityType, 28);
    entity.setint64(KzEntities::GenericEntityFields::clientGroupId, static_cast<int64_t>(groupId));
    EVGui::RegistryTaskResp stored;
    if (KzRegistryManagerSvr(tran).getRegistryKeysFromDB(entity, stored) != 0) return;
    const auto* keys = stored.getlistobject<EVGui::RegistryKeyInfo>(EVGui::RegistryTaskRespFields::registryKeys, false);
    if (!keys || keys->empty()) return;
    std::vector<App::RegistryKeyInfo> converted;
    KzRegistryManagerSvr::EvGuiToApp(*keys, converted);
    info.setlistobject(Info::registryKeys, converted);
    // The AppMgrServiceLite node is what its two keys name.
    std::string name, host;
    for (const App::RegistryKeyInfo& key : converted) {
        const std::string keyName = key.getstring(App::RegistryKeyInfoFields::keyName);
        if (keyName == kLiteClientNameKey) name = key.getstring(App::RegistryKeyInfoFields::value);
        if (keyName == kLiteHostNameKey) host = key.getstring(App::RegistryKeyInfoFields::value);
    }
    if (name.empty() && host.empty()) return;
    auto& node = child<KzEntities::ClientEntity>(info, Info::appMgrServiceLiteNode);
    node.setint64(KzEntities::ClientEntityFields::clientId,
                  static_cast<int64_t>(EntityStore::clientIdByName(name, false)));
    node.setstring(KzEntities::ClientEntityFields::clientName, name);
    node.setstring(KzEntities::ClientEntityFields::hostName, host);
}

}  // namespace

int addStoredClientGroupSettings(App::ClientGroupInfo& info, unsigned long groupId, DBtran* tran) {
    KZClientGroup::StoredSettings stored;
    if (int rc = KZClientGroup(groupId).readStoredSettings(stored, tran)) return rc;
    const std::vector<DbRow>& region = stored.region;
    addComponentSettings(info, liveOf(stored.properties));
    addRoles(info, stored.roles);
    if (!region.empty())
        child<KzEntities::RegionEntity>(info, Info::region)
            .setint64(KzEntities::RegionEntityFields::regionId,
                      std::strtoll(region[0][0].asText().c_str(), nullptr, 10));
    addNamedProperties(info, stored.namedProperties);
    addRegistryKeys(info, groupId, tran);
    return 0;
}

int addStoredSqlServerSettings(App::ClientGroupInfo& info, unsigned long groupId, DBtran* tran) {
    std::vector<DbRow> properties;
    std::string error;
    if (long rc = ComponentPropertyRows::groupProperties(tran, groupId, properties, error)) return static_cast<int>(rc);
    addAuthentication(info, liveOf(properties));
    return 0;
}
