// The console's request to set one instance's properties (or to create it):
// the header, the rights on the agent, the instance name, then the setter of
// the agent type and after it the instance description. This family's own
// setters and the description are stored together (setWhole); the database
// agents' setters commit their own segments.

#include "agents/AgentsHandlers.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstanceSetter.h"
#include "framework/LegacyFrame.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/net/sendResponse.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetInstanceProperties";
constexpr size_t kExtraTextMax = sizeof(SetInstancePropertiesHeaderItem::extraText) - 1;

enum class Setter {
    None,
    Lotus,
    Fsdm,
    Srm,
    Edc,
    Oracle,
    OracleRac,
    Informix,
    PostgreSql,
    Db2,
    SybaseIq,
    SqlServer,
    MySql,
    SapOracle,
    SapMaxDb,
    Sybase,
    Documentum
};

Setter setterOf(uint32_t appType) {
    if (appType == AppType::Informix) return Setter::Informix;
    if (appType == AppType::Sybase) return Setter::Sybase;
    if (appType == AppType::Oracle) return Setter::Oracle;
    if (AppTypeSet::db2InstanceSetters(appType)) return Setter::Db2;
    if (appType == AppType::SapForOracle) return Setter::SapOracle;
    if (appType == AppType::SapForMaxDb) return Setter::SapMaxDb;
    if (appType == AppType::OracleRac) return Setter::OracleRac;
    if (AppTypeSet::sqlServerInstanceSetters(appType)) return Setter::SqlServer;
    if (appType == AppType::MySql) return Setter::MySql;
    if (appType == AppType::PostgreSql) return Setter::PostgreSql;
    if (appType == AppType::SybaseIq) return Setter::SybaseIq;
    if (appType == AppType::Documentum) return Setter::Documentum;
    if (AppTypeSet::lotusNotesDocumentInstances(appType)) return Setter::Lotus;
    if (appType == AppType::WinFsDataMigrator) return Setter::Fsdm;
    if (appType == AppType::Endpoint) return Setter::Edc;
    if (AppTypeSet::srmInstances(appType)) return Setter::Srm;
    return Setter::None;
}

// The items the dispatcher reads: the first of each id counts.
struct DispatchItems {
    std::optional<std::string> header;
    std::optional<std::string> name;
    std::optional<std::string> extraText;
    std::optional<std::string> description;
    bool notesLists = false;
};

DispatchItems readItems(MessageInfo* info) {
    DispatchItems items;
    RequestItemWalk walk(info);
    unsigned id = 0, length = 0;
    auto keepFirst = [&](std::optional<std::string>& slot, std::string value) {
        if (!slot) slot = std::move(value);
    };
    for (char* value = walk.first(&id, &length); value; value = walk.next(&id, &length)) {
        if (id == itemId(Item::InstanceHeader))
            keepFirst(items.header, std::string(value, std::min<size_t>(length, 20)));
        else if (id == itemId(Item::SubclientInstanceName))
            keepFirst(items.name, itemText(value, length));
        else if (id == itemId(Item::InstanceExtraText))
            keepFirst(items.extraText, itemText(value, length));
        else if (id == itemId(Item::Description))
            keepFirst(items.description, itemText(value, length));
        else if (id == itemId(Item::NotesViewName) || id == itemId(Item::ProfileDocumentName))
            items.notesLists = true;
    }
    return items;
}

long refuse(MessageInfo* info, const std::string& text) {
    EvDebug::Error(kTag, "%s", text.c_str());
    sendLegacyFailure(info, text);
    return 100;
}

// Empties both name lists of a Lotus Notes document instance; false after the log line.
bool clearNotesLists(uint32_t instanceId) {
    LotusNotesDocInstance instance(instanceId);
    instance.lookup();
    BackupContent profiles, views;
    if (int rc = instance.getProfileDocumentNames(profiles)) {
        EvDebug::Error(kTag, "Error [%d] returned from getProfileDocumentNames.", rc);
        return false;
    }
    instance.removeFromProfileDocumentNames(profiles);
    if (int rc = instance.getDefaultViewNames(views)) {
        EvDebug::Error(kTag, "Error [%d] returned from getDefaultViewNames.", rc);
        return false;
    }
    instance.removeFromDefaultViewNames(views);
    if (int rc = instance.update()) {
        EvDebug::Error(kTag, "Error [%d] returned from update of the name lists.", rc);
        return false;
    }
    return true;
}

// The instance description, when the instance can be loaded; false when it cannot be stored.
bool storeDescription(uint32_t instanceId, const std::string& description) {
    Instance instance(instanceId);
    if (instance.lookup() != 0) return true;
    if (int rc = instance.setUserDescription(description)) {
        EvDebug::Error(kTag, "Unable to setUserDescription for Instance, error [%d]", rc);
        return false;
    }
    return true;
}

// A setter of this family and the description: one transaction, committed
// before the setter's success answer and records go out, so that a request
// that fails half way (a created instance's first property, the
// description) leaves nothing and answers its failure.
long setWhole(MessageInfo* info, SetInstancePropertiesHeaderItem& header, const std::optional<std::string>& description,
              const std::function<long()>& setter) {
    HeldInstanceAnswer held;
    TranWrapper tran(nullptr, kTag);
    std::string error;
    if (tran.ensureTran(&error)) {
        EvDebug::Error(kTag, "The instance's properties cannot be stored: %s", error.c_str());
        return 0;
    }
    const long result = setter();
    if (result == 0 || held.failed()) return result;
    if (description && !storeDescription(header.instanceId, *description)) return 0;
    if (tran.commitIfOwnTran(&error)) {
        EvDebug::Error(kTag, "The instance's properties cannot be stored: %s", error.c_str());
        return 0;
    }
    held.release(info);
    return result;
}

}  // namespace

long EntitySettingHandlers::onMsgSetInstanceProperties(void*, MessageInfo* info, EvSubClient& subclient, EvEvent& event,
                                                       EvMessageContainer* container) {
    if (!browserSessionOpen(info, kTag)) return 0;
    EvAlertEx alert;
    alert.setAlert(3020, nullptr);
    alert.setCondition(7);
    alert.setWhomId(static_cast<long>(info->userId), nullptr);
    event.DebugLvl(kTag, 7, "Has received [%d] elements.", static_cast<int>(info->itemCount()));

    const DispatchItems items = readItems(info);
    if (!items.header) return refuse(info, "The instance property request names no instance header.");
    SetInstancePropertiesHeaderItem header;
    std::memcpy(&header, items.header->data(), items.header->size());
    if (header.halvornId == 0) header.halvornId = 2;
    event.DebugLvl(kTag, 7, "Halvorn [%u], client [%u], appType [%u], instance [%u]", header.halvornId, header.clientId,
                   header.appTypeId, header.instanceId);
    if (items.name && items.name->size() > kInstanceNameMax)
        return refuse(info, "The instance name is longer than " + std::to_string(kInstanceNameMax) + " bytes.");
    if (items.extraText && items.extraText->size() > kExtraTextMax)
        return refuse(info, "Item 8528 is longer than " + std::to_string(kExtraTextMax) + " bytes.");

    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    if (security.canManageApplication(info->userId, header.halvornId, header.clientId, header.appTypeId,
                                      header.instanceId, 0, 0) != 1) {
        const std::string& refusal = security.getResponseString();
        alert.setCondition(12);
        alert.setComment(refusal);
        alert.sendAlert(0, 0, 0);
        return refuse(info, refusal);
    }

    const Setter setter = setterOf(header.appTypeId);
    if (setter == Setter::Lotus && items.notesLists && !clearNotesLists(header.instanceId)) return 0;

    char instanceName[kInstanceNameMax + 1] = {};
    if (items.name) {
        std::memcpy(instanceName, items.name->c_str(), items.name->size());
        if (header.appTypeId != AppType::OracleRac && header.instanceId != 0) {
            Instance instance(header.instanceId);
            if (instance.lookup() == 0) {
                int rc = instance.setInstanceName(*items.name);
                if (rc == 0) rc = instance.update();
                if (rc != 0) {
                    EvDebug::Error(kTag, "The instance [%u] could not be renamed: %s", header.instanceId,
                                   instance.getErrorString(rc).c_str());
                    return 0;
                }
            }
        }
    } else {
        Instance instance(header.instanceId);
        std::string stored;
        if (instance.lookup() == 0 && instance.getInstanceName(stored) == 0)
            std::snprintf(instanceName, sizeof instanceName, "%s", stored.c_str());
    }
    if (items.extraText) std::memcpy(header.extraText, items.extraText->c_str(), items.extraText->size() + 1);

    const auto ownSetter = [&]() -> long {
        switch (setter) {
        case Setter::Lotus: return onMsgSetLotusInstanceProperties(info, &header, instanceName);
        case Setter::Fsdm: return onMsgSetFSDMInstanceProperties(info, &header, instanceName);
        case Setter::Srm: return onMsgSetSRMInstanceProperties(info, &header, instanceName);
        case Setter::Edc: return onMsgSetEDCInstanceProperties(info, &header, instanceName);
        default: return 1;
        }
    };
    long result = 1;
    switch (setter) {
    case Setter::None:
    case Setter::Lotus:
    case Setter::Fsdm:
    case Setter::Srm:
    case Setter::Edc: return setWhole(info, header, items.description, ownSetter);
    // The database setters run outside any transaction of the dispatcher,
    // so their segments commit for real.
    case Setter::Informix:
        result =
            AgentsHandlers::of(app()).onMsgSetInformixInstanceProperties(info, &header, instanceName, subclient, event);
        break;
    case Setter::PostgreSql:
        result = AgentsHandlers::of(app()).onMsgSetPostgreSQLInstanceProperties(info, &header, instanceName, subclient,
                                                                                event);
        break;
    case Setter::MySql:
        result =
            AgentsHandlers::of(app()).onMsgSetMySqlInstanceProperties(info, &header, instanceName, subclient, event);
        break;
    case Setter::Documentum:
        result = AgentsHandlers::of(app()).onMsgSetDocumentumInstanceProperties(info, &header, instanceName);
        break;
    case Setter::Db2:
        result = AgentsHandlers::of(app()).onMsgSetDb2InstanceProperties(info, &header, instanceName, subclient, event);
        break;
    case Setter::SybaseIq:
        result =
            AgentsHandlers::of(app()).onMsgSetSybaseIQInstanceProperties(info, &header, instanceName, subclient, event);
        break;
    case Setter::SqlServer:
        result = AgentsSqlserverHandlers::of(app()).onMsgSetSQL61InstanceProperties(info, &header, instanceName,
                                                                                    subclient, event);
        break;
    case Setter::Oracle:
        result = AgentsHandlers::of(app()).onMsgSetOracleInstanceProperties(info, &header, instanceName, subclient,
                                                                            event, nullptr);
        break;
    case Setter::OracleRac:
        if (header.selectorFlag != 1 && header.selectorFlag != 2) {
            EvDebug::Error(kTag, "Received invalid flag for KZ_APPTYPE_ORACLE_RAC [%d]",
                           static_cast<int>(header.selectorFlag));
            return 0;
        }
        result = header.selectorFlag == 2 ? AgentsHandlers::of(app()).onMsgSetOracleRacInstanceProperties(
                                                info, &header, instanceName, subclient, event)
                                          : AgentsHandlers::of(app()).onMsgSetOracleInstanceProperties(
                                                info, &header, instanceName, subclient, event, container);
        break;
    case Setter::SapOracle:
        result = AgentsHandlers::of(app()).onMsgSetSAPInstanceProperties(info, &header, instanceName, subclient, event);
        break;
    case Setter::Sybase:
        result =
            AgentsHandlers::of(app()).onMsgSetSybaseInstanceProperties(info, &header, instanceName, subclient, event);
        break;
    case Setter::SapMaxDb:
        result = AgentsHandlers::of(app()).onMsgSetSAPforMAXDBInstanceProperties(info, &header, instanceName, subclient,
                                                                                 event);
        break;
    }

    if (result != 0 && items.description && !storeDescription(header.instanceId, *items.description) && result == 1)
        result = 0;
    return result;
}
