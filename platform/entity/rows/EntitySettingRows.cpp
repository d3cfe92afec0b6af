#include "platform/entity/rows/EntitySettingRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace EntitySettingRows {

using namespace RowQueries;

namespace {

// The name of the client or group a row of a list names.
constexpr const char* kTargetName =
    "CASE WHEN t.forClientId <> 0 THEN (SELECT name FROM APP_Client WHERE id = t.forClientId) "
    "ELSE (SELECT name FROM APP_ClientGroup WHERE id = t.forClientGroupId) END";

long long kindOf(const Owner& owner) { return owner.isClient ? Owner::kClientKind : Owner::kClientGroupKind; }

}  // namespace

long allOrNothing(DBtran* tran, std::string& error, const std::function<long()>& body) {
    if (long rc = execute(tran, "SAVEPOINT entity_settings", {}, &error)) return rc;
    const long rc = body();
    std::string ignored;
    if (rc != 0) execute(tran, "ROLLBACK TO entity_settings", {}, &ignored);
    execute(tran, "RELEASE entity_settings", {}, rc != 0 ? &ignored : &error);
    return rc;
}

long restrictions(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                std::string("SELECT t.forClientId, t.forClientGroupId, ") + kTargetName +
                    ", t.restrictionType FROM APP_Firewall t" + owner.flagged() + " ORDER BY t.id",
                {owner.id}, found, &error);
}

long removeRestrictions(const Owner& owner, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM APP_Firewall" + owner.flagged(), {owner.id}, &error);
}

long addRestriction(const Owner& owner, long long clientId, long long groupId, long long restrictionType, DBtran* tran,
                    std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO APP_Firewall (") + owner.column() +
                       ", forClientId, forClientGroupId, restrictionType, flag) VALUES (?1, ?2, ?3, ?4, 0)",
                   {owner.id, clientId, groupId, restrictionType}, &error);
}

long options(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT isDMZ, tunnelconnectionPort, keepAliveSeconds, tunnelInitSeconds, foreceSSL, lockDown, "
                "bindOpenPortsOnly, isRoamingClient, extendedProperties FROM App_FirewallOptions" +
                    owner.flagged() + " ORDER BY id LIMIT 1",
                {owner.id}, found, &error);
}

long removeOptions(const Owner& owner, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM App_FirewallOptions" + owner.flagged(), {owner.id}, &error);
}

long addOptions(const Owner& owner, const FirewallOptions& options, DBtran* tran, std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO App_FirewallOptions (") + owner.column() +
                       ", isDMZ, tunnelconnectionPort, keepAliveSeconds, tunnelInitSeconds, foreceSSL, lockDown, "
                       "bindOpenPortsOnly, isRoamingClient, extendedProperties, flag) VALUES (?1, ?2, ?3, ?4, ?5, "
                       "?6, ?7, ?8, ?9, ?10, 0)",
                   {owner.id, options.isDMZ, options.tunnelConnectionPort, options.keepAliveSeconds,
                    options.tunnelInitSeconds, options.forceSSL, options.lockDown, options.bindOpenPortsOnly,
                    options.isRoamingClient, options.extendedProperties},
                   &error);
}

long extendedProperties(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(
        tran,
        "SELECT id, ifnull(extendedProperties, '') FROM App_FirewallOptions" + owner.flagged() + " ORDER BY id LIMIT 1",
        {owner.id}, found, &error);
}

long setExtendedProperties(long long optionsId, const std::string& text, DBtran* tran, std::string& error) {
    return execute(tran, "UPDATE App_FirewallOptions SET extendedProperties = ?2 WHERE id = ?1", {optionsId, text},
                   &error);
}

long addExtendedProperties(const Owner& owner, const std::string& text, DBtran* tran, std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO App_FirewallOptions (") + owner.column() +
                       ", extendedProperties, flag) VALUES (?1, ?2, 0)",
                   {owner.id, text}, &error);
}

long throttleDestinations(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                std::string("SELECT t.forClientId, t.forClientGroupId, ") + kTargetName +
                    " FROM APP_NetworkThrottle t" + owner.where() + " ORDER BY t.id",
                {owner.id}, found, &error);
}

long removeThrottleDestinations(const Owner& owner, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM APP_NetworkThrottle" + owner.where(), {owner.id}, &error);
}

long addThrottleDestination(const Owner& owner, long long clientId, long long groupId, DBtran* tran,
                            std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO APP_NetworkThrottle (") + owner.column() +
                       ", forClientId, forClientGroupId) VALUES (?1, ?2, ?3)",
                   {owner.id, clientId, groupId}, &error);
}

long throttleSchedule(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(
        tran, "SELECT NetworkThrottleOptions FROM APP_NetworkThrottleOptions" + owner.where() + " ORDER BY id LIMIT 1",
        {owner.id}, found, &error);
}

long removeThrottleSchedules(const Owner& owner, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM APP_NetworkThrottleOptions" + owner.where(), {owner.id}, &error);
}

long addThrottleSchedule(const Owner& owner, const std::string& text, DBtran* tran, std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO APP_NetworkThrottleOptions (") + owner.column() +
                       ", NetworkThrottleOptions) VALUES (?1, ?2)",
                   {owner.id, text}, &error);
}

long throttleSwitch(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                owner.isClient ? "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = "
                                 "'Network Throttle Enabled' AND modified = 0 ORDER BY id DESC LIMIT 1"
                               : "SELECT attrVal FROM APP_ClientGroupProp WHERE componentNameId = ?1 AND attrName = "
                                 "'Network Throttle Enabled' AND modified = 0 ORDER BY id DESC LIMIT 1",
                {owner.id}, found, &error);
}

long proxySettings(const Owner& owner, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT settings FROM APP_HTTPProxySettings WHERE entityType = ?1 AND entityId = ?2",
                {kindOf(owner), owner.id}, found, &error);
}

long setProxySettings(const Owner& owner, const std::string& text, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_HTTPProxySettings (entityType, entityId, settings) VALUES (?1, ?2, ?3) ON "
                   "CONFLICT (entityType, entityId) DO UPDATE SET settings = excluded.settings",
                   {kindOf(owner), owner.id, text}, &error);
}

long setActivity(const Owner& owner, long long activityType, int enabled, DBtran* tran, std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO APP_ActivityControl (") + owner.column() +
                       ", activityType, enabled, reEnableTime, modified) VALUES (?1, ?2, ?3, 0, strftime('%s','now')) "
                       "ON CONFLICT (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId, "
                       "activityType) DO UPDATE SET enabled = excluded.enabled, reEnableTime = 0, "
                       "modified = excluded.modified",
                   {owner.id, activityType, enabled}, &error);
}

long removeRole(const Owner& owner, long long userId, long long groupId, long long roleId, DBtran* tran,
                std::string& error) {
    return execute(tran,
                   std::string("DELETE FROM UMRoleAssociations WHERE ") + owner.column() +
                       " = ?1 AND userId = ?2 AND groupId = ?3 AND roleId = ?4",
                   {owner.id, userId, groupId, roleId}, &error);
}

long addRole(const Owner& owner, long long userId, long long groupId, long long roleId, DBtran* tran,
             std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO UMRoleAssociations (userId, groupId, roleId, ") + owner.column() +
                       ") VALUES (?2, ?3, ?4, ?1)",
                   {owner.id, userId, groupId, roleId}, &error);
}

}  // namespace EntitySettingRows
