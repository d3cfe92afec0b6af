// Deleting one agent of a client with everything below it, and bringing a
// deconfigured NAS agent back.

#include "Db/Proc/MMS2CanDeconfigureNASClient.h"
#include "Db/Tbl/APP_ZIPWorkFlowName.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/deletion/DeletionAudit.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/NasReconfiguration.h"
#include "entity/deletion/RemovalChain.h"
#include "framework/FrameTransaction.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/agents/SqlServerAgent.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/PatchInformation.h"
#include "platform/entity/media/NasClients.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"

#include <cstdarg>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

namespace {

// Takes one agent item at a time from the shared control frame, checks the caller's rights, then
// either deletes the agent or reconfigures it. A delete runs AgentDeletion on the call's
// transaction: refusal checks, job and history cleanup, workflows, the application ids, and last
// the agent's own row. Its steps return bool and share the ids and the transaction; the first
// false stops the rest, because that step has already given the reply. The success reply is sent
// after the transaction has ended well. Reconfiguring takes its own path and shares the call's
// transaction object, but none of the deletion steps.
constexpr const char* kTag = "::onControlAppType";

// Reply texts (event catalogue).
const unsigned long kDataAgingDisabled = 0x3E000A9F;

// NAS refusals by problem type.
const unsigned long kNasDrivePools = 0x29000030;
const unsigned long kNasLibraryController = 0x29000031;
const unsigned long kNasArray = 0x29000033;
const unsigned long kNasUnknown = 0x29000009;

// Results of removeAllAppIds that chainRemoved answers with a reply of their own. Another non-zero
// result, apart from Msg::NoApplicationIdToRemove, gets the general deletion message.
const int kSnapshotsMountedResult = 85;
const int kWormDataResult = 92;
const int kDataAgingDisabledResult = -1000;
const int kNasCheckLine = 2824;
// The getNextRow status that ends the workflow loop normally. A different non-zero status there
// means that reading failed, not that the rows ran out.
const int kNoMoreRows = 100;

// Fixed settings that onControlAppType hands to runControlFrame together with the lambda for one
// item.
constexpr ControlFrame kControlAppType{kTag,
                                       Msg::GUIMSG_APPMGR_DEL_APPTYPE,
                                       "Invalid item [%d-%s]",
                                       "Invalid operation [%lu]",
                                       {ControlItem::Named, ControlItem::Ignored, ControlItem::Invalid,
                                        ControlItem::Invalid, ControlItem::Named, ControlItem::Invalid}};

// The deletion of one agent, step by step, on the operation's transaction.
class AgentDeletion {
public:
    // Members are initialised in the order of their declaration, so m_ids must stay declared
    // before m_client and m_type, which are read from it. The references to the call and the
    // transaction mean that both must outlive this object.
    AgentDeletion(EntityDeletionHandlers& manager, ControlCall& call, DBtran& tran)
        : m_manager(manager),
          m_call(call),
          m_ids(call.ids()),
          m_tran(tran),
          m_client(static_cast<int>(m_ids.clientId)),
          m_type(m_ids.appType) {}

    // True when the agent is gone; false after the one failure reply.
    bool run();

private:
    bool nasMayGo();
    bool tenantsMayGo();
    bool dagFlagCleared();
    bool trindleFlagCleared();
    bool jobsAndHistoryCleaned();
    bool workflowsRemoved();
    bool chainRemoved();
    bool agentRowRemoved();
    void patchInformationRemoved();

    // Needed for the deletions that the handlers class itself offers: workflows, snapshot volume
    // units and the cleanup of replication sets.
    EntityDeletionHandlers& m_manager;
    ControlCall& m_call;
    const ControlIds& m_ids;
    DBtran& m_tran;
    // Signed copy of the client id, for the calls that take an int and the log formats that use
    // %d.
    int m_client;
    unsigned long m_type;
};

// Asks a stored procedure whether the NAS client is still in use and turns its answer into a
// refusal. It runs before any cleanup, so a client still in use is turned away early. A failure to
// read the row also refuses the deletion, since without an answer the client cannot be assumed
// free.
bool AgentDeletion::nasMayGo() {
    MMS2CanDeconfigureNASClient check(&m_tran);
    check.setValues(m_client, 1);
    if (getOneRow(&check, false, -1, 0) != 0)
        return m_call.refuse(Msg::GUIMSG_ARCHMGR_DB_ERROR,
                             "Problem while executing cursor MMS2CanDeconfigureNASClient. Line %d", kNasCheckLine);
    // Both 0 and -1 let the deletion go on. For example, 2 refuses with kNasLibraryController, 3
    // and 4 share kNasArray, and an unlisted value such as 7 refuses with kNasUnknown, so a new
    // problem type blocks the deletion until it gets a case here.
    switch (check.getDataPtr()->problemType) {
    case 0:
    case -1: return true;
    case 1:
        return m_call.refuse(kNasDrivePools,
                             "Cannot deconfigure as there are still drivepools configured for this NAS client");
    case 2:
        return m_call.refuse(kNasLibraryController,
                             "Cannot deconfigure as this NAS client is still being used as a library controller");
    case 3:
    case 4: return m_call.refuse(kNasArray, "Cannot deconfigure as this NAS client is still being used as an Array");
    default:
        return m_call.refuse(kNasUnknown,
                             "MMS2CanDeconfigureNASClient returned an unknown error code as to why this client "
                             "cannot be deconfigured");
    }
}

// Refuses while the client is tied to tenant accounts; the handler fills the string with their
// names for the log and the reply.
bool AgentDeletion::tenantsMayGo() {
    std::string tenants;
    if (!m_manager.isAssociatedToTenantAccount(m_ids.clientId, tenants)) return true;
    EvDebug::Error(kTag, "Client [%s] is associated with tenant clients [%s]", m_ids.clientName.c_str(),
                   tenants.c_str());
    // The client name goes into the event first and the tenants second, both before refuse is
    // called, so that they are in the event when the reply is made.
    m_call.event() << m_ids.clientName << tenants;
    return m_call.refuse(Msg::GUIMSG_CLIENT_DEL_FAILED_ASSOC_TENANT, nullptr);
}

// Loads the client, refuses if it is reported as DAG associated, and otherwise clears its DAG mark
// and stores it. The client must be looked up first, because modify writes back the object that
// lookup loaded.
bool AgentDeletion::dagFlagCleared() {
    KZClient client(m_ids.clientId);
    const std::string name = m_ids.clientItemName();
    if (int rc = client.lookup(&m_tran))
        return m_call.refuse(Msg::GUIMSG_CLIENTLOOKUP_FAILED,
                             "Client lookup failed for client ID [%s]. Error Code [%d]", name.c_str(), rc);
    bool associated = false;
    if (client.isDAGAssociatedClient(associated, &m_tran) == 0 && associated) {
        EvDebug::DebugLvl(kTag, 7, "client [%d], apptype [%d] is associated to DAG", m_client,
                          static_cast<int>(m_type));
        return m_call.refuse(Msg::GUIMSG_APPMGR_DAG_ASSOCIATED_DEL_CLIENT_MARK, nullptr);
    }
    // This call gets no transaction; the modify that follows does, and its failure refuses the
    // deletion.
    client.clearDAGClient();
    if (int rc = client.modify(&m_tran))
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE, "Failed to modify client ID [%s]. Error Code [%d]",
                             name.c_str(), rc);
    return true;
}

// Clears the client's mark on the deletion's transaction, so the change belongs to the same unit
// of work as the removal of the agent.
bool AgentDeletion::trindleFlagCleared() {
    if (int rc = ClientProperties(m_ids.clientId).clearExhcangeTrindleClient(&m_tran))
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE,
                             "Clear exchange trindle failed for client ID [%s]. Error Code [%d]",
                             m_ids.clientItemName().c_str(), rc);
    return true;
}

// Refuses while jobs run for the agent, then removes what earlier jobs and schedules left. The job
// check comes first, so that no history is taken away under a running job. Each later step stops
// the deletion if it fails, with the message and log text of that step.
bool AgentDeletion::jobsAndHistoryCleaned() {
    KZManageDBForJM jobs;
    const unsigned long jobHalvorn =
        m_type == 0 ? KZManageDBForJM::getDefaultHalvornID() : JMAppMgr::getDefaultHalvornID();
    if (jobs.areJobsRunningForClient(m_ids.clientId, m_type, jobHalvorn, false, false, false, m_type > 0))
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE_JOBS, nullptr);
    EvDebug::DebugLvl(kTag, 7, "JM indicates that no jobs are running for client [%d], apptype [%d]", m_client,
                      static_cast<int>(m_type));
    EvDebug::DebugLvl(kTag, 7, "Cleaning appType [%d] from jobAction for clientId: [%d].", static_cast<int>(m_type),
                      m_client);
    const int type = static_cast<int>(m_type);
    // Mind the two conventions in this method: the history, schedule and restore task helpers
    // report success as 1, while deleteNDMPHost reports it as 0.
    if (PopulateActivity(&m_tran).cleanClientApptype(m_call.event(), m_ids.clientId, m_type) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE_ACT,
                             "Failed to cleanClientApptype for appType [%d] for clientId: [%d].", type, m_client);
    if (jobs.deleteRstHistory(m_ids.halvornId, 0, m_ids.clientId, m_type, &m_tran, 0) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE,
                             "Failed to deleteRstHistory for appType [%d] for clientId: [%d].", type, m_client);
    // The type test stands first, so for other agents deleteAdminHistory is not called at all and
    // cannot fail the deletion.
    if (m_type == AppType::RecoveryDirector &&
        jobs.deleteAdminHistory(m_ids.halvornId, m_ids.clientId, AppType::RecoveryDirector, 0, 0, 0, &m_tran) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE,
                             "Failed to deleteAdminHistory for RD jOV for clientId: [%d].", m_client);
    if (deleteScheduledEvent(&m_tran, 1, m_ids.halvornId, m_ids.clientId, m_type, 0, 0, 0) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE,
                             "Failed to deleteScheduledEvent for appType [%d] for clientId: [%d].", type, m_client);
    if (deleteRestoreTasks(&m_tran, m_ids.halvornId, m_ids.clientId, m_type, 0, 0) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE,
                             "Failed to deleteRestoreTasks for appType [%d] for clientId: [%d].", type, m_client);
    // The NDMP host entry goes with the NAS agent alone; the short circuit leaves it untouched
    // when another agent of the same client is deleted.
    if (m_type == AppType::Nas && KZMMNDMPHostInfo(1).deleteNDMPHost(m_ids.clientId, &m_tran) != 0)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE, "Failed to deleteNDMPHost for clientId: [%d].", m_client);
    return true;
}

// The workflow agent's workflows and snapshot volume units; a failing one has replied.
bool AgentDeletion::workflowsRemoved() {
    // Goes through the workflows whose unit belongs to this client, then through the units of the
    // snapshot volume backup set. For client 12 the condition ends in "clientId = 12": it filters
    // by client and not by agent type.
    APP_ZIPWorkFlowName workflows(&m_tran);
    workflows.setWhere(" zipvolunit IN (SELECT id FROM APP_application where clientId = %lu)", m_ids.clientId);
    int rows = 0, status;
    // Status 0 means a row was read. The loop variable keeps the last status, which is tested
    // below to tell the normal end, 100, from a failure.
    while ((status = getNextRow(&workflows, &rows, -1, 0)) == 0) {
        const APP_ZIPWorkFlowName_t* row = workflows.getDataPtr();
        if (!m_manager.deleteWorkflow(static_cast<unsigned long>(row->id), row->name, m_call.requestValue(),
                                      &m_call.info()->socket, &m_tran))
            return false;
    }
    // The row counter only selects the log text: 0 blames opening the cursor, a higher count
    // blames a later fetch. The reply is the same in both cases.
    if (status != kNoMoreRows)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE, rows == 0 ? "openCursor error while deleting workflows"
                                                                       : "fetchCursor error while deleting workflows");
    // Starts at 0 so that a name lookup that finds nothing leaves it at 0. Both lists then stay
    // empty, the loop below does nothing, and the agent counts as having no snapshot units.
    unsigned long unitSet = 0;
    EvExternal(0).getBackupSetIdFromName(&unitSet, SnapshotVolBackupSetName, m_ids.clientId, m_type,
                                         KZ_DEFAULT_INSTANCE_ID, nullptr, &m_tran);
    std::list<unsigned long> units;
    std::list<std::string> names;
    if (unitSet != 0) {
        if (int rc = ClientApplicationList::getSubclientList(m_ids.clientId, m_type, KZ_DEFAULT_INSTANCE_ID, unitSet,
                                                             units, names, &m_tran))
            return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE, "Error getSubclientList [%d]", rc);
    }
    // The names are walked in step with the ids, so the two lists must have the same length and
    // order. A missing name would move the iterator past the end.
    auto name = names.begin();
    for (unsigned long unit : units)
        if (!m_manager.deleteSnapshotVolumeUnit(m_ids.halvornId, m_ids.clientId, m_type, unit, *name++,
                                                m_call.info()->browserSessionId, m_call.userId(), m_call.requestValue(),
                                                &m_call.info()->socket, &m_tran))
            return false;
    return true;
}

// Clears what certain agent types keep beside their application ids, then removes the ids
// themselves and counts what is left. agentRowRemoved relies on this: it runs after true, when no
// subclient was counted below the agent.
bool AgentDeletion::chainRemoved() {
    if (AppTypeSet::sqlServerAgents(m_type)) {
        KZLastError lastError;
        if (sqlAppIdDelete(KZPI_Focus::getFocus(), m_ids.halvornId, m_ids.clientId, m_type, lastError) != 1) {
            EvDebug::Error(kTag, "Failed to sqlAppIdDelete for appType [%d] for clientId: [%d].",
                           static_cast<int>(m_type), m_client);
            // The reply carries the text of the SQL step's own error instead of a catalogue
            // message, so failText is used here and not refuse.
            m_call.failText(lastError.formatLastErrorMessage());
            return false;
        }
    }
    if (m_type == AppType::DataClassification) {
        // In the deletion's transaction, so that a later failure keeps the volumes.
        std::string text;
        if (ApplicationTypeDataClassification(m_ids.clientId, m_type).purgeDCVolume(m_ids.clientId, text, &m_tran) != 0)
            return m_call.refuse(Msg::GUIMSG_DELETE_SOME_ARCH_DATA,
                                 "Failed to Clear dataclassification data for appType [%d] for clientId: [%d].",
                                 static_cast<int>(m_type), m_client);
    }
    // The replication sets are listed and cleaned before removeAllAppIds runs, while their
    // application ids are still there.
    if (AppTypeSet::fileReplicationAgents(m_type)) {
        std::list<unsigned long> sets, flags;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getBackupSetList(sets, names, flags, m_ids.clientId, m_type,
                                                             KZ_DEFAULT_INSTANCE_ID, &m_tran, 1))
            return m_call.refuse(Msg::GUIMSG_DELETE_SOME_ARCH_DATA, "Error [%d] getting list of RepSets", rc);
        for (unsigned long set : sets) m_manager.cleanupForFlr(&m_tran, set);
    }
    // The two zeros stand where the backup set deletion passes an instance and a backup set, so
    // here the removal covers the whole agent.
    int removed = 0;
    const int rc =
        removeAllAppIds(static_cast<int>(m_ids.halvornId), m_client, static_cast<int>(m_type), 0, 0, &removed, &m_tran);
    const int type = static_cast<int>(m_type);
    const std::string clientName = m_ids.clientItemName();
    // Zeroed so that failText gets a valid empty string should the formatting calls below write
    // nothing.
    char text[1024] = {};
    switch (rc) {
    case 0:
    // An agent with no application ids is not a failure: there is nothing to remove, and its row
    // can still go.
    case Msg::NoApplicationIdToRemove: break;
    case kSnapshotsMountedResult:
        return m_call.refuse(Msg::GUIMSG_ARCHMGR_SNAPS_ARE_STILL_MOUNTED,
                             "Failed to removeAllAppIds for appType [%d] for clientId: [%d].", type, m_client);
    case kWormDataResult:
        EvDebug::Error(kTag,
                       "Failed to removeAllAppIds for appType [%d] as client: [%s] has valid data in worm storage.",
                       type, clientName.c_str());
        // The client name must be in the event before evPrintf formats the message into the buffer
        // in the caller's language.
        m_call.event() << clientName;
        m_call.event().evPrintf(Msg::GUIMSG_VALID_DATA_EXISTS_ON_WORM_STORAGE, text, sizeof text,
                                EvReturnData::returnLocaleId(m_call.requestValue()));
        m_call.failText(text);
        return false;
    case kDataAgingDisabledResult:
        EvDebug::Error(kTag,
                       "Failed to removeAllAppIds for appType [%d] as client: [%s]. Reason - Data Aging disabled.",
                       type, clientName.c_str());
        EvGetLocText(kDataAgingDisabled, text, sizeof text, m_call.requestValue());
        m_call.failText(text);
        return false;
    default:
        return m_call.refuse(Msg::GUIMSG_DELETE_SOME_ARCH_DATA,
                             "Failed to removeAllAppIds for appType [%d] for clientId: [%d].", type, m_client);
    }
    // The chain skips what it cannot resolve: nothing may stay below the agent.
    long long left = -1;
    std::string error;
    // The starting value -1 keeps a count that was never written from passing as zero. If the
    // chain reports success but 3 subclients remain, the deletion is refused and the log shows
    // [3]; if the query itself fails, its error text is logged as well.
    if (ApplicationRows::subclientCountOfAgent(m_ids.clientId, m_type, left, &m_tran, &error) != 0 || left != 0)
        return m_call.refuse(Msg::GUIMSG_DELETE_SOME_ARCH_DATA,
                             "Failed to removeAllAppIds for appType [%d] for clientId: [%d]: [%lld] "
                             "application ids are left below it. %s",
                             type, m_client, left, error.c_str());
    return true;
}

// Reads the agent and its properties first, because removeProperties needs the list, then removes
// the properties and last the row they belong to.
bool AgentDeletion::agentRowRemoved() {
    KZApplicationType agent(m_ids.clientId, m_type);
    PropertiesList properties;
    if (agent.lookup(&m_tran) != 0 || agent.getProperties(properties, &m_tran) != 0)
        return m_call.refuse(Msg::GUIMSG_DELETE_SOME_ARCH_DATA,
                             "Failed to get appType Properties appType [%d] client [%d] Error [%s]",
                             static_cast<int>(m_type), m_client, agent.getErrorString(-1).c_str());
    agent.removeProperties(properties, &m_tran);
    if (int rc = agent.remove(&m_tran))
        return m_call.refuse(Msg::GUIMSG_DELETE_SOME_ARCH_DATA, "Error [%d] removing apptype platform ", rc);
    return true;
}

// Leaves the patch rows in place while virtual clients are mapped to this physical client. It
// returns nothing: a failure here is logged and does not undo the deletion.
void AgentDeletion::patchInformationRemoved() {
    std::list<unsigned long> virtualClients;
    if (int rc = KzAPP_VMToPMMap::GetAllVMsMappedToAPM(m_ids.clientId, virtualClients, &m_tran))
        EvDebug::Error(kTag, "Failed to get the associated VMs for physical clientID [%d]. Error [%d]", m_client, rc);
    if (!virtualClients.empty()) {
        EvDebug::Debug(kTag,
                       "Not deleting patchinfo row for clientID [%d]/apptype [%d] as there are associated virtual "
                       "clients.",
                       m_client, static_cast<int>(m_type));
        return;
    }
    if (KZSimDb::DeletePatchInfoTbl(m_ids.clientId, m_type, &m_tran) != 0)
        EvDebug::Error(kTag, "Failed to delete the entries from patchInfo table for client [%d] and apptype [%d]",
                       m_client, static_cast<int>(m_type));
}

// The order matters. The refusals for client, NAS and tenants come before the first change, but
// the DAG and trindle steps already change the client before jobs are checked. If a running job
// then refuses the deletion, those changes are on the transaction, and the caller must end it with
// the false returned here.
bool AgentDeletion::run() {
    doesItStillExistInApplicationTable(&m_tran, m_client, static_cast<int>(m_type), 0, 0, 0);
    if (!canBeDeleted(m_ids.halvornId, m_ids.clientId, m_type, 0, 0, &m_tran))
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_APPTYPE_MARK, nullptr);
    if (m_type == AppType::Nas && !nasMayGo()) return false;
    if (m_type == AppType::VirtualServer && !tenantsMayGo()) return false;
    if (m_type == AppType::DunvaryDatabase && !dagFlagCleared()) return false;
    if (m_type == AppType::ExchangeTrindle && !trindleFlagCleared()) return false;
    if (!jobsAndHistoryCleaned()) return false;
    if (m_type == AppType::RecoveryDirector && !workflowsRemoved()) return false;
    // The short circuit keeps the agent row when the chain fails, so the row is not removed while
    // ids may remain below it.
    if (!chainRemoved() || !agentRowRemoved()) return false;
    patchInformationRemoved();
    // A local copy, because the ids are const and the audit call takes a writable character
    // pointer. A failed audit entry is logged, and the deletion still counts as done.
    std::string clientName = m_ids.clientName;
    if (!auditDeleteOperation(&m_tran, m_call.userId(), kAuditDeleteAgent, 0, clientName.data(), m_type, nullptr, 0,
                              nullptr, 0, nullptr, 0, nullptr))
        EvDebug::Error(kTag, "Failed to log audit trail for apptype [%d].", static_cast<int>(m_type));
    return true;
}

// Checks the agent type and client before starting the transaction, so these refusals pass nullptr
// for it, while a failure after the start hands over the open transaction. Bad input moves on to
// the next item; a database failure ends the request.
ControlOutcome reconfigureAgent(ControlCall& call) {
    const ControlIds& ids = call.ids();
    if (!AppTypeSet::reconfigurableNas(ids.appType)) {
        EvDebug::Error(kTag, "Cannot reconfigure AppType [%d]", static_cast<int>(ids.appType));
        return nasReconfigurationFailed(call, Msg::GUIMSG_REASON_NOT_NAS, nullptr, ControlOutcome::NextItem);
    }
    // This path branches off before the handler's own test for a missing client, so it needs this
    // one.
    if (ids.clientId == 0) {
        call.fail(Msg::GUIMSG_APPMGR_DEL_CLIENT);
        return ControlOutcome::NextItem;
    }
    FrameTransaction& tran = call.transaction();
    if (tran.start() != 0) {
        EvDebug::Error(kTag, "Error starting transaction: [%s].", tran.errorText().c_str());
        return nasReconfigurationFailed(call, Msg::GUIMSG_REASON_BEGINTRANSACTION_FAILED, nullptr,
                                        ControlOutcome::EndRequest);
    }
    // Must succeed before the client is looked up and undeleteNasAgent is called; otherwise the
    // request ends without a further reply from here.
    if (!nasAgentDeconfigured(call, tran, ids.appType, "Errorcode [%d] fetching appType properties [%s]."))
        return ControlOutcome::EndRequest;
    KZClient client(ids.halvornId, ids.clientId);
    std::string clientName;
    if (client.lookup(tran) != 0 || client.getName(clientName, tran) != 0) {
        EvDebug::DebugLvl(kTag, 1, "Error looking up client Info");
        return nasReconfigurationFailed(call, Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE, tran,
                                        ControlOutcome::EndRequest);
    }
    return undeleteNasAgent(call, tran, clientName);
}

}  // namespace

void EntityDeletionHandlers::onControlAppType(MessageInfo* info) {
    // The lambda captures by reference and uses this handler, so it is valid only while this call
    // runs and must not be stored.
    runControlFrame(kControlAppType, info, [&](ControlCall& call) {
        const ControlIds& ids = call.ids();
        EvDebug::DebugLvl(kTag, 7, "Operation [%s]: client [%lu], apptype [%lu]",
                          getDBOperationName(ids.operation).c_str(), ids.clientId, ids.appType);
        // The rights check stands before the branch on the operation, so it covers reconfiguring
        // as well as deleting.
        if (!call.mayManage(0, 0, 0)) return ControlOutcome::EndRequest;
        if (ids.operation == OPERATION_RECONFIGURE) return reconfigureAgent(call);
        if (ids.operation != OPERATION_DELETE) return call.invalidOperation();
        // Zero means the item named no client or agent. Going on would be dangerous, since the
        // removal calls use 0 for a level that is not narrowed down.
        if (ids.clientId == 0 || ids.appType == 0) {
            EvDebug::Error(kTag, "Operation [%s] names no client or agent: client [%lu], apptype [%lu]",
                           getDBOperationName(ids.operation).c_str(), ids.clientId, ids.appType);
            call.fail(Msg::GUIMSG_APPMGR_DEL_APPTYPE);
            return ControlOutcome::NextItem;
        }
        FrameTransaction& tran = call.transaction();
        if (!call.startTransaction(Msg::GUIMSG_APPMGR_DEL_APPTYPE_ACT)) return ControlOutcome::EndRequest;
        // run() is an argument, so the whole deletion finishes before endTransaction is entered
        // with its result. Success is reported only after endTransaction returns true.
        if (!call.endTransaction(AgentDeletion(*this, call, tran).run(), Msg::GUIMSG_APPMGR_DEL_APPTYPE))
            return ControlOutcome::EndRequest;
        call.succeed();
        call.event() << ids.appTypeName;
        call.event().InfoEvent(Msg::GUIMSG_DELETE_APPTYPE, 0, 256);
        return ControlOutcome::NextItem;
    });
}
