// The network settings that the entity property service reads for a client
// or client group: firewall, throttling and HTTP proxy, from the rows the
// firewall and throttle requests write (docs/DESIGN.md: firewall lists and
// throttling) and the proxy store APP_HTTPProxySettings.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/NetworkSettingOwner.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/EntitySettingRows.h"

#include <vector>

namespace {

namespace Entity = KzEntities::GenericEntityFields;
constexpr long long kClientKind = 3, kClientGroupKind = 28;
constexpr int kNotAnOwner = 0x80001;

using Owner = NetworkSettingOwner;

bool ownerOf(const KzEntities::GenericEntity& entity, Owner& owner) { return Owner::of(entity, owner); }

// The other side of a row: a client when its client id is set, else a group, with its name.
KzEntities::GenericEntity target(const DbValue& clientId, const DbValue& groupId, const DbValue& name) {
    KzEntities::GenericEntity entity;
    const bool isClient = clientId.asInt64() != 0;
    entity.setint64(Entity::entityType, isClient ? kClientKind : kClientGroupKind);
    entity.setint64(isClient ? Entity::clientId : Entity::clientGroupId,
                    isClient ? clientId.asInt64() : groupId.asInt64());
    entity.setstring(isClient ? Entity::clientName : Entity::clientGroupName, name.asText());
    return entity;
}

}  // namespace

int EntityProperties::getFirewall(const KzEntities::GenericEntity& entity, App::FireWallConfiguration& configuration) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    std::vector<DbRow> restrictions, options;
    std::string error;
    long rc = EntitySettingRows::restrictions(owner, restrictions, m_tran, error);
    if (rc == 0) rc = EntitySettingRows::options(owner, options, m_tran, error);
    if (rc != 0) return failWith(static_cast<int>(rc), error);
    std::vector<App::RestrictionTo> list;
    for (const DbRow& row : restrictions) {
        App::RestrictionTo restriction;
        restriction.setObjectAccessor(App::RestrictionToFields::entity, target(row[0], row[1], row[2]));
        restriction.setint64(App::RestrictionToFields::restrictionType, row[3].asInt64());
        list.push_back(restriction);
    }
    configuration.setlistobject(App::FireWallConfigurationFields::restrictions, list);
    if (!options.empty()) {
        namespace Options = App::FireWallOptionsFields;
        const DbRow& row = options[0];
        App::FireWallOptions record;
        const FkField* numbers[] = {&Options::isDMZ,
                                    &Options::tunnelConnectionPort,
                                    &Options::keepAliveSeconds,
                                    &Options::tunnelInitSeconds,
                                    &Options::forceSSL,
                                    &Options::lockDown,
                                    &Options::bindOpenPortsOnly,
                                    &Options::isRoamingClient};
        for (size_t i = 0; i < std::size(numbers); ++i) record.setint64(*numbers[i], row[i].asInt64());
        if (!row[8].isNull()) record.setstring(Options::extendedProperties, row[8].asText());
        configuration.setObjectAccessor(App::FireWallConfigurationFields::options, record);
    }
    return 0;
}

int EntityProperties::getNetworkThrottle(const KzEntities::GenericEntity& entity, App::NetworkThrottle& throttle) {
    Owner owner{};
    if (!ownerOf(entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    std::vector<DbRow> destinations, options, enabled;
    std::string error;
    long rc = EntitySettingRows::throttleDestinations(owner, destinations, m_tran, error);
    if (rc == 0) rc = EntitySettingRows::throttleSchedule(owner, options, m_tran, error);
    if (rc == 0) rc = EntitySettingRows::throttleSwitch(owner, enabled, m_tran, error);
    if (rc != 0) return failWith(static_cast<int>(rc), error);
    std::vector<KzEntities::GenericEntity> list;
    for (const DbRow& row : destinations) list.push_back(target(row[0], row[1], row[2]));
    throttle.setlistobject(App::NetworkThrottleFields::destinations, list);
    if (!options.empty() && !options[0][0].isNull()) {
        EVGui::ThrottleScheduleOptionList schedule;
        schedule.unserialize(options[0][0].asText());
        throttle.setObjectAccessor(App::NetworkThrottleFields::schedule, schedule);
    }
    // On while no switch is stored.
    throttle.setint64(App::NetworkThrottleFields::enabled, enabled.empty() || enabled[0][0].asText() != "0" ? 1 : 0);
    return 0;
}

int EntityProperties::getHTTPProxySettings(App::GetHTTPProxySettingsReq& request, App::HTTPProxySettings& settings) {
    const auto* entity =
        request.getObjectAccessor<KzEntities::GenericEntity>(false, App::GetHTTPProxySettingsReqFields::entity);
    Owner owner{};
    if (!entity || !ownerOf(*entity, owner)) return failWith(kNotAnOwner, "the entity is no client or client group");
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = EntitySettingRows::proxySettings(owner, rows, m_tran, error))
        return failWith(static_cast<int>(rc), error);
    if (rows.empty() || rows[0][0].asText().empty()) {
        settings.setint64(App::HTTPProxySettingsFields::useProxy, 0);
        return 0;
    }
    if (int rc = settings.unserialize(rows[0][0].asText()))
        return failWith(rc, "the stored HTTP proxy settings do not decode");
    return 0;
}
