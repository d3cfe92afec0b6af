// The writes of an entity's network settings and activity control, the
// stores that EntityNetworkSettings.cpp and the activity-control readers
// read: a client (entity type 3) or client group (28).

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/NetworkSettingOwner.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/security/EvSecurityMgr.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr long long kClientKind = 3, kClientGroupKind = 28;
constexpr int kNotAnOwner = 0x80001;

using Owner = NetworkSettingOwner;

bool ownerOf(const KzEntities::GenericEntity& entity, Owner& owner) { return Owner::of(entity, owner); }

// The client or group that a destination names; false for another kind.
bool destinationOf(const KzEntities::GenericEntity& entity, long long& clientId, long long& groupId) {
    Owner target{};
    if (!ownerOf(entity, target)) return false;
    clientId = target.isClient ? target.id : 0;
    groupId = target.isClient ? 0 : target.id;
    return true;
}

// Runs `statements` in one savepoint of the caller's transaction; 0 or the failing status with `error`.
template <class Body>
long allOrNothing(DBtran* tran, std::string& error, Body body) {
    if (long rc = dbExecute(tran, "SAVEPOINT entity_settings", {}, &error)) return rc;
    const long rc = body();
    std::string ignored;
    if (rc != 0) dbExecute(tran, "ROLLBACK TO entity_settings", {}, &ignored);
    dbExecute(tran, "RELEASE entity_settings", {}, rc != 0 ? &ignored : &error);
    return rc;
}

}  // namespace

int EntityProperties::setFirewall(const KzEntities::GenericEntity& entity, App::FireWallConfiguration& configuration,
                                  bool, bool) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    const std::string column = owner.column();
    const std::string mine = owner.flagged();
    std::vector<App::RestrictionTo> restrictions;
    if (const auto* list =
            configuration.getlistobject<App::RestrictionTo>(App::FireWallConfigurationFields::restrictions, false))
        restrictions = *list;
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        if (long status = dbExecute(m_tran, "DELETE FROM APP_Firewall" + mine, {owner.id}, &error)) return status;
        for (App::RestrictionTo& restriction : restrictions) {
            long long clientId = 0, groupId = 0;
            auto* target =
                restriction.getObjectAccessor<KzEntities::GenericEntity>(true, App::RestrictionToFields::entity);
            if (!destinationOf(*target, clientId, groupId)) {
                error = "a firewall restriction names neither a client nor a client group";
                return kNotAnOwner;
            }
            if (long status = dbExecute(
                    m_tran,
                    "INSERT INTO APP_Firewall (" + column +
                        ", forClientId, forClientGroupId, restrictionType, flag) VALUES (?1, ?2, "
                        "?3, ?4, 0)",
                    {owner.id, clientId, groupId, restriction.getint64(App::RestrictionToFields::restrictionType)},
                    &error))
                return status;
        }
        auto* options =
            configuration.getObjectAccessor<App::FireWallOptions>(false, App::FireWallConfigurationFields::options);
        if (!options) return 0;
        namespace Options = App::FireWallOptionsFields;
        if (long status = dbExecute(m_tran, "DELETE FROM App_FirewallOptions" + mine, {owner.id}, &error))
            return status;
        return dbExecute(
            m_tran,
            "INSERT INTO App_FirewallOptions (" + column +
                ", isDMZ, tunnelconnectionPort, keepAliveSeconds, tunnelInitSeconds, foreceSSL, lockDown, "
                "bindOpenPortsOnly, isRoamingClient, extendedProperties, flag) VALUES (?1, ?2, ?3, ?4, ?5, "
                "?6, ?7, ?8, ?9, ?10, 0)",
            {owner.id, options->getint64(Options::isDMZ), options->getint64(Options::tunnelConnectionPort),
             options->getint64(Options::keepAliveSeconds), options->getint64(Options::tunnelInitSeconds),
             options->getint64(Options::forceSSL), options->getint64(Options::lockDown),
             options->getint64(Options::bindOpenPortsOnly), options->getint64(Options::isRoamingClient),
             options->isSet(Options::extendedProperties) ? DbValue(options->getstring(Options::extendedProperties))
                                                         : DbValue()},
            &error);
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}

int EntityProperties::setVpnSettings(const KzEntities::GenericEntity& entity, App::ClientGroupVpnSettings& settings,
                                     bool) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    const std::string where =
        std::string(" WHERE ") + owner.column() + " = ?1" + (owner.isClient ? "" : " AND flag <> 4");
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        std::vector<DbRow> rows;
        if (long status = dbQuery(
                m_tran,
                "SELECT id, ifnull(extendedProperties, '') FROM App_FirewallOptions" + where + " ORDER BY id LIMIT 1",
                {owner.id}, &rows, &error))
            return status;
        App::FirewallExtendedProperties extended;
        if (!rows.empty() && !rows[0][1].asText().empty() && extended.unserialize(rows[0][1].asText()) != 0) {
            error = "the stored firewall extended properties do not decode";
            return kEntityBadValue;
        }
        extended.setint64(App::FirewallExtendedPropertiesFields::isVpnRouter,
                          settings.getint64(App::ClientGroupVpnSettingsFields::isVpnRouter) != 0 ? 1 : 0);
        std::string text;
        extended.serialize(text, true);
        if (!rows.empty())
            return dbExecute(m_tran, "UPDATE App_FirewallOptions SET extendedProperties = ?2 WHERE id = ?1",
                             {rows[0][0].asInt64(), text}, &error);
        return dbExecute(m_tran,
                         std::string("INSERT INTO App_FirewallOptions (") + owner.column() +
                             ", extendedProperties, flag) VALUES (?1, ?2, 0)",
                         {owner.id, text}, &error);
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}

int EntityProperties::setNetworkThrottle(const KzEntities::GenericEntity& entity, App::NetworkThrottle& throttle) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    const std::string column = owner.column();
    std::vector<KzEntities::GenericEntity> destinations;
    if (const auto* list =
            throttle.getlistobject<KzEntities::GenericEntity>(App::NetworkThrottleFields::destinations, false))
        destinations = *list;
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        if (long status =
                dbExecute(m_tran, "DELETE FROM APP_NetworkThrottle WHERE " + column + " = ?1", {owner.id}, &error))
            return status;
        for (const KzEntities::GenericEntity& destination : destinations) {
            long long clientId = 0, groupId = 0;
            if (!destinationOf(destination, clientId, groupId)) {
                error = "a throttling destination names neither a client nor a client group";
                return kNotAnOwner;
            }
            if (long status = dbExecute(m_tran,
                                        "INSERT INTO APP_NetworkThrottle (" + column +
                                            ", forClientId, forClientGroupId) VALUES (?1, ?2, ?3)",
                                        {owner.id, clientId, groupId}, &error))
                return status;
        }
        if (long status = dbExecute(m_tran, "DELETE FROM APP_NetworkThrottleOptions WHERE " + column + " = ?1",
                                    {owner.id}, &error))
            return status;
        if (auto* schedule = throttle.getObjectAccessor<EVGui::ThrottleScheduleOptionList>(
                false, App::NetworkThrottleFields::schedule)) {
            std::string text;
            schedule->serialize(text, true);
            if (long status = dbExecute(
                    m_tran,
                    "INSERT INTO APP_NetworkThrottleOptions (" + column + ", NetworkThrottleOptions) VALUES (?1, ?2)",
                    {owner.id, text}, &error))
                return status;
        }
        if (!throttle.isSet(App::NetworkThrottleFields::enabled)) return 0;
        const bool enabled = throttle.getint64(App::NetworkThrottleFields::enabled) != 0;
        if (owner.isClient) {
            const int status =
                ClientProperties(static_cast<unsigned long>(owner.id)).setNetworkThrottleEnabled(enabled, m_tran);
            if (status != 0) error = "the throttling switch of the client cannot be written";
            return status;
        }
        KZClientGroup group(static_cast<unsigned long>(owner.id));
        enabled ? group.enableNetworkThrottle(m_tran) : group.disableNetworkThrottle(m_tran);
        const int status = group.update(m_tran);
        if (status != 0) error = group.getErrorString();
        return status;
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}

int EntityProperties::setHTTPProxySettings(const KzEntities::GenericEntity& entity, App::HTTPProxySettings& settings) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    std::string text, error;
    settings.serialize(text, true);
    if (long rc = dbExecute(m_tran,
                            "INSERT INTO APP_HTTPProxySettings (entityType, entityId, settings) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (entityType, entityId) DO UPDATE SET settings = excluded.settings",
                            {owner.isClient ? kClientKind : kClientGroupKind, owner.id, text}, &error))
        return failWith(static_cast<int>(rc), error);
    return 0;
}

int EntityProperties::setActivityControl(const KzEntities::GenericEntity& entity, App::EntityActivityControl& control) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    // The options at 2/2: activity type 1/1, enabled 2/2.
    std::vector<FkMessageBase> options;
    if (const auto* list = control.getlistobject(2, 2, 0, 0, false)) options = *list;
    const std::string column = owner.column();
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        for (const FkMessageBase& option : options)
            if (long status = dbExecute(
                    m_tran,
                    "INSERT INTO APP_ActivityControl (" + column +
                        ", activityType, enabled, reEnableTime, modified) VALUES (?1, ?2, ?3, 0, strftime('%s','now')) "
                        "ON CONFLICT (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId, "
                        "activityType) DO UPDATE SET enabled = excluded.enabled, reEnableTime = 0, "
                        "modified = excluded.modified",
                    {owner.id, option.getint64(1, 1), option.getint64(2, 2) != 0 ? 1 : 0}, &error))
                return status;
        return 0;
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}

namespace {

using RoleAssociation = std::tuple<long long, long long, long long>;

std::set<RoleAssociation> rolesOf(App::EntitySecurity& security) {
    std::set<RoleAssociation> roles;
    namespace Role = App::EntityRoleAssociationFields;
    if (const auto* list = security.getlistobject<App::EntityRoleAssociation>(App::EntitySecurityFields::roles, false))
        for (const App::EntityRoleAssociation& role : *list)
            roles.emplace(role.getint64(Role::userId), role.getint64(Role::userGroupId), role.getint64(Role::roleId));
    return roles;
}

}  // namespace

int EntityProperties::setSecurity(const KzEntities::GenericEntity& entity, App::EntitySecurity& stored,
                                  App::EntitySecurity& requested, bool) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    const std::set<RoleAssociation> before = rolesOf(stored), after = rolesOf(requested);
    std::vector<RoleAssociation> added, removed;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(removed));
    if (added.empty() && removed.empty()) return 0;
    EvSecurityMgr security(0);
    const int allowed = owner.isClient ? security.canManageClient(m_userId, 0, owner.id)
                                       : security.canAdministerClientGroup(m_userId, 0, owner.id);
    if (allowed != 1) return failWith(Msg::GUIMSG_SECURITYERR, security.getResponseString());
    const std::string column = owner.column();
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        for (const auto& [user, group, role] : removed)
            if (long status = dbExecute(m_tran,
                                        "DELETE FROM UMRoleAssociations WHERE " + column +
                                            " = ?1 AND userId = ?2 AND groupId = ?3 AND roleId = ?4",
                                        {owner.id, user, group, role}, &error))
                return status;
        for (const auto& [user, group, role] : added)
            if (long status = dbExecute(
                    m_tran,
                    "INSERT INTO UMRoleAssociations (userId, groupId, roleId, " + column + ") VALUES (?2, ?3, ?4, ?1)",
                    {owner.id, user, group, role}, &error))
                return status;
        return 0;
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}
