// The older console's snapshot workflows: how a snapshot volume unit's
// snapshots are used (mount and unmount hosts with their commands, flags,
// operation and volume entries), kept as SnapshotVolWorkFlow entities.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/Snapshots.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/entity/stores/SnapshotVolWorkFlow.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "topology/snapshots/SnapshotSetRequest.h"
#include "topology/snapshots/SnapshotVolumeRecords.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <cstring>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kGetTag = "onMsgGetWorkflows";
constexpr const char* kWorkflowTag = "bool EvAppMgr::lookupPropsForWorkflow(MsgGetWorkflows*, WorkflowNameItem*, bool)";
constexpr const char* kSetTag = "onMsgSetWorkflow";
// The first number of an operation entry whose volume entries follow it.
constexpr unsigned long kVolumeOperation = 1;

constexpr auto kGetWorkflows =
    LegacyFrame<MsgGetWorkflows>::tagged(kGetTag).replies(ReplyCode::SnapshotWorkflows).checksSession();
constexpr auto kSetWorkflow = LegacyFrame<NoRecord>::tagged(kSetTag).checksSession();

// The entry at `index` of a parallel list; 0 or empty past its end.
template <class T>
T entryAt(const std::list<T>& list, size_t index) {
    return index < list.size() ? *std::next(list.begin(), static_cast<long>(index)) : T();
}

std::string unitName(unsigned long unitId) {
    char name[1024] = {};
    EvExternal(0).getSubclientNameOQ(static_cast<int>(unitId), name);
    return name;
}

// An item of two 32-bit numbers and a name.
std::string numbersAndName(unsigned long first, unsigned long second, const std::string& name) {
    const uint32_t words[2] = {static_cast<uint32_t>(first), static_cast<uint32_t>(second)};
    return std::string(reinterpret_cast<const char*>(words), sizeof words) + name;
}

class WorkflowSetRequest : public SnapshotSetRequest {
public:
    WorkflowSetRequest(TopologySnapshotsHandlers& manager, LegacyCall& call)
        : SnapshotSetRequest(call, {{Item::AssocSnapshotSubclient, 1023},
                                    {Item::WorkflowName, 2047},
                                    {Item::WorkflowMountHost, 2047},
                                    {Item::WorkflowMountCommand, 2047},
                                    {Item::WorkflowUnmountHost, 2047},
                                    {Item::WorkflowUnmountCommand, 2047},
                                    {Item::WorkflowVolume, 4103}}),
          m_manager(manager) {}

private:
    bool onItem(ItemId item, const char* data, unsigned int length) override {
        switch (item) {
        case Item::WorkflowName:
            if (!beforeOperation(item)) return false;
            m_workflow.workflowId = itemWord(data, length, 0);
            m_workflow.name = itemText(data, length, 4);
            return true;
        case Item::WorkflowOperation:
            if (!prepared()) return false;
            m_operations[0].push_back(itemWord(data, length, 0));
            m_operations[2].push_back(itemWord(data, length, 4));
            m_operations[3].push_back(itemWord(data, length, 8));
            return true;
        case Item::WorkflowVolume:
            if (!prepared()) return false;
            m_volumeNumbers[0].push_back(itemWord(data, length, 0));
            m_volumeNumbers[1].push_back(itemWord(data, length, 4));
            m_volumeNames.push_back(itemText(data, length, 8));
            return true;
        case Item::WorkflowFlags:
            return prepared() && set("Unable to setFlags, error [%d]", m_flow->setFlags(itemWord(data, length, 0)));
        case Item::WorkflowMountHost:
            return prepared() && mayManageHost(data, length) &&
                   set("Unable to setMountHostId, error [%d]", m_flow->setMountHostId(itemWord(data, length, 0))) &&
                   set("Unable to setMountHostName, error [%d]", m_flow->setMountHostName(itemText(data, length, 4)));
        case Item::WorkflowMountCommand:
            return prepared() &&
                   set("Unable to setMountCommand, error [%d]", m_flow->setMountCommand(itemText(data, length, 0)));
        case Item::WorkflowUnmountHost:
            return prepared() && mayManageHost(data, length) &&
                   set("Unable to setUnmountHostId, error [%d]", m_flow->setUnmountHostId(itemWord(data, length, 0))) &&
                   set("Unable to setUnmountHostName, error [%d]",
                       m_flow->setUnmountHostName(itemText(data, length, 4)));
        case Item::WorkflowUnmountCommand:
            return prepared() &&
                   set("Unable to setUnmountCommand, error [%d]", m_flow->setUnmountCommand(itemText(data, length, 0)));
        default: return ignored(item);
        }
    }

    bool onDelete() override {
        EvDebug::DebugLvl(kSetTag, 7, "Deleting workflow [%d]", static_cast<int>(m_workflow.workflowId));
        if (!unitOfRequest() || !lookUpWorkflow()) return false;
        m_flow.reset();
        recordChange(Msg::SnapshotWorkflowDeleteOperation, Msg::SnapshotWorkflowDeleted, {m_workflow.name});
        return true;
    }

    std::vector<AuditParameter> auditParameters() override {
        std::vector<AuditParameter> parameters{{Msg::AuditSnapshotVolumeUnitName, {m_unitName}}};
        if (m_renamedFrom)
            parameters.push_back({Msg::AuditWorkflowRename, {*m_renamedFrom, m_workflow.name}});
        else
            parameters.push_back({Msg::AuditWorkflowName, {m_workflow.name}});
        return parameters;
    }

    bool failed(const char* line, int rc, const std::string& name) {
        EvDebug::Error(kSetTag, line, rc);
        return refuse(Msg::SnapshotWorkflowOperationFailed, {name});
    }

    // The property items act on the workflow item 4001 prepared.
    bool prepared() {
        if (m_flow) return true;
        EvDebug::Error(kSetTag, "A workflow property came before the workflow was prepared");
        return refuse(Msg::RequestItemMissingOrInvalid);
    }

    bool set(const char* line, int rc) { return rc == 0 || failed(line, rc, m_workflow.name); }

    // The host of a mount or unmount item runs the workflow's commands.
    bool mayManageHost(const char* data, unsigned int length) {
        const unsigned long hostId = itemWord(data, length, 0);
        return hostId == 0 || SnapshotSetRequest::mayManageHost(hostId);
    }

    // The unit of item 15001 under the request's client and agent, and its name.
    bool unitOfRequest() {
        if (!unitOfClient(Msg::SnapshotWorkflowOperationFailed, m_workflow.name)) return false;
        m_unitName = unitName(m_unit.unitId);
        return true;
    }

    // The workflow of item 15011, one of the unit's.
    bool lookUpWorkflow() {
        m_flow = std::make_unique<SnapshotVolWorkFlow>(m_workflow.workflowId);
        if (int rc = m_flow->lookup()) return failed("Failed to create ApplicationId; error [%d]", rc, m_workflow.name);
        unsigned long unitId = 0;
        if (m_flow->getsnapshotVolId(unitId) != 0 || unitId != m_unit.unitId) {
            EvDebug::Error(kSetTag, "Workflow [%u] is not one of unit [%u]", m_workflow.workflowId, m_unit.unitId);
            return refuse(Msg::SnapshotWorkflowOfOtherUnit, {m_workflow.name});
        }
        return true;
    }

    bool onAdd() override {
        EvDebug::DebugLvl(kSetTag, 7, "Adding workflow [%s]", m_workflow.name.c_str());
        if (!unitOfRequest()) return false;
        m_flow = std::make_unique<SnapshotVolWorkFlow>(m_unit.unitId, m_workflow.name);
        int rc = m_flow->create();
        if (rc && rc != ApplicationId::kApplicationExists)
            return failed("Failed to create ApplicationId; error [%d]", rc, m_workflow.name);
        unsigned long workflowId = 0;
        if ((rc = m_flow->getSnapshotVolWorkFlowId(workflowId)))
            return failed("Failed to getAppId; error [%d]", rc, m_workflow.name);
        m_workflow.workflowId = static_cast<uint32_t>(workflowId);
        m_successStatus = workflowId;
        m_flow = std::make_unique<SnapshotVolWorkFlow>(workflowId);
        if ((rc = m_flow->lookup())) return failed("Failed to getAppId; error [%d]", rc, m_workflow.name);
        if ((rc = m_flow->setWorkflowName(m_workflow.name)))
            return failed("Unable to setWorkflowName, error [%d]", rc, m_workflow.name);
        recordChange(Msg::SnapshotWorkflowAddOperation, Msg::SnapshotWorkflowAdded, {m_workflow.name, m_unitName});
        return true;
    }

    bool onUpdate() override {
        EvDebug::DebugLvl(kSetTag, 7, "Updating workflow [%d]", static_cast<int>(m_workflow.workflowId));
        if (!unitOfRequest() || !lookUpWorkflow()) return false;
        std::string current;
        if (int rc = m_flow->getWorkflowName(current))
            return failed("Unable to getSubclientName, error [%d]", rc, current);
        if (current == m_workflow.name) {
            recordChange(Msg::SnapshotWorkflowUpdateOperation, Msg::SnapshotWorkflowUpdated,
                         {m_workflow.name, m_unitName});
            return true;
        }
        if (int rc = m_flow->setWorkflowName(m_workflow.name))
            return failed("Unable to setSubclientName, error [%d]", rc, current);
        m_renamedFrom = std::make_unique<std::string>(current);
        recordChange(Msg::SnapshotWorkflowRenameOperation, Msg::SnapshotWorkflowRenamed, {current, m_workflow.name});
        return true;
    }

    bool onStoreEnd() override {
        if (!m_operations[0].empty()) {
            if (int rc =
                    m_flow->setWorkFlowOperation(m_operations[0], m_operations[1], m_operations[2], m_operations[3]))
                return failed("Unable to update jov associations, error [%d]", rc, m_workflow.name);
        }
        if (!m_volumeNumbers[0].empty()) {
            if (int rc = m_flow->setSnapshotVolumeInfo(m_volumeNumbers[0], m_volumeNumbers[1], m_volumeNames))
                return failed("Unable to update jov associations, error [%d]", rc, m_workflow.name);
        }
        if (int rc = m_flow->update()) return failed("Unable to update workflow, error [%d]", rc, m_workflow.name);
        return true;
    }

    // Refused while a backup runs for a subclient the unit serves.
    bool onDeleteEnd() override {
        SnapshotVolWorkFlow workflow(m_workflow.workflowId);
        unsigned long unitId = 0;
        if (workflow.lookup() != 0 || workflow.getsnapshotVolId(unitId) != 0) {
            EvDebug::Error(kSetTag, "Unable to get Snap Volume Id for workflow [%d].",
                           static_cast<int>(m_workflow.workflowId));
            return refuse(Msg::SnapshotWorkflowOperationFailed, {m_workflow.name});
        }
        std::list<unsigned long> associated;
        if (int rc = SnapshotVolSubclient(unitId).getAssociatedjOVList(associated))
            return failed("Unable to getAssociatedjOVList, error [%d]", rc, m_workflow.name);
        for (unsigned long subclientId : associated)
            if (KZManageDBForJM::areBackupsRunningForSubClient(subclientId, false, false, nullptr)) {
                EvDebug::Error(kSetTag, "Attempt to delete Workflow [%d] when backup job running.",
                               static_cast<int>(m_workflow.workflowId));
                return refuse(Msg::SnapshotWorkflowBackupRunning, {m_workflow.name});
            }
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        std::string error;
        if (long rc = tran.startOwned(&error)) {
            EvDebug::Error(kSetTag, "Delete Workflow [%s]: Failed to start transaction [%d]", m_workflow.name.c_str(),
                           static_cast<int>(rc));
            return refuse(Msg::SnapshotWorkflowDeleteNotStarted, {m_workflow.name});
        }
        if (!EntityDeletionHandlers::of(m_manager.app())
                 .deleteWorkflow(m_workflow.workflowId, m_workflow.name, m_call.requestValue(), &m_call.info()->socket,
                                 tran))
            return answeredElsewhere();
        if (long rc = tran.commitOwned(&error)) {
            EvDebug::Error(kSetTag, "Delete Workflow [%s]: Failed to commit [%d]: %s", m_workflow.name.c_str(),
                           static_cast<int>(rc), error.c_str());
            return refuse(Msg::SnapshotWorkflowOperationFailed, {m_workflow.name});
        }
        return true;
    }

    TopologySnapshotsHandlers& m_manager;
    WorkflowNameItem m_workflow;
    std::string m_unitName;
    std::unique_ptr<SnapshotVolWorkFlow> m_flow;
    std::list<unsigned long> m_operations[4];
    std::list<unsigned long> m_volumeNumbers[2];
    std::list<std::string> m_volumeNames;
    std::unique_ptr<std::string> m_renamedFrom;
};

}  // namespace

long TopologySnapshotsHandlers::onMsgGetWorkflows(MessageInfo* info) {
    return runLegacyFrame(*this, kGetWorkflows, info, [&](LegacyCall& call, const MsgGetWorkflows& r) -> long {
        MsgGetWorkflows request = r;
        EvEvent& event = call.event();
        if (request.detail > kFullProperties) {
            EvDebug::Error(kGetTag, "Detail [%u] names no workflow", request.detail);
            call.fail(event.evPrintf(Msg::RequestItemMissingOrInvalid));
            return 0;
        }
        std::list<unsigned long> ids;
        if (int rc = ClientApplicationList::getSnapshotWorkflowList(request.clientId, ids)) {
            EvDebug::Error(kGetTag, "Error getSnapshotWorkflowList [%d]", rc);
            call.fail(event.evPrintf(Msg::SnapshotWorkflowsNotListed));
            return 0;
        }
        for (unsigned long id : ids) {
            WorkflowNameItem workflow{static_cast<uint32_t>(id), std::string()};
            if (!lookupPropsForWorkflow(&request, &workflow, request.detail == kFullProperties)) {
                event << workflow.name;
                call.fail(event.evPrintf(Msg::SnapshotWorkflowNotRead));
                return 0;
            }
        }
        return 0;
    });
}

bool TopologySnapshotsHandlers::lookupPropsForWorkflow(MsgGetWorkflows*, WorkflowNameItem* item, bool full) {
    auto failed = [](const char* line, int rc) {
        EvDebug::Error(kWorkflowTag, line, rc);
        return false;
    };
    SnapshotVolWorkFlow workflow(item->workflowId);
    bool deleted = false;
    int rc = workflow.lookup();
    if (!rc) rc = workflow.isDeleted(deleted);
    if (rc) return failed("Unable to do lookup, error [%d]", rc);
    if (deleted) return true;
    workflow.getWorkflowName(item->name);
    LegacyItems items(*this);
    items.addRecord(Item::WorkflowName, item->workflowId, item->name);
    if (!full) {
        items.addEnd(0);
        return true;
    }
    unsigned long unitId = 0;
    if ((rc = workflow.getsnapshotVolId(unitId))) return failed("Unable to getsnapshotVolId, error [%d]", rc);
    SnapshotVolSubclient unit(unitId);
    std::string name;
    if (!(rc = unit.lookup())) rc = unit.getSubclientName(name);
    if (rc) return failed("Unable to do lookup, error [%d]", rc);
    items.addRecord(Item::AssocSnapshotSubclient, static_cast<uint32_t>(unitId), name);
    unsigned long long flags = 0;
    if ((rc = workflow.getFlags(flags))) return failed("Unable to getFlags, error [%d]", rc);
    items.addInt(Item::WorkflowFlags, static_cast<uint32_t>(flags));
    struct HostReads {
        ItemId host, command;
        int (SnapshotVolWorkFlow::*id)(unsigned long&) const;
        int (SnapshotVolWorkFlow::*name)(std::string&) const;
        int (SnapshotVolWorkFlow::*commandText)(std::string&) const;
        const char *idLine, *nameLine, *commandLine;
    };
    const HostReads hosts[] = {{Item::WorkflowMountHost, Item::WorkflowMountCommand,
                                &SnapshotVolWorkFlow::getMountHostId, &SnapshotVolWorkFlow::getMountHostName,
                                &SnapshotVolWorkFlow::getMountCommand, "Unable to getMountHostId, error [%d]",
                                "Unable to getMountHostName, error [%d]", "Unable to getMountCommand, error [%d]"},
                               {Item::WorkflowUnmountHost, Item::WorkflowUnmountCommand,
                                &SnapshotVolWorkFlow::getUnmountHostId, &SnapshotVolWorkFlow::getUnmountHostName,
                                &SnapshotVolWorkFlow::getUnmountCommand, "Unable to getUnmountHostId, error [%d]",
                                "Unable to getUnmountHostName, error [%d]", "Unable to getUnmountCommand, error [%d]"}};
    for (const HostReads& reads : hosts) {
        unsigned long hostId = 0;
        std::string hostName, command;
        if ((rc = (workflow.*reads.id)(hostId))) return failed(reads.idLine, rc);
        if ((rc = (workflow.*reads.name)(hostName))) return failed(reads.nameLine, rc);
        items.addRecord(reads.host, static_cast<uint32_t>(hostId), hostName);
        if ((rc = (workflow.*reads.commandText)(command))) return failed(reads.commandLine, rc);
        items.addText(reads.command, command);
    }
    std::list<unsigned long> operations[4];
    if ((rc = workflow.getWorkFlowOperation(operations[0], operations[1], operations[2], operations[3])))
        return failed("Unable to getWorkFlowOperation, error [%d]", rc);
    size_t index = 0;
    for (unsigned long first : operations[0]) {
        const uint32_t words[3] = {static_cast<uint32_t>(first), static_cast<uint32_t>(entryAt(operations[2], index)),
                                   static_cast<uint32_t>(entryAt(operations[3], index))};
        ++index;
        items.addBytes(Item::WorkflowOperation, words, sizeof words);
        if (first != kVolumeOperation) continue;
        std::list<unsigned long> firstNumbers, secondNumbers;
        std::list<std::string> names;
        if ((rc = workflow.getSnapshotVolumeInfo(firstNumbers, secondNumbers, names)))
            return failed("Unable to getSnapshotVolumeInfo, error [%d]", rc);
        size_t volume = 0;
        for (unsigned long number : firstNumbers) {
            const std::string payload = numbersAndName(number, entryAt(secondNumbers, volume), entryAt(names, volume));
            ++volume;
            items.addBytes(Item::WorkflowVolume, payload.data(), payload.size());
        }
    }
    items.addEnd(0);
    return true;
}

long TopologySnapshotsHandlers::onMsgSetWorkflow(MessageInfo* info) {
    return runLegacyFrame(*this, kSetWorkflow, info, [&](LegacyCall& call, const NoRecord&) -> long {
        WorkflowSetRequest(*this, call).run();
        return 0;
    });
}
