// The console's control request for one backup set: its deletion with the
// history, schedules, restore tasks, consistency points, job statistics and
// indexing data it leaves, then every application id below it, in one
// transaction per delete operation.

#include "Db/Proc/archDeleteIndexingAFOnDeletingBackupSet.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_Client.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/deletion/DeletionAudit.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/RemovalChain.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/agents/SqlServerAgent.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/replication/ReplicationCleanup.h"
#include "platform/entity/rows/JobRows.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"

#include <cstdarg>
#include <list>
#include <string>

namespace {

// Deletes one backup set for two callers. The console's request arrives through runControlFrame;
// the configuration service calls deleteListedBackupSet, which builds the same ids from the
// database. Both meet in deleteBackupSet, which checks ids and rights, opens a transaction, lets
// BackupSetDeletion do the work and replies. For replication sets, the pairs collected during the
// checks are kept in the object and reported to the job manager after the transaction has ended.
constexpr const char* kTag = "::onControlBackupSet";

const unsigned long kConsistencyPoints = 0x39000072;

// The pair states in which a replication set may be deleted; pairsDeletable refuses any other.
const int kPairNew = 0, kPairAborted = 6;
// Used for a set that is looked up by its id, where no console item supplies this value.
constexpr unsigned long kLocalHalvorn = 2;

// Serves both ways in: runControlFrame uses it for console requests, and deleteListedBackupSet
// builds its ControlCall with it.
constexpr ControlFrame kControlBackupSet{kTag,
                                         Msg::GUIMSG_APPMGR_DEL_BACKUPSET,
                                         "Invalid item [%lu-%s]",
                                         "Invalid operation [%lu]",
                                         {ControlItem::Named, ControlItem::Kept, ControlItem::Named,
                                          ControlItem::Invalid, ControlItem::Kept, ControlItem::Kept}};

// Holds the state of one deletion. The same object must be kept from run() to completePairs(),
// because the pairs found by the first are needed by the second. The call and the transaction are
// held by reference and must outlive it.
class BackupSetDeletion {
public:
    BackupSetDeletion(ControlCall& call, DBtran& tran)
        : m_call(call),
          m_ids(call.ids()),
          m_tran(tran),
          m_client(static_cast<int>(m_ids.clientId)),
          m_set(static_cast<int>(m_ids.backupSetId)) {}

    // True when the backup set is gone; false after the one failure reply.
    bool run();
    // Decides more than the texts: it selects the pair check, the consistency point cleanup and
    // the audit operation.
    bool isReplicationSet() const { return AppTypeSet::fileReplicationPairs(m_ids.appType); }
    // Tells the job manager that the jobs of the deleted set's pairs have ended.
    void completePairs() const;

private:
    bool noJobsRunning();
    bool pairsDeletable();
    bool historyCleaned();
    bool consistencyPointsRemoved();
    void jobStatisticsRemoved();
    bool indexingDataRemoved();
    bool applicationIdsRemoved();

    ControlCall& m_call;
    const ControlIds& m_ids;
    DBtran& m_tran;
    int m_client, m_set;
    // Filled by pairsDeletable, which runs for replication sets only; for other sets it stays
    // empty and completePairs does nothing.
    std::list<unsigned long> m_pairs;
};

// Refuses if the job query cannot be set up or reports a running job. An instance id of 0 means
// that none was given, so the query without an instance is used.
bool BackupSetDeletion::noJobsRunning() {
    KZJobQuery jobs;
    if (!jobs.init(0)) return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_BACKUPSET_JM, nullptr);
    if (m_ids.instanceId == 0) {
        // Without an instance, a set of type FileReplicationKind1090 is let through without
        // asking; with one, it is queried like the others. Replication sets get their own message.
        if (m_ids.appType != AppType::FileReplicationKind1090 &&
            jobs.areJobsRunningForBkpSet(m_ids.clientId, m_ids.appType, m_ids.backupSetId))
            return m_call.refuse(
                isReplicationSet() ? Msg::GUIMSG_APPMGR_DEL_REPSET_JOBS : Msg::GUIMSG_APPMGR_DEL_BACKUPSET_JOBS,
                nullptr);
        EvDebug::DebugLvl(kTag, 7,
                          "JM indicates that no jobs are running for client [%d], apptype [%d], backupset [%d]",
                          m_client, static_cast<int>(m_ids.appType), m_set);
    } else {
        if (jobs.areJobsRunningForBkpSet(m_ids.clientId, m_ids.appType, m_ids.instanceId, m_ids.backupSetId))
            return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_BACKUPSET_JOBS, nullptr);
        EvDebug::DebugLvl(kTag, 7,
                          "JM indicates that no jobs are running for client [%d], apptype [%d], instance [%d], "
                          "backupset [%d]",
                          m_client, static_cast<int>(m_ids.appType), static_cast<int>(m_ids.instanceId), m_set);
    }
    jobs.closeConnection();
    return true;
}

// Collects the set's pairs and refuses unless each one that can be looked up is new or aborted.
// States 0 and 6 pass; a pair in state 3, for example, stops the deletion and is named in the log.
bool BackupSetDeletion::pairsDeletable() {
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(m_pairs, names, m_ids.appType, m_ids.backupSetId, nullptr, 15) != 0)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_REPSET, "Delete Replication Set Failed");
    for (unsigned long pairId : m_pairs) {
        FileReplicationSubClient pair(pairId);
        if (pair.lookup(nullptr) != 0) {
            EvDebug::Error(kTag, "Subclient lookup failed.");
            // A pair that cannot be looked up does not block the deletion. It stays in m_pairs, so
            // completePairs still reports it.
            continue;
        }
        int state = 0;
        // An unreadable state refuses the deletion, since the initial 0 would otherwise pass as a
        // new pair.
        if (pair.getPairState(state, nullptr) != 0)
            return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_REPSET,
                                 "Delete Replication Set Failed: Unable to check pair state.");
        if (state != kPairNew && state != kPairAborted)
            return m_call.refuse(
                Msg::GUIMSG_APPMGR_DEL_FLR_SET_ABORT,
                "Delete Replication Set Failed: Pair [%lu]'s state is not valid for deletion (can delete "
                "only aborted, new).",
                pairId);
    }
    return true;
}

// Removes restore history, schedules and restore tasks, with SQL Server steps before and after.
// The first of these asks whether the deletion is allowed, so it must stay ahead of the removals.
bool BackupSetDeletion::historyCleaned() {
    const ControlIds& ids = m_ids;
    if (AppTypeSet::sqlServerBackupSets(ids.appType)) {
        KZLastError lastError;
        if (sqlCheckForDatabaseDeletionAllowed(KZPI_Focus::getFocus(), ids.halvornId, ids.clientId, ids.backupSetId,
                                               lastError) != 1) {
            m_call.failText(lastError.formatLastErrorMessage());
            return false;
        }
    }
    // These helpers report success as 1, so 0 is a failure here, unlike in most of the other calls
    // in this class.
    if (KZManageDBForJM().deleteRstHistory(ids.halvornId, m_set, ids.clientId, ids.appType, &m_tran, 0) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_BACKUPSET,
                             "Failed to deleteRstHistory for backupset [%d] for clientId: [%d].", m_set, m_client);
    if (deleteScheduledEvent(&m_tran, 1, ids.halvornId, ids.clientId, ids.appType, ids.instanceId, ids.backupSetId,
                             0) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_BACKUPSET,
                             "Failed to deleteScheduledEvent for backupset [%d] for clientId: [%d].", m_set, m_client);
    if (deleteRestoreTasks(&m_tran, ids.halvornId, ids.clientId, ids.appType, ids.instanceId, ids.backupSetId) != 1)
        return m_call.refuse(Msg::GUIMSG_APPMGR_DEL_BACKUPSET,
                             "Failed to deleteRestoreTasks for backupset [%d] for clientId: [%d].", m_set, m_client);
    if (AppTypeSet::sqlServerBackupSets(ids.appType)) {
        KZLastError lastError;
        if (sqlAppIdBackupSetDelete(KZPI_Focus::getFocus(), ids.halvornId, ids.clientId, ids.instanceId,
                                    ids.backupSetId, lastError) != 1) {
            EvDebug::Error(kTag, "Failed to sqlAppIdBackupSetDelete for backupset [%d] for clientId: [%d].", m_set,
                           m_client);
            m_call.failText(lastError.formatLastErrorMessage());
            return false;
        }
    }
    return true;
}

// A replication set loses its consistency points, and failing to remove them stops the deletion. A
// file system set that is linked to a replication set only has the backup flag of that set turned
// off; trouble there does not stop anything.
bool BackupSetDeletion::consistencyPointsRemoved() {
    if (isReplicationSet()) {
        ReplicationMgrResult result;
        if (!ReplicationMgr::DeleteAllCPsByRepSetId({m_ids.backupSetId}, result, &m_tran)) {
            // The set's name must be in the event before refuse makes the reply.
            m_call.event() << m_ids.backupSetName;
            return m_call.refuse(
                kConsistencyPoints,
                "Failed to remove the consistency points for rep set [%d] for clientId: [%d]. ErrorMsg = "
                "[%s]",
                m_set, m_client, result.errorText.c_str());
        }
        // A temporary handler object is enough here, as this class keeps no reference to the one
        // that received the request.
        EntityDeletionHandlers().cleanupForFlr(&m_tran, m_ids.backupSetId);
    } else if (AppTypeSet::flrFileSystemBackupSets(m_ids.appType)) {
        unsigned long repSetId = 0;
        // An id of 0 means that no replication set is linked, so there is no flag to turn off.
        if (FsBackupSet(m_ids.backupSetId).getFLRrepSetId(repSetId, &m_tran) == 0 && repSetId != 0) {
            FileReplicationBackupSet replicationSet(repSetId);
            if (replicationSet.lookup(&m_tran) == 0 && replicationSet.setBackupConsistPointsFlag(false, &m_tran) == 0)
                replicationSet.update(&m_tran);
        }
    }
    return true;
}

// Returns nothing on purpose for run(): leftover statistics are logged and the deletion goes on.
void BackupSetDeletion::jobStatisticsRemoved() {
    if (JobRows::removeBackupSetStatistics(m_set, m_client, &m_tran, nullptr) != 0) {
        m_call.event() << m_ids.backupSetName;
        EvDebug::Error(kTag,
                       "Failed to remove appids from jmbkpstats for backupset %d Clientid %d continuing with "
                       "deletion",
                       m_set, m_client);
    }
}

// The stored procedure finds the indexing data by the set's GUID, so the GUID is read while the
// set's records are still there. This is why run() calls it before applicationIdsRemoved.
bool BackupSetDeletion::indexingDataRemoved() {
    std::string guid;
    if (BackupSet(m_ids.backupSetId).getGUIDStr(guid, &m_tran) != 0)
        return m_call.refuse(Msg::GUIMSG_ARCHMGR_FAILEDDELETEINDEXINGAF, "Failed to get backupset [%d] GUID.", m_set);
    EvDebug::Debug("onControlBackupSet", "Calling ArchDeleteIndexingAFOnDeletingBackupSetProc with backupSetGUID [%s]",
                   guid.c_str());
    ArchDeleteIndexingAFOnDeletingBackupSet procedure(&m_tran);
    procedure.setValues(guid.c_str(), 0);
    if (getOneRow(&procedure, false, -1, 0) != 0)
        return m_call.refuse(Msg::GUIMSG_ARCHMGR_FAILEDDELETEINDEXINGAF,
                             "Failed ArchDeleteIndexingAFOnDeletingBackupSet proc. ");
    const ArchDeleteIndexingAFOnDeletingBackupSet_t* row = procedure.getDataPtr();
    // Two failures are told apart: getOneRow reports that the procedure gave no row, while retVal
    // reports that it ran and failed, with its reason in retStr.
    if (row->retVal != 0)
        return m_call.refuse(Msg::GUIMSG_ARCHMGR_FAILEDDELETEINDEXINGAF,
                             "Failed ArchDeleteIndexingAFOnDeletingBackupSet proc. Error string [%s].", row->retStr);
    EvDebug::Debug(kTag, "ArchDeleteIndexingAFOnDeletingBackupSet proc return string [%s].", row->retStr);
    return true;
}

// The Oracle records name the backup set's subclients: they go just before
// the chain removes those.
bool BackupSetDeletion::applicationIdsRemoved() {
    // Only agent types that keep table space records by backup set have anything to remove here.
    if (AppTypeSet::oracleTableSpacesByBackupSet(m_ids.appType)) {
        OraDataFile(m_ids.instanceId, m_ids.backupSetId).DeleteByBackupsetId(&m_tran);
        OraTableSpace(m_ids.instanceId, m_ids.backupSetId, 0).DeleteByBackupsetId(&m_tran);
    }
    int removed = 0;
    // Instance and backup set narrow the removal to this set; the agent deletion passes 0 for both
    // to take everything below the agent.
    const int result = removeAllAppIds(static_cast<int>(m_ids.halvornId), m_client, static_cast<int>(m_ids.appType),
                                       static_cast<int>(m_ids.instanceId), m_set, &removed, &m_tran);
    // A message id of 0 means that the result counts as success. Any other id becomes the reply.
    if (unsigned long message = removalFailureMessage(result))
        return m_call.refuse(message, "Failed to removeAllAppIds for backupset [%d] for clientId: [%d].", m_set,
                             m_client);
    return true;
}

// Call it after the transaction has ended well. The set is already gone by then, so a pair that
// cannot be completed is logged and the loop goes on with the next.
void BackupSetDeletion::completePairs() const {
    for (unsigned long pairId : m_pairs) {
        std::string reason;
        if (JMAppMgr::completeCDR(pairId, &reason) != 0) EvDebug::Error(kTag, "%s", reason.c_str());
    }
}

bool BackupSetDeletion::run() {
    doesItStillExistInApplicationTable(&m_tran, m_client, static_cast<int>(m_ids.appType),
                                       static_cast<int>(m_ids.instanceId), m_set, 0);
    // Evaluated left to right and stopped at the first false, so the job and pair checks come
    // before any history is removed. Pairs are checked for replication sets only.
    if (!noJobsRunning() || (isReplicationSet() && !pairsDeletable()) || !historyCleaned() ||
        !consistencyPointsRemoved())
        return false;
    jobStatisticsRemoved();
    // The application ids go last, after the steps that still need the set's records.
    if (!indexingDataRemoved() || !applicationIdsRemoved()) return false;
    const unsigned long operation = isReplicationSet() ? kAuditDeleteReplicationBackupSet
                                    : m_ids.appType == AppType::FileReplicationKind1090 ? kAuditDeleteBackupSetKind1090
                                                                                        : kAuditDeleteBackupSet;
    // Copies, because the ids are const and the audit call wants writable character pointers. A
    // failed audit entry does not fail the deletion.
    std::string clientName = m_ids.clientName, backupSetName = m_ids.backupSetName;
    if (!auditDeleteOperation(&m_tran, m_call.userId(), operation, 0, clientName.data(), m_ids.appType, nullptr,
                              m_ids.instanceId, nullptr, 0, backupSetName.data(), 0, nullptr))
        EvDebug::Error(kTag, "Failed to log audit trail for backupset [%d-%s].", m_set, backupSetName.c_str());
    return true;
}

// Common path of the console and the configuration service. It returns NextItem after a success or
// an item without ids, and EndRequest when rights or the transaction fail.
ControlOutcome deleteBackupSet(ControlCall& call) {
    const ControlIds& ids = call.ids();
    EvDebug::DebugLvl(kTag, 7, "Operation [%s]: client [%lu], apptype [%lu], instance [%lu], backupset [%lu]",
                      getDBOperationName(ids.operation).c_str(), ids.clientId, ids.appType, ids.instanceId,
                      ids.backupSetId);
    // The instance is not tested, because 0 is accepted there and noJobsRunning has a branch for
    // it.
    if (ids.clientId == 0 || ids.appType == 0 || ids.backupSetId == 0) {
        EvDebug::Error(kTag, "Operation [%s] names no backup set", getDBOperationName(ids.operation).c_str());
        call.fail(Msg::GUIMSG_APPMGR_DEL_BACKUPSET);
        return ControlOutcome::NextItem;
    }
    if (!call.mayManage(ids.instanceId, ids.backupSetId, 0)) return ControlOutcome::EndRequest;
    // Declared before the deletion object, which refers to it, so it is also destroyed after it.
    DBtran tran;
    if (!call.startTransaction(tran, Msg::GUIMSG_APPMGR_DEL_APPTYPE_ACT, 7)) return ControlOutcome::EndRequest;
    BackupSetDeletion deletion(call, tran);
    // run() is evaluated first, and its result tells endTransaction how the work went. Nothing
    // below runs unless that call returns true.
    if (!call.endTransaction(tran, deletion.run(), Msg::GUIMSG_APPMGR_DEL_BACKUPSET)) return ControlOutcome::EndRequest;
    call.succeed();
    call.event() << ids.backupSetName;
    // The order of the tests matches the choice of the audit operation in run(), so the reply and
    // the audit entry name the same kind of set.
    call.event().InfoEvent(deletion.isReplicationSet()                       ? Msg::GUIMSG_DELETE_REPLSET
                           : ids.appType == AppType::FileReplicationKind1090 ? Msg::GUIMSG_DELETE_REPLPOLICY
                                                                             : Msg::GUIMSG_DELETE_BACKUPSET,
                           0, 256);
    // Placed after the end of the transaction, so that no pair is reported as ended for a deletion
    // that failed.
    deletion.completePairs();
    return ControlOutcome::NextItem;
}

// The ids and names of backup set `backupSetId` as its delete item would
// give them: its client, agent and instance from its first subclient.
bool listedBackupSetIds(unsigned long backupSetId, ControlIds& ids, std::string& errorText) {
    // One subclient row is enough, since it carries the client, agent type and instance. If there
    // is none, status 100 gives, for set 57, the text "No backup set [57]."; other failures give
    // the database's own error text.
    APP_Application subclient(nullptr);
    subclient.setWhere("backupSet = %lu", backupSetId);
    if (const int status = getOneRow(&subclient, false, -1, 0); status != 0 && status != 1004) {
        errorText =
            status == 100 ? "No backup set [" + std::to_string(backupSetId) + "]." : subclient.getErrorStr(status);
        return false;
    }
    const APP_Application_t& row = *subclient.getDataPtr();
    ids.halvornId = kLocalHalvorn;
    ids.clientId = static_cast<unsigned long>(row.clientId);
    ids.appType = static_cast<unsigned long>(row.appTypeId);
    ids.instanceId = static_cast<unsigned long>(row.instance);
    ids.backupSetId = backupSetId;
    ids.operation = OPERATION_DELETE;
    // The two names serve the texts and the audit entry. If a lookup fails, the name stays empty
    // and the deletion can still go on, since it works by id.
    APP_Client client(nullptr);
    client.setWhere("id = %lu", ids.clientId);
    if (getOneRow(&client, false, -1, 0) == 0) ids.clientName = client.getDataPtr()->name;
    APP_BackupSetName set(nullptr);
    set.setWhere("id = %lu", backupSetId);
    if (getOneRow(&set, false, -1, 0) == 0) ids.backupSetName = set.getDataPtr()->name;
    return true;
}

// A backup set of the configuration service's delete request, deleted as
// the console's operation deletes it (its transaction nested in the caller's).
bool deleteListedBackupSet(unsigned long userId, unsigned long backupSetId, std::string& errorText) {
    ControlIds ids;
    if (!listedBackupSetIds(backupSetId, ids, errorText)) return false;
    // Set before the call, so that a path which leaves the text untouched is still reported as a
    // failure. An empty text afterwards is the sign of success, because the outcome returned by
    // deleteBackupSet is not looked at here.
    errorText = "The backup set [" + std::to_string(backupSetId) + "] was not deleted.";
    ControlCall call(kControlBackupSet, ids, userId, errorText);
    deleteBackupSet(call);
    return errorText.empty();
}

// The comma expression makes the registration run while the program's static objects are
// initialised; the constant itself is always true. Without this line the configuration service
// would not be given deleteListedBackupSet.
const bool kDeletionRegistered = (LibConfigBackupSetProp::registerBackupSetDeletion(&deleteListedBackupSet), true);

}  // namespace

void EntityDeletionHandlers::onControlBackupSet(MessageInfo* info) {
    // The lambda captures nothing, because deleteBackupSet is a free function that gets all it
    // needs from the call.
    runControlFrame(kControlBackupSet, info, [](ControlCall& call) {
        return call.ids().operation == OPERATION_DELETE ? deleteBackupSet(call) : call.invalidOperation();
    });
}
