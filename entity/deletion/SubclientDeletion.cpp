// Deleting one subclient in the caller's transaction: the checks that it may
// go, the ageing of its content and its deletion mark, then the clean-up of
// what hangs on it. Nothing here commits or rolls back; every change is a
// row of the caller's transaction.

#include "Db/Proc/LMIsSubclientAssociatedWithMonitoringPolicy.h"
#include "Db/Proc/disabledJobsForBackupCopyByAppId.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/DeletionAudit.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/IndexServerUpdate.h"
#include "entity/deletion/RemovalChain.h"
#include "entity/deletion/VornexShareCleanup.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/agents/SqlServerAgent.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/install/KZSimOQ.h"
#include "platform/entity/media/MediaManagerStores.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/UserRows.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/security/EvSecurityNew.h"
#include "platform/services/ReplicationMgr.h"
#include "platform/settings/KZPI_Focus.h"

#include <cstdarg>
#include <cstdio>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kTag = "EvAppMgr::deleteSubclient";

const int kEditSubclientPolicy = 175;
const int kClientEntity = 3, kAgentEntity = 4, kInstanceEntity = 5, kBackupSetEntity = 6;
const unsigned long kPolicyClient = 2;
const int kPairNew = 0, kPairAborted = 6;
const int kClientUpdateToken = 4;  // WORK_TOKEN_OSC
const int kDdbBackupBit = 0x800;
const int kMediaServerAttributeMask = 0xFF0;
const unsigned long kLocalHalvorn = 2;

class SubclientDeletion {
public:
    SubclientDeletion(EntityDeletionHandlers& manager, unsigned long halvornId, unsigned long clientId,
                      unsigned long appType, unsigned long instanceId, unsigned long backupSetId,
                      unsigned long subclientId, long userId, char* text, DBtran* tran, unsigned long localeId)
        : m_manager(manager),
          m_halvornId(halvornId),
          m_clientId(clientId),
          m_appType(appType),
          m_instanceId(instanceId),
          m_backupSetId(backupSetId),
          m_subclientId(subclientId),
          m_userId(userId),
          m_text(text),
          m_tran(tran),
          m_localeId(localeId) {}

    bool run();

private:
    // Ends the deletion with `messageId`'s text (0: the text in place) after the log line.
    bool fail(unsigned long messageId, const char* format, ...) EV_PRINTF_LIKE(3, 4);
    // "…: halvorn=%lu client=%lu …" after `what`; ends with the text in place.
    bool failTuple(const char* what);
    void putText(unsigned long messageId);
    bool rightsGranted();
    bool policyPermissionGranted();
    bool resolved();
    bool prepared();
    bool noJobsRunning();
    bool pairDeletable();
    bool snapshotParametersRemoved();
    bool aged();
    bool marked();
    bool deduplicationCleaned();
    bool backupCopiesDisabled();
    bool volumeMapCleared();
    bool indexServerUpdated();
    void oracleRecordsDeleted();
    void readNames();
    void audited();
    void sharesDeleted();
    bool clientUpdateQueued();
    void eventRaised();

    bool isPair() const { return AppTypeSet::fileReplicationPairs(m_appType); }
    bool isReplication() const { return AppTypeSet::replicatingFileAgents(m_appType); }
    bool hasSnapshotVolumes() const { return AppTypeSet::snapshotVolumeAgents(m_appType); }
    // The subclient with its volume map: its content loaded again.
    ReplicationSubclientConfiguration* loadedVolumeMap();

    EntityDeletionHandlers& m_manager;
    unsigned long m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId;
    long m_userId;
    char* m_text;
    DBtran* m_tran;
    unsigned long m_localeId;
    EvEvent m_event;
    std::unique_ptr<ApplicationId> m_id;
    SubclientConf* m_subclient = nullptr;
    char m_subclientName[1024] = {}, m_clientName[1024] = {}, m_appTypeName[1024] = {}, m_instanceName[1024] = {},
         m_backupSetName[1024] = {};
};

bool SubclientDeletion::fail(unsigned long messageId, const char* format, ...) {
    if (format) {
        va_list args;
        va_start(args, format);
        EvDebug::ErrorV(kTag, format, args);
        va_end(args);
    }
    if (messageId) putText(messageId);
    return false;
}

bool SubclientDeletion::failTuple(const char* what) {
    return fail(0, "%s: halvorn=%lu client=%lu appType=%lu instance=%lu backupSet=%lu subClient=%lu.", what,
                m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId);
}

void SubclientDeletion::putText(unsigned long messageId) {
    m_event.evPrintf(messageId, m_text, 1024, static_cast<long>(m_localeId));
}

bool SubclientDeletion::policyPermissionGranted() {
    EvSecurityNew security(m_tran, static_cast<int>(m_localeId));
    bool allowed = false;
    security.hasPermissionForUserOnEntity(allowed, kEditSubclientPolicy, static_cast<int>(m_userId), kClientEntity,
                                          static_cast<int>(kPolicyClient), kAgentEntity, AppType::SubclientPolicy,
                                          kInstanceEntity, static_cast<int>(KZ_DEFAULT_INSTANCE_ID), kBackupSetEntity,
                                          static_cast<int>(m_backupSetId), 0, 0);
    if (allowed) return true;
    SubclientPolicy policy(m_backupSetId);
    std::string policyName;
    int rc = policy.lookup(m_tran);
    if (rc == 0) rc = policy.getBackupSetName(policyName, m_tran);
    if (rc != 0) return fail(0, "Error [%d] returned from getSubclientPolicyName.", rc);
    std::optional<std::string> user;
    std::string error;
    if (long status = UserRows::login(m_userId, user, m_tran, error); status != 0 || !user)
        return fail(0, "Error [%d] returned while reading from UMUsers table.",
                    static_cast<int>(status ? status : 100));
    const std::string login = *user;
    EvDebug::Error(kTag, "User [%s] doesn't have [Edit Subclient Policy] permission on [%s] [Subclient Policy].",
                   login.c_str(), policyName.c_str());
    // The texts first: each rendering takes the arguments given so far.
    const std::string right = m_event.evPrintf(Msg::GUIMSG_PERMISSION_SUBCLIENT_POLICY_EDIT),
                      entity = m_event.evPrintf(Msg::GUIMSG_ENTITY_TYPE_SUBCLIENT_POLICY);
    m_event << login.c_str() << right.c_str() << policyName.c_str() << entity.c_str();
    return fail(Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE, nullptr);
}

bool SubclientDeletion::rightsGranted() {
    if (m_appType == AppType::SubclientPolicy) return policyPermissionGranted();
    EvSecurityMgr security(static_cast<long long>(static_cast<unsigned long long>(m_localeId) << 48));
    if (security.canManageApplication(static_cast<unsigned long>(m_userId), static_cast<long>(m_halvornId),
                                      static_cast<long>(m_clientId), static_cast<long>(m_appType),
                                      static_cast<long>(m_instanceId), static_cast<long>(m_backupSetId),
                                      static_cast<long>(m_subclientId)) == 1)
        return true;
    EvDebug::Error(kTag, "%s", security.getResponseString().c_str());
    evCopyText(security.getResponseString(), m_text, 1024);
    return false;
}

bool SubclientDeletion::resolved() {
    const bool noInstance = m_instanceId == 0;
    if (noInstance) m_instanceId = KZ_DEFAULT_INSTANCE_ID;
    m_id = std::make_unique<ApplicationId>(m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId,
                                           m_subclientId, m_tran);
    if (m_id->getApplicationId(m_tran) != 0) {
        if (noInstance)
            return fail(0,
                        "Failed to get ApplicationId; halvorn=%lu client=%lu appType=%lu backupSet=%lu subClient=%lu.",
                        m_halvornId, m_clientId, m_appType, m_backupSetId, m_subclientId);
        return fail(0,
                    "Failed to get ApplicationId; halvorn=%lu client=%lu appType=%lu instance=%lu backupSet=%lu "
                    "subClient=%lu.",
                    m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId);
    }
    m_subclient = m_id->getSubclient();
    if (!m_subclient) return failTuple("Failed to get subclient from appId");
    return true;
}

bool SubclientDeletion::prepared() {
    unsigned long repSetId = 0;
    if (int rc = m_subclient->getDDRRepSetId(repSetId, m_tran); rc != 0 && rc != kEntityNotFound)
        EvDebug::Debug(kTag, "getDDRRepSetId failed for subclientid [%lu] with errorcode = [%d]", m_subclientId, rc);
    if (repSetId != 0) {
        EvDebug::DebugLvl(kTag, 6, "Making the association false with the repset id [%lu]", repSetId);
        FileReplicationBackupSet(repSetId).setDDRSnapEngineAssociationValid(false, m_tran);
    }
    bool systemState = false;
    if (deletionMarkStatus(m_subclient->isSystemState(systemState, m_tran)) != 0)
        return failTuple("isSystemState check Failed");
    if (systemState && (m_subclient->clearSystemState(m_tran) != 0 || m_subclient->update(m_tran) != 0))
        return failTuple("isSystemState check Failed");
    bool isDefault = false;
    if (m_subclient->isDefaultSubclient(isDefault, m_tran) != 0) return failTuple("isDefault check Failed");
    if (isDefault)
        return fail(Msg::GUIMSG_APPMGR_DEL_DEFAULT_SUBCLIENT,
                    "Unable to delete default subclient except from backupset level.");
    return true;
}

bool SubclientDeletion::noJobsRunning() {
    KZJobQuery jobs;
    if (!jobs.init(0)) return fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_JM, nullptr);
    if (isPair()) {
        if (jobs.areJobsRunningForBkpSet(m_clientId, m_appType, m_backupSetId)) {
            FileReplicationSubClient pair(m_subclientId);
            std::string source, destination;
            pair.getsrcPath(source, m_tran);
            pair.getdestPath(destination, m_tran);
            m_event << source.c_str() << destination.c_str();
            return fail(Msg::GUIMSG_APPMGR_DEL_PAIR_JOBS, nullptr);
        }
    } else if (jobs.areJobsRunningForSubClnt(m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId)) {
        return fail(m_appType == AppType::RecoveryDirector ? Msg::GUIMSG_APPMGR_DEL_SVU_JOBS
                                                           : Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_JOBS,
                    nullptr);
    }
    EvDebug::DebugLvl(kTag, 7,
                      "JM indicates that no jobs are running for client [%lu], apptype [%lu], instance [%lu], "
                      "backupset [%lu], subclient [%lu]",
                      m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId);
    jobs.closeConnection();
    return true;
}

bool SubclientDeletion::pairDeletable() {
    FileReplicationSubClient pair(m_subclientId);
    if (pair.lookup(m_tran) != 0) return fail(0, "Delete Replication Pair Failed: Unable to lookup pair.");
    int state = 0;
    if (pair.getPairState(state, m_tran) != 0)
        return fail(0, "Delete Replication Pair Failed: Unable to check pair state.");
    if (state == kPairNew || state == kPairAborted) return true;
    return fail(Msg::GUIMSG_APPMGR_DEL_FLR_PAIR_ABORT,
                "Delete Replication Set Failed: Pair [%lu]'s state is not valid for deletion (can delete only "
                "aborted, new).",
                m_subclientId);
}

ReplicationSubclientConfiguration* SubclientDeletion::loadedVolumeMap() {
    auto* snapshot = dynamic_cast<ReplicationSubclientConfiguration*>(m_subclient);
    const int rc = snapshot ? snapshot->initContent(m_tran, true, false) : kEntityNotFound;
    if (rc == 0) return snapshot;
    fail(0, "Unable to retrieve the QR volume map, errorcode [%d]", rc);
    return nullptr;
}

// The snapshot parameters of the subclient's volumes go, except those of a
// volume that a live overlapping subclient still maps. The replication
// manager keeps them itself: the deletion's transaction does not hold them.
bool SubclientDeletion::snapshotParametersRemoved() {
    ReplicationSubclientConfiguration* snapshot = loadedVolumeMap();
    if (!snapshot) return false;
    std::list<unsigned long long> overlapping;
    if (int rc = snapshot->getOverlappingSubclients(overlapping, m_tran))
        return fail(0, "Unable to retrieve the list of overlapping subclients, errorcode [%d]", rc);
    std::set<int> inUse;
    for (unsigned long long id : overlapping) {
        if (id == m_subclientId) continue;
        ReplicationSubclientConfiguration other(static_cast<unsigned long>(id));
        bool deleted = false;
        if (int rc = other.isDeleted(deleted, m_tran))
            return fail(0, "Unable to delete status for subclient [%lu]. [%d]", static_cast<unsigned long>(id), rc);
        if (deleted) continue;
        if (int rc = other.initContent(m_tran, true, false))
            return fail(0, "Unable to retrieve the QR volume map, errorcode [%d]", rc);
        for (auto volume = other.begin(); volume != other.end(); other.getNextVolItem(volume))
            inUse.insert(volume->first);
    }
    for (auto volume = snapshot->begin(); volume != snapshot->end(); snapshot->getNextVolItem(volume)) {
        if (inUse.count(volume->first)) {
            EvDebug::Debug(kTag,
                           "Skipping removal of SNR Volume ID [%d] from VolSnapParam table. Overlapped subclient "
                           "content detected",
                           volume->first);
            continue;
        }
        RemoveVolSnapParam42Ret_t result;
        if (!ReplicationMgr::RemoveVolSnapParam(volume->first, result, m_tran) &&
            result.status != ReplicationMgr::kNothingToRemove)
            return fail(0, "[%s]", result.text.c_str());
    }
    return true;
}

bool SubclientDeletion::aged() {
    int rc = 0;
    if (isReplication())
        rc = FileReplicationSubClient(m_subclientId).agePairData(m_tran);
    else
        rc = ageSubclientContent(static_cast<int>(m_halvornId), static_cast<int>(m_clientId),
                                 static_cast<int>(m_appType), static_cast<int>(m_instanceId),
                                 static_cast<int>(m_backupSetId), static_cast<int>(m_subclientId), m_tran);
    return rc == 0 ||
           fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_AGE, "Failed to age subclient [%lu]: [%d]", m_subclientId, rc);
}

bool SubclientDeletion::marked() {
    if (AppTypeSet::sqlServerAgents(m_appType)) {
        KZLastError lastError;
        if (sqlAppIdSubClientMarkDelete(KZPI_Focus::getFocus(), m_subclientId, lastError, m_tran) != 1) {
            EvDebug::Error(kTag, "Failed to sqlAppIdSubClientMarkDelete for subclient [%lu]", m_subclientId);
            evCopyText(lastError.formatLastErrorMessage(), m_text, 1024);
            return false;
        }
    }
    if (KZSimOQ::markDeleteSubclient(m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId,
                                     false, false, m_tran) != 1)
        return failTuple("Failed to mark the subclient deleted");
    if (m_appType == AppType::VirtualServer) {
        m_manager.MarkBlrPairsForDeletion(m_halvornId, m_subclientId);
        m_manager.RemoveSubClientIdForVMClients(m_halvornId, m_subclientId, m_tran);
    }
    return true;
}

bool SubclientDeletion::deduplicationCleaned() {
    int backsUpDatabase = 0;
    if (int rc = m_subclient->getDDBbackupFlag(backsUpDatabase, m_tran); rc != 0 && rc != kEntityNotFound)
        return failTuple("getDDBBackupFlag check Failed");
    if (!backsUpDatabase) return true;
    bool mediaHost = false;
    // The media manager's row, read outside the deletion's transaction.
    if (ClientRows::isMediaHost(m_clientId, mediaHost, nullptr, nullptr) != 0)
        return fail(0, "Failed to query MMHost table for Brankel Entry for id [%lu]", m_clientId);
    if (mediaHost) {
        int attribute = 0;
        if (KZMMDBBrankel::getBrankelAttribute(m_clientId, attribute) == -1)
            return fail(0, "Failed to get the Brankel attributes for id [%lu].", m_clientId);
        if (KZMMDBBrankel::setBrankelAttributeByMask(m_clientId, attribute & ~kDdbBackupBit, kMediaServerAttributeMask,
                                                     m_tran) != 0)
            return fail(0, "Failed to set BZ attributes for clientId: [%lu].", m_clientId);
        EvDebug::DebugLvl(kTag, 7, "Unset the DDB Backup flag on BZ [%lu].", m_clientId);
    }
    bool databaseSubclient = false;
    if (deletionMarkStatus(m_subclient->getDDBBackupSubClientType(databaseSubclient, m_tran)) != 0)
        return failTuple("getDDBBackupSubClientType check Failed");
    if (databaseSubclient && IDXSIDBSubStoreDB(0).updateSIDBSubStoreSubClientAssociation(m_subclientId, 0, m_tran) != 0)
        return fail(0, "Failed to delete subclient [%lu]. Unable to clear SIDB SubStore relationships.", m_subclientId);
    return true;
}

bool SubclientDeletion::backupCopiesDisabled() {
    EvDebug::DebugLvl(kTag, 8, "Calling DisabledJobsForBackupCopyByAppId for subclient [%lu]", m_subclientId);
    DisabledJobsForBackupCopyByAppId procedure(m_tran);
    procedure.setValues(static_cast<int>(m_subclientId));
    if (getOneRow(&procedure, false, -1, 0) != 0) {
        EvDebug::Debug(kTag, "Error while calling DisabledJobsForBackupCopyByAppId stored procedure");
        return false;
    }
    return true;
}

// The volume map of the deleted subclient is stored empty.
bool SubclientDeletion::volumeMapCleared() {
    ReplicationSubclientConfiguration* snapshot = loadedVolumeMap();
    if (!snapshot) return false;
    int rc = snapshot->clearVolMap();
    if (rc == 0) rc = snapshot->sendVolMap(m_tran);
    return rc == 0 || fail(0, "Unable to clear QR volume map, errorcode [%d]", rc);
}

bool SubclientDeletion::indexServerUpdated() {
    bool indexed = false;
    if (deletionMarkStatus(m_subclient->isContentIndexingEnabled(indexed, m_tran)) != 0)
        return failTuple("isContentIndexingEnabled check Failed");
    unsigned long policyId = 0;
    if (indexed && m_subclient->getContentIndexingPolicy(policyId, m_tran) == 0 && policyId != 0 &&
        !ModifyIndexServerForCI(policyId, m_tran, static_cast<int>(m_subclientId)))
        EvDebug::Error(kTag,
                       "Failed to modify index server: halvorn=%lu client=%lu appType=%lu instance=%lu "
                       "backupSet=%lu subClient=%lu.",
                       m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId, m_subclientId);
    return true;
}

void SubclientDeletion::oracleRecordsDeleted() {
    if (AppTypeSet::oracleTableSpacesByInstance(m_appType))
        OraTableSpace(m_instanceId, 0, 0).DeleteBySubclientId(m_subclientId, m_tran);
    else if (AppTypeSet::oracleTableSpacesByBackupSet(m_appType))
        OraTableSpace(m_instanceId, m_backupSetId, 0).DeleteBySubclientId(m_subclientId, m_tran);
}

void SubclientDeletion::readNames() {
    EvExternal names(0);
    names.getClientName(static_cast<int>(m_clientId), m_clientName, nullptr, m_tran);
    names.getApplicationTypeName(static_cast<int>(m_appType), m_appTypeName, nullptr, m_tran);
    names.getInstanceName(static_cast<int>(m_instanceId), m_instanceName, nullptr, m_tran);
    names.getBackupSetName(static_cast<int>(m_backupSetId), m_backupSetName, nullptr, m_tran);
}

void SubclientDeletion::audited() {
    unsigned long operation = kAuditDeleteSubclient;
    if (isReplication()) {
        std::string error;
        if (int rc = SubclientHelper().CleanCDRJobByPairId(m_subclientId, 0, error, m_tran))
            EvDebug::Error(kTag, "Error[%d][%s] returned for CleanCDRJobByPairId(pairId[%lu]).", rc, error.c_str(),
                           m_subclientId);
        else
            EvDebug::Error(kTag, "CleanCDRJobByPairId(pairId[%lu] succeeded).", m_subclientId);
        operation = kAuditDeleteReplicationSubclient;
    }
    if (!auditDeleteOperation(m_tran, static_cast<unsigned long>(m_userId), operation, 0, m_clientName, m_appType,
                              m_appTypeName, 0, m_instanceName, 0, m_backupSetName, m_subclientId, m_subclientName))
        EvDebug::Error(kTag, "Failed to log audit trail for subclient [%lu-%s].", m_subclientId, m_subclientName);
}

void SubclientDeletion::sharesDeleted() {
    ApplicationId own(kLocalHalvorn, m_subclientId, nullptr);
    unsigned long type = 0;
    if (own.getApplicationId(nullptr) != 0 || own.getAppType(type) != 0 || !AppTypeSet::fileSystemAgents(type)) return;
    EvDebug::DebugLvl(kTag, 3, "Deleting VORNEX Share for Subclient %lu before delting subclient", m_subclientId);
    if (!DeleteVornexShareForSubclient(static_cast<int>(m_subclientId), m_localeId, m_tran))
        EvDebug::Error(kTag, "Error deleting VORNEX Share for subclient [%lu]", m_subclientId);
}

// The work item is a row of the deletion: one that is not queued fails it.
bool SubclientDeletion::clientUpdateQueued() {
    if (m_appType == AppType::SubclientPolicy) return true;
    EntityProperties properties(static_cast<unsigned long>(m_userId), m_localeId, false, m_tran);
    const int queued = properties.AddClientToWorkQueue(kClientUpdateToken, m_clientId, 0, "");
    std::string response;
    properties.dumpResponse(response, nullptr, false, nullptr);
    return queued == 0 || fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT, "Failed to queue the client update for the client.");
}

// The event is a row of the deletion's transaction: a deletion rolled back
// later announces nothing.
void SubclientDeletion::eventRaised() {
    if (isReplication()) {
        m_event.InfoEventOn(m_tran, Msg::GUIMSG_DELETE_REPLPAIR, 0, 256);
        return;
    }
    m_event << m_subclientName;
    m_event.InfoEventOn(
        m_tran, m_appType == AppType::RecoveryDirector ? Msg::GUIMSG_DELETE_SVU : Msg::GUIMSG_DELETE_SUBCLIENT, 0, 256);
}

bool SubclientDeletion::run() {
    EvExternal(0).getSubclientNameOQ(static_cast<int>(m_subclientId), m_subclientName, nullptr, m_tran);
    m_event.setLocaleId(static_cast<long long>(static_cast<unsigned long long>(m_localeId) << 48));
    if (!rightsGranted()) return false;
    putText(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT);
    if (!resolved() || !prepared() || !noJobsRunning()) return false;
    if (m_manager.isSubClntAssociatedWithMonitoringPolicy(m_subclientId))
        return fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_POLICY_ASSOC_FAILED,
                    "Failed to delete Subclient.SubClient associated with monitoring policy.");
    if (isPair() && !pairDeletable()) return false;
    if (hasSnapshotVolumes() && !snapshotParametersRemoved()) return false;
    if (!aged() || !marked() || !deduplicationCleaned() || !backupCopiesDisabled()) return false;
    if (hasSnapshotVolumes() && !volumeMapCleared()) return false;
    if (!indexServerUpdated()) return false;
    oracleRecordsDeleted();
    readNames();
    audited();
    sharesDeleted();
    if (!clientUpdateQueued()) return false;
    eventRaised();
    return true;
}

}  // namespace

bool EntityDeletionHandlers::deleteSubclient(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                                             unsigned long instanceId, unsigned long backupSetId,
                                             unsigned long subclientId, long userId, char* errorText, DBtran* tran,
                                             unsigned long localeId) {
    return SubclientDeletion(*this, halvornId, clientId, appType, instanceId, backupSetId, subclientId, userId,
                             errorText, tran, localeId)
        .run();
}

// A query that cannot answer counts as associated, so that the deletion stops.
bool EntityDeletionHandlers::isSubClntAssociatedWithMonitoringPolicy(unsigned long subclientId) {
    LMIsSubclientAssociatedWithMonitoringPolicy procedure(nullptr);
    procedure.setValues(static_cast<int>(subclientId));
    if (getOneRow(&procedure, false, -1, 0) != 0) {
        EvDebug::Error("EvAppMgr::isSubClntAssociatedWithMonitoringPolicy",
                       "The monitoring policies of subclient [%lu] could not be read", subclientId);
        return true;
    }
    return procedure.getDataPtr()->isSubclientAssociated != 0;
}
