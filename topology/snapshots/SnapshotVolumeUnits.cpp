// The older console's snapshot volume units: subclients of the client's
// snapshot-volume agent in its backup set SnapshotVolBackupSetName, with
// the subclients they serve and their volume maps.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/Snapshots.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/rows/WorkflowRows.h"
#include "platform/entity/stores/SnapshotVolWorkFlow.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"
#include "topology/snapshots/SnapshotSetRequest.h"
#include "topology/snapshots/SnapshotVolumeRecords.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kGetTag = "onMsgGetSnapshotVolumeUnits";
constexpr const char* kUnitTag =
    "bool EvAppMgr::lookupPropsForSVU(MsgGetSnapshotVolumeUnits*, SnapshotVolumeUnitNameItem*, bool)";
constexpr const char* kSetTag = "MsgSetSnapshotVolumeUnit";

constexpr auto kGetUnits =
    LegacyFrame<MsgGetSnapshotVolumeUnits>::tagged(kGetTag).replies(ReplyCode::SnapshotVolumeUnits).checksSession();
constexpr auto kSetUnit = LegacyFrame<NoRecord>::tagged(kSetTag).checksSession();

std::string formatted(EvEvent& event, unsigned long messageId, const std::string& name) {
    event << name;
    return event.evPrintf(messageId);
}

class UnitSetRequest : public SnapshotSetRequest {
public:
    UnitSetRequest(TopologySnapshotsHandlers& manager, LegacyCall& call)
        : SnapshotSetRequest(
              call,
              {{Item::AssocSnapshotSubclient, 2047}, {Item::DestinationVolume, 4103}, {Item::ReplicatedVolume, 4103}}),
          m_manager(manager) {}

private:
    bool onItem(ItemId item, const char* data, unsigned int length) override {
        switch (item) {
        case Item::SnapshotVolumeAssociation: m_associations.push_back(itemWord(data, length, 4)); return true;
        case Item::DestinationVolume: m_destination = itemText(data, length, 0); return true;
        case Item::ReplicatedVolume: return setVolume(data, length);
        default: return ignored(item);
        }
    }

    bool onDelete() override {
        EvDebug::DebugLvl(kSetTag, 7, "Deleting SVU [%d]", static_cast<int>(m_unit.unitId));
        if (!unitOfClient(Msg::GUIMSG_SVU_CONFIG_FAILED, m_unit.name)) return false;
        recordChange(Msg::SnapshotVolumeUnitDeleteOperation, Msg::SnapshotVolumeUnitDeleted, {m_unit.name});
        return true;
    }

    std::vector<AuditParameter> auditParameters() override {
        if (m_renamedFrom) return {{Msg::AuditSnapshotVolumeUnitRename, {*m_renamedFrom, m_unit.name}}};
        return {{Msg::AuditSnapshotVolumeUnitName, {m_unit.name}}};
    }

    bool failed(const char* line, int rc, const std::string& name) {
        EvDebug::Error(kSetTag, line, rc);
        return refuse(Msg::GUIMSG_SVU_CONFIG_FAILED, {name});
    }

    bool onAdd() override {
        EvDebug::DebugLvl(kSetTag, 7, "Adding SVU [%s]", m_unit.name.c_str());
        AppIdInfo info;
        info.halvornId = m_halvornId;
        info.clientId = m_clientId;
        info.appTypeId = m_appType;
        info.instanceId = KZ_DEFAULT_INSTANCE_ID;
        info.instanceName = KZ_DEFAULT_INSTANCE_NAME;
        info.backupSetName = SnapshotVolBackupSetName;
        info.subclientName = m_unit.name;
        m_identity.setAppIdInfo(info);
        int rc = m_identity.createApplicationId();
        if (rc == ApplicationId::kSubclientLimitReached) {
            EvDebug::Error(kSetTag, "Maximum number of subClients for this Rarazize has been reached.");
            return refuse(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        }
        if (rc == ApplicationId::kApplicationExists) rc = m_identity.getApplicationId();
        if (rc) return failed("Failed to create ApplicationId; error [%d]", rc, m_unit.name);
        unsigned long unitId = 0;
        if ((rc = m_identity.getAppId(unitId))) return failed("Failed to getAppId; error [%d]", rc, m_unit.name);
        m_unit.unitId = static_cast<uint32_t>(unitId);
        m_successStatus = unitId;
        if (!lookUpUnit()) return false;
        if (BackupSet* backupSet = m_identity.getBackupSet()) {
            backupSet->lookup();
            backupSet->setHidden();
            backupSet->update();
        }
        recordChange(Msg::SnapshotVolumeUnitAddOperation, Msg::SnapshotVolumeUnitAdded, {m_unit.name});
        return true;
    }

    bool onUpdate() override {
        EvDebug::DebugLvl(kSetTag, 7, "Updating SVU [%d]", static_cast<int>(m_unit.unitId));
        if (!unitOfClient(Msg::GUIMSG_SVU_CONFIG_FAILED, m_unit.name) || !lookUpUnit()) return false;
        std::string current;
        if (int rc = m_conf->getSubclientName(current))
            return failed("Unable to getSubclientName, error [%d]", rc, current);
        if (current == m_unit.name) {
            recordChange(Msg::SnapshotVolumeUnitUpdateOperation, Msg::SnapshotVolumeUnitUpdated, {m_unit.name});
            return true;
        }
        if (int rc = m_conf->setSubclientName(m_unit.name))
            return failed("Unable to setSubclientName, error [%d]", rc, m_unit.name);
        m_renamedFrom = std::make_unique<std::string>(current);
        recordChange(Msg::SnapshotVolumeUnitRenameOperation, Msg::SnapshotVolumeUnitRenamed, {current, m_unit.name});
        return true;
    }

    bool lookUpUnit() {
        m_conf = std::make_unique<SnapshotVolSubclient>(m_unit.unitId);
        if (int rc = m_conf->lookup()) return failed("Unable to do lookup, error [%d]", rc, m_unit.name);
        return true;
    }

    bool setVolume(const char* data, unsigned int length) {
        if (!m_conf) {
            EvDebug::Error(kSetTag, "A volume came without a unit to set it on");
            return refuse(Msg::RequestItemMissingOrInvalid);
        }
        std::vector<char> content(data + std::min<unsigned int>(length, 4), data + length);
        content.push_back('\0');
        std::array<char, 1024> errorText{};
        EvSubClient editor;
        if (!editor.setVolumesForSubclient(m_conf.get(), &m_firstVolume, static_cast<int>(itemWord(data, length, 0)),
                                           content.data(), static_cast<int>(content.size() - 1), errorText.data(),
                                           m_conf.get(), m_destination.data()))
            return refuse(std::string(errorText.data()));
        return true;
    }

    bool onStoreEnd() override {
        if (!m_conf) {
            EvDebug::Error(kSetTag, "The end item came without a unit to store");
            return refuse(Msg::RequestItemMissingOrInvalid);
        }
        if (!m_associations.empty()) {
            if (int rc = m_conf->setAssociatedjOVList(m_associations))
                return failed("Unable to update jov associations, error [%d]", rc, m_unit.name);
        }
        if (int rc = m_conf->update()) return failed("Unable to update subclient conf, error [%d]", rc, m_unit.name);
        return true;
    }

    // The unit's workflows, then the unit, in one transaction.
    bool onDeleteEnd() override {
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        std::string error;
        if (long rc = tran.startOwned(&error)) {
            EvDebug::Error(kSetTag, "Failed to start transaction [%d]", static_cast<int>(rc));
            return refuse(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT);
        }
        std::list<std::pair<unsigned long, std::string>> workflows;
        if (long rc = WorkflowRows::ofUnit(m_unit.unitId, workflows, tran, error))
            EvDebug::Error(kSetTag, "The workflows of unit [%u] could not be counted [%d]: %s", m_unit.unitId,
                           static_cast<int>(rc), error.c_str());
        const MessageInfo* info = m_call.info();
        for (const auto& [id, name] : workflows)
            if (!EntityDeletionHandlers::of(m_manager.app())
                     .deleteWorkflow(id, name, m_call.requestValue(), &info->socket, tran))
                return answeredElsewhere();
        if (!EntityDeletionHandlers::of(m_manager.app())
                 .deleteSnapshotVolumeUnit(m_halvornId, m_clientId, m_appType, m_unit.unitId, m_unit.name,
                                           info->browserSessionId, m_call.userId(), m_call.requestValue(),
                                           &info->socket, tran))
            return answeredElsewhere();
        if (long rc = tran.commitOwned(&error)) {
            EvDebug::Error(kSetTag, "Failed to commit transaction [%d]: %s", static_cast<int>(rc), error.c_str());
            return refuse(Msg::GUIMSG_SVU_CONFIG_FAILED, {m_unit.name});
        }
        return true;
    }

    TopologySnapshotsHandlers& m_manager;
    ApplicationId m_identity;
    std::unique_ptr<SnapshotVolSubclient> m_conf;
    std::list<unsigned long> m_associations;
    std::string m_destination;
    bool m_firstVolume = true;
    std::unique_ptr<std::string> m_renamedFrom;
};

}  // namespace

long TopologySnapshotsHandlers::onMsgGetSnapshotVolumeUnits(MessageInfo* info) {
    return runLegacyFrame(*this, kGetUnits, info, [&](LegacyCall& call, const MsgGetSnapshotVolumeUnits& r) -> long {
        MsgGetSnapshotVolumeUnits request = r;
        EvEvent& event = call.event();
        if (request.detail > kFullProperties) {
            EvDebug::Error(kGetTag, "Detail [%u] names no unit", request.detail);
            call.fail(event.evPrintf(Msg::RequestItemMissingOrInvalid));
            return 0;
        }
        std::list<unsigned long> ids;
        std::list<std::string> names;
        unsigned long backupSetId = 0;
        int rc = unitBackupSet(request.clientId, request.appType, backupSetId);
        if (!rc && backupSetId != 0)
            rc = ClientApplicationList::getSubclientList(ids, names, request.appType, backupSetId, nullptr,
                                                         ClientApplicationList::kListDeleted);
        if (rc) {
            EvDebug::Error(kGetTag, "Error getSubclientList [%d]", rc);
            call.fail(event.evPrintf(Msg::SnapshotVolumeUnitsNotListed));
            return 0;
        }
        auto name = names.begin();
        for (auto id = ids.begin(); id != ids.end(); ++id, ++name) {
            SnapshotVolumeUnitNameItem unit{static_cast<uint32_t>(*id), std::string()};
            if (!lookupPropsForSVU(&request, &unit, request.detail == kFullProperties)) {
                call.fail(formatted(event, Msg::SnapshotVolumeUnitNotRead, *name));
                return 0;
            }
        }
        return 0;
    });
}

bool TopologySnapshotsHandlers::lookupPropsForSVU(MsgGetSnapshotVolumeUnits* request, SnapshotVolumeUnitNameItem* item,
                                                  bool full) {
    SnapshotVolSubclient unit(item->unitId);
    bool deleted = false;
    int rc = unit.lookup();
    if (!rc) rc = unit.isDeleted(deleted);
    if (!rc && !deleted) rc = unit.getSubclientName(item->name);
    if (rc) {
        EvDebug::Error(kUnitTag, "Unable to do lookup, error [%d]", rc);
        return false;
    }
    if (deleted) return true;
    LegacyItems items(*this);
    items.addRecord(Item::AssocSnapshotSubclient, item->unitId, item->name);
    if (!full) {
        items.addEnd(0);
        return true;
    }
    std::list<unsigned long> associated;
    if ((rc = unit.getAssociatedjOVList(associated))) {
        EvDebug::Error(kUnitTag, "Unable to getAssociatedjOVList, error [%d]", rc);
        return false;
    }
    for (unsigned long subclientId : associated) {
        if (subclientId == 0) break;
        ApplicationId associate(request->halvornId, subclientId);
        unsigned long appType = 0;
        if (!(rc = associate.getApplicationId())) rc = associate.getAppType(appType);
        if (rc) {
            EvDebug::Error(kUnitTag, "Unable to getAppType, error [%d]", rc);
            return false;
        }
        const uint32_t words[2] = {static_cast<uint32_t>(appType), static_cast<uint32_t>(subclientId)};
        items.addBytes(Item::SnapshotVolumeAssociation, words, sizeof words);
    }
    if (!EntityLookupHandlers::of(app()).getReplicationPolicy(unit, &unit)) return false;
    items.addEnd(0);
    return true;
}

long TopologySnapshotsHandlers::onMsgSetSnapshotVolumeUnit(MessageInfo* info) {
    return runLegacyFrame(*this, kSetUnit, info, [&](LegacyCall& call, const NoRecord&) -> long {
        UnitSetRequest(*this, call).run();
        return 0;
    });
}
