#include "halvorn/registration/RegistrationFirewall.h"

#include "Db/Tbl/APP_FirewallTPPM.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KzFwCtrlClnt.h"

#include <vector>

namespace {

const char* const kTag = "EvAppMgr::registerNewHalvorn";
constexpr long long kClientEntity = 3, kLocalClient = 2, kNoClient = 1;
constexpr long long kHalvornMapping = 7, kSqlServerPort = 1433;
constexpr int kNoRow = 100;
const char kExtendedProperties[] = "<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties />";

namespace Config = App::FireWallConfigurationFields;
namespace Options = App::FireWallOptionsFields;
namespace Entity = KzEntities::GenericEntityFields;

KzEntities::GenericEntity clientEntity(long long id, const std::string& name) {
    KzEntities::GenericEntity entity;
    entity.setint64(Entity::entityType, kClientEntity);
    entity.setint64(Entity::clientId, id);
    if (!name.empty()) entity.setstring(Entity::clientName, name);
    return entity;
}

long long clientOf(const FkMessageBase* entity) { return entity ? entity->getint64(Entity::clientId) : 0; }

void fillExtendedProperties(App::FireWallOptions& options) {
    if (options.getstring(Options::extendedProperties).empty())
        options.setstring(Options::extendedProperties, kExtendedProperties);
}

// Every option that is not set gets its default; lock-down is `lockDown`.
void fillDefaultOptions(App::FireWallOptions& options, long long lockDown) {
    const struct {
        const FkField& field;
        long long value;
    } defaults[] = {
        {Options::isDMZ, 0},
        {Options::tunnelConnectionPort, 8403},
        {Options::keepAliveSeconds, 600},
        {Options::tunnelInitSeconds, 30},
        {Options::forceSSL, 0},
        {Options::lockDown, lockDown},
        {Options::bindOpenPortsOnly, 0},
        {Options::isRoamingClient, 0},
    };
    for (const auto& option : defaults)
        if (!options.isSet(option.field)) options.setint64(option.field, option.value);
    fillExtendedProperties(options);
}

// The two entries of field 9 that are not set: 1, 1 and "NO CLIENT".
void fillDefaultRoutes(App::FireWallConfiguration& configuration) {
    auto* routes = configuration.getObjectAccessor<App::Record119>(true, Config::defaultRoutes);
    for (const FkField* field : {&App::Record119Fields::first, &App::Record119Fields::second}) {
        if (routes->isSet(*field)) continue;
        App::Record118 entry;
        entry.setint64(App::Record118Fields::value1, 1);
        entry.setint64(App::Record118Fields::value2, 1);
        entry.setObjectAccessor(App::Record118Fields::client, clientEntity(kNoClient, "NO CLIENT"));
        routes->setObjectAccessor(*field, entry);
    }
}

void restrictIncoming(App::FireWallConfiguration& configuration, const KzEntities::GenericEntity& from) {
    configuration.setint64(Config::flag6, 1);
    configuration.setint64(Config::flag8, 0);
    App::RestrictionTo restriction;
    restriction.setObjectAccessor(App::RestrictionToFields::entity, from);
    restriction.setint64(App::RestrictionToFields::restrictionType, 1);
    auto* list = configuration.getlistobject<App::RestrictionTo>(Config::restrictions, true);
    list->push_back(restriction);
}

// The port mappings from the remote central server to this one, in APP_FirewallTPPM.
int deleteMappingRows(DBtran& tran, int remoteClientId) {
    APP_FirewallTPPM rows(&tran);
    rows.setWhere(
        "tppmType = %d AND fromEntityType = %d AND fromEntityId = %d AND toEntityType = %d AND "
        "toEntityId = %d",
        static_cast<int>(kHalvornMapping), static_cast<int>(kClientEntity), remoteClientId,
        static_cast<int>(kClientEntity), static_cast<int>(kLocalClient));
    const int rc = rows.rowDelete();
    if (rc == 0 || rc == kNoRow) return 0;
    EvDebug::Error(kTag, "Unable to delete existing TPPM settings. iRet [%d]. sRet [%s].", rc,
                   rows.getErrorStr(rc).c_str());
    return -1;
}

int insertMappingRow(DBtran& tran, const FirewallParties& parties) {
    APP_FirewallTPPM row(&tran);
    APP_FirewallTPPM_t& values = *row.getDataPtr();
    values.tppmType = static_cast<int>(kHalvornMapping);
    values.fromEntityType = values.toEntityType = static_cast<int>(kClientEntity);
    values.fromEntityId = parties.remoteClientId;
    values.fromPortNumber = static_cast<int>(parties.defaultProxyPort);
    values.toEntityId = static_cast<int>(kLocalClient);
    values.toPortNumber = static_cast<int>(kSqlServerPort);
    values.status = 1;
    values.tppmParams = new char[1]{};  // empty, freed with the row
    const int rc = row.rowInsert();
    if (rc != 0)
        EvDebug::Error(kTag, "Failed to insert firewall TPPM settings into database. iRet [%d]. sRet [%s].", rc,
                       row.getErrorStr(rc).c_str());
    return rc;
}

// Removes the rules between the two central servers from `local`: the first
// restriction naming the remote client (refused for a metrics registration
// unless it restricts), every enabled mapping toward it, and its mapping rows.
int removeRules(const FirewallParties& parties, App::FireWallConfiguration& local, DBtran& tran, bool& changed,
                std::string& text) {
    if (auto* list = local.getlistobject<App::RestrictionTo>(Config::restrictions, false))
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (clientOf(it->getObjectAccessor(false, App::RestrictionToFields::entity)) != parties.remoteClientId)
                continue;
            const long long restriction = it->getint64(App::RestrictionToFields::restrictionType);
            if (parties.metrics && restriction != 1) {
                EvDebug::Error(kTag,
                               "Encountered unexpected incoming route setting for client [%s]. Restriction "
                               "[%lld].Please clear incoming route settings from Halvorn Console and perform Halvorn "
                               "Registration again.",
                               parties.remoteHostName.c_str(), restriction);
                text = EvEvent().evPrintf(Msg::UnexpectedIncomingRoute);
                return -1;
            }
            list->erase(it);
            changed = true;
            break;
        }
    auto* options = local.getObjectAccessor<App::FireWallOptions>(false, Config::options);
    if (auto* mappings = options ? options->getlistobject<App::FirewallTPPM>(Options::tppmList, false) : nullptr)
        for (auto it = mappings->begin(); it != mappings->end();) {
            const auto* proxy = it->getObjectAccessor(false, App::FirewallTPPMFields::proxyInfo);
            const FkMessageBase* client = proxy ? const_cast<FkMessageBase*>(proxy)->getObjectAccessor(
                                                      false, App::FirewallTPPMProxyInformationFields::client)
                                                : nullptr;
            const bool toRemote = it->getint64(App::FirewallTPPMFields::enabled) == 1 &&
                                  it->getint64(App::FirewallTPPMFields::tppmType) == kHalvornMapping &&
                                  clientOf(client) == parties.remoteClientId;
            if (!toRemote) {
                ++it;
                continue;
            }
            it = mappings->erase(it);
            changed = true;
        }
    return deleteMappingRows(tran, parties.remoteClientId);
}

// Stores this server's configuration; -1 when it cannot be.
int storeLocal(EntityProperties& properties, App::FireWallConfiguration& local) {
    if (properties.setFirewall(clientEntity(kLocalClient, ""), local, true, false) == 0) return 0;
    EvDebug::Error(kTag,
                   "Failed to block incoming connections from master halvorn to child halvorn. iRet [%ld]. sRet [%s].",
                   properties.getErrorCode(), properties.getErrorMessage().c_str());
    return -1;
}

// The metrics registration's rules: the remote (master) Halvorn reaches this
// one only through the mapping to its SQL Server port, and this one reaches
// the remote side locked down.
int restrictMetrics(const FirewallParties& parties, App::FireWallConfiguration& local, EntityProperties& properties,
                    DBtran& tran) {
    const KzEntities::GenericEntity remote = clientEntity(parties.remoteClientId, parties.remoteName);
    restrictIncoming(local, remote);
    auto* options = local.getObjectAccessor<App::FireWallOptions>(true, Config::options);
    fillDefaultOptions(*options, 0);
    App::FirewallTPPM mapping;
    mapping.setint64(App::FirewallTPPMFields::tppmType, kHalvornMapping);
    auto* proxy =
        mapping.getObjectAccessor<App::FirewallTPPMProxyInformation>(true, App::FirewallTPPMFields::proxyInfo);
    proxy->setObjectAccessor(App::FirewallTPPMProxyInformationFields::client, remote);
    proxy->setint64(App::FirewallTPPMProxyInformationFields::port, parties.defaultProxyPort);
    mapping.setint64(App::FirewallTPPMFields::enabled, 1);
    options->getlistobject<App::FirewallTPPM>(Options::tppmList, true)->push_back(mapping);
    fillDefaultRoutes(local);
    if (storeLocal(properties, local) != 0) return -1;

    App::FireWallConfiguration toRemote;
    restrictIncoming(toRemote, clientEntity(kLocalClient, parties.localName));
    fillDefaultOptions(*toRemote.getObjectAccessor<App::FireWallOptions>(true, Config::options), 1);
    fillDefaultRoutes(toRemote);
    if (properties.setFirewall(remote, toRemote, true, false) != 0) {
        EvDebug::Error(kTag,
                       "Failed to block incoming connections to child halvorn from master halvorn. iRet [%ld]. sRet "
                       "[%s].",
                       properties.getErrorCode(), properties.getErrorMessage().c_str());
        return -1;
    }
    if (deleteMappingRows(tran, parties.remoteClientId) != 0) return -1;
    return insertMappingRow(tran, parties);
}

}  // namespace

int enforceRegistrationFirewall(const FirewallParties& parties, DBtran& tran, std::string& text) {
    if (long rc = tran.startTran()) {
        EvDebug::Error(kTag, "Failed to start transaction. Cannot enforce firewall rules. iRet [%ld]. sRet [%s].", rc,
                       tran.errorText().c_str());
        return -1;
    }
    EntityProperties properties(0, 0, false, &tran);
    App::FireWallConfiguration local;
    if (properties.getFirewall(clientEntity(kLocalClient, ""), local) != 0) {
        EvDebug::Error(kTag, "Failed to query current firewall restrictions on local client. iRet [%ld]. sRet [%s].",
                       properties.getErrorCode(), properties.getErrorMessage().c_str());
        return -1;
    }
    bool changed = false;
    if (int rc = removeRules(parties, local, tran, changed, text)) return rc;
    bool localStored = false;
    if (parties.metrics) {
        changed = localStored = true;
        if (int rc = restrictMetrics(parties, local, properties, tran)) return rc;
    }
    if (!changed) return 0;
    if (!localStored) {
        fillExtendedProperties(*local.getObjectAccessor<App::FireWallOptions>(true, Config::options));
        if (storeLocal(properties, local) != 0) return -1;
    }
    if (long rc = tran.commitTran()) {
        EvDebug::Error(kTag, "Failed to commit tran. Cannot enforce firewall settings. iRet [%ld]. sRet [%s].", rc,
                       tran.errorText().c_str());
        return static_cast<int>(rc);
    }
    EvDebug::DebugLvl(kTag, 3, "%s", "Committed firewall settings transaction.");
    if (CYulError pushed = KzFwCtrlClnt::pushFwCfg(static_cast<int>(kLocalClient)); pushed.IsError()) {
        EvDebug::Error(kTag, "Failed to push firewall settings to client. Error [%s].", pushed.GetErrorText().c_str());
        return -1;
    }
    EvDebug::Debug(kTag, "%s", "Successfully enforced firewall restrictions.");
    return 0;
}
