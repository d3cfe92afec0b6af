// The writes of an entity's network settings and activity control, the
// stores that EntityNetworkSettings.cpp and the activity-control readers
// read: a client (entity type 3) or client group (28).

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/NetworkSettingOwner.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/EntitySettingRows.h"
#include "platform/security/EvSecurityMgr.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kNotAnOwner = 0x80001;

namespace Rows = EntitySettingRows;
using Owner = NetworkSettingOwner;
using Rows::allOrNothing;

bool ownerOf(const KzEntities::GenericEntity& entity, Owner& owner) { return Owner::of(entity, owner); }

// The client or group that a destination names; false for another kind.
bool destinationOf(const KzEntities::GenericEntity& entity, long long& clientId, long long& groupId) {
    Owner target{};
    if (!ownerOf(entity, target)) return false;
    clientId = target.isClient ? target.id : 0;
    groupId = target.isClient ? 0 : target.id;
    return true;
}

}  // namespace

int EntityProperties::setFirewall(const KzEntities::GenericEntity& entity, App::FireWallConfiguration& configuration,
                                  bool, bool) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    std::vector<App::RestrictionTo> restrictions;
    if (const auto* list =
            configuration.getlistobject<App::RestrictionTo>(App::FireWallConfigurationFields::restrictions, false))
        restrictions = *list;
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        if (long status = Rows::removeRestrictions(owner, m_tran, error)) return status;
        for (App::RestrictionTo& restriction : restrictions) {
            long long clientId = 0, groupId = 0;
            auto* target =
                restriction.getObjectAccessor<KzEntities::GenericEntity>(true, App::RestrictionToFields::entity);
            if (!destinationOf(*target, clientId, groupId)) {
                error = "a firewall restriction names neither a client nor a client group";
                return kNotAnOwner;
            }
            if (long status = Rows::addRestriction(owner, clientId, groupId,
                                                   restriction.getint64(App::RestrictionToFields::restrictionType),
                                                   m_tran, error))
                return status;
        }
        auto* options =
            configuration.getObjectAccessor<App::FireWallOptions>(false, App::FireWallConfigurationFields::options);
        if (!options) return 0;
        namespace Options = App::FireWallOptionsFields;
        if (long status = Rows::removeOptions(owner, m_tran, error)) return status;
        const Rows::FirewallOptions stored = {options->getint64(Options::isDMZ),
                                              options->getint64(Options::tunnelConnectionPort),
                                              options->getint64(Options::keepAliveSeconds),
                                              options->getint64(Options::tunnelInitSeconds),
                                              options->getint64(Options::forceSSL),
                                              options->getint64(Options::lockDown),
                                              options->getint64(Options::bindOpenPortsOnly),
                                              options->getint64(Options::isRoamingClient),
                                              options->isSet(Options::extendedProperties)
                                                  ? DbValue(options->getstring(Options::extendedProperties))
                                                  : DbValue()};
        return Rows::addOptions(owner, stored, m_tran, error);
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}

int EntityProperties::setVpnSettings(const KzEntities::GenericEntity& entity, App::ClientGroupVpnSettings& settings,
                                     bool) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        std::vector<DbRow> rows;
        if (long status = Rows::extendedProperties(owner, rows, m_tran, error)) return status;
        App::FirewallExtendedProperties extended;
        if (!rows.empty() && !rows[0][1].asText().empty() && extended.unserialize(rows[0][1].asText()) != 0) {
            error = "the stored firewall extended properties do not decode";
            return kEntityBadValue;
        }
        extended.setint64(App::FirewallExtendedPropertiesFields::isVpnRouter,
                          settings.getint64(App::ClientGroupVpnSettingsFields::isVpnRouter) != 0 ? 1 : 0);
        std::string text;
        extended.serialize(text, true);
        if (!rows.empty()) return Rows::setExtendedProperties(rows[0][0].asInt64(), text, m_tran, error);
        return Rows::addExtendedProperties(owner, text, m_tran, error);
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}

int EntityProperties::setNetworkThrottle(const KzEntities::GenericEntity& entity, App::NetworkThrottle& throttle) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    std::vector<KzEntities::GenericEntity> destinations;
    if (const auto* list =
            throttle.getlistobject<KzEntities::GenericEntity>(App::NetworkThrottleFields::destinations, false))
        destinations = *list;
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        if (long status = Rows::removeThrottleDestinations(owner, m_tran, error)) return status;
        for (const KzEntities::GenericEntity& destination : destinations) {
            long long clientId = 0, groupId = 0;
            if (!destinationOf(destination, clientId, groupId)) {
                error = "a throttling destination names neither a client nor a client group";
                return kNotAnOwner;
            }
            if (long status = Rows::addThrottleDestination(owner, clientId, groupId, m_tran, error)) return status;
        }
        if (long status = Rows::removeThrottleSchedules(owner, m_tran, error)) return status;
        if (auto* schedule = throttle.getObjectAccessor<EVGui::ThrottleScheduleOptionList>(
                false, App::NetworkThrottleFields::schedule)) {
            std::string text;
            schedule->serialize(text, true);
            if (long status = Rows::addThrottleSchedule(owner, text, m_tran, error)) return status;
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
    if (long rc = Rows::setProxySettings(owner, text, m_tran, error)) return failWith(static_cast<int>(rc), error);
    return 0;
}

int EntityProperties::setActivityControl(const KzEntities::GenericEntity& entity, App::EntityActivityControl& control) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    // The options at 2/2: activity type 1/1, enabled 2/2.
    std::vector<FkMessageBase> options;
    if (const auto* list = control.getlistobject(2, 2, 0, 0, false)) options = *list;
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        for (const FkMessageBase& option : options)
            if (long status =
                    Rows::setActivity(owner, option.getint64(1, 1), option.getint64(2, 2) != 0 ? 1 : 0, m_tran, error))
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
    std::string error;
    const long rc = allOrNothing(m_tran, error, [&]() -> long {
        for (const auto& [user, group, role] : removed)
            if (long status = Rows::removeRole(owner, user, group, role, m_tran, error)) return status;
        for (const auto& [user, group, role] : added)
            if (long status = Rows::addRole(owner, user, group, role, m_tran, error)) return status;
        return 0;
    });
    return rc != 0 ? failWith(static_cast<int>(rc), error) : 0;
}
