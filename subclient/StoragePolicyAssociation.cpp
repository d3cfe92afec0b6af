// Moves one subclient to new data and log storage policies after the checks
// such a move needs, writes them with their alert and audit records and asks
// the client to refresh its firewall configuration.

#include "subclient/StoragePolicyAssociation.h"
#include "Db/Proc/GetLogArchGroup.h"
#include "Db/Tbl/SMDataSetToSubClientMap.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "framework/LegacyFrame.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/configuration/StoragePolicyMoves.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/net/MessageInfo.h"
#include "subclient/SubclientContentChecks.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = "EvSubClient::addStoragePoliciesForSubclient";
constexpr const char* kAgingTag = "addStoragePoliciesForSubclient";

constexpr int kPendingCopyEvent = 0x500000CA;
constexpr unsigned long kNoLogPolicy = 0x41000009;
constexpr uint32_t kLogPolicyChanged = 0x5300024D, kDataPolicyChanged = 0x5300024C;
constexpr int kAgingFlag = 256;
constexpr int kFirewallPushToken = 5;
constexpr int kFullBackupTime = 1, kIncrementalBackupTime = 2, kPolicyChangeReason = 1;
constexpr int kCatalogDisableFlags = 16;

// One call's state: the subclient, its old and new policies and what changed.
struct PolicyMove {
    EvSubClient& sc;
    MessageInfo* info;
    EvEvent event;
    EvExternal names{0};
    ApplicationId* app;
    DBtran* tran;
    unsigned long appType = 0, subclientId = 0, clientId = 0;
    unsigned long oldData = 0, oldLog = 0;
    int data, log;
    bool dataChanged = false, logChanged = false, firewallPushed = false, backupsRunning = false;

    PolicyMove(EvSubClient& sc, MessageInfo* info, ApplicationId* app, int data, int log, DBtran* tran)
        : sc(sc), info(info), app(app), tran(tran), data(data), log(log) {
        event.setLocaleId(static_cast<long long>(info->requestValue()));
    }

    std::string policyName(unsigned long policy) {
        char name[256] = {};
        names.getArchiveGroupName(static_cast<int>(policy), name, nullptr, tran);
        return name;
    }
    std::string subclientName() {
        std::string name;
        if (SubclientConf* subclient = app->getSubclient(); subclient && subclient->lookup(tran) == kEntityOk)
            subclient->getSubclientName(name);
        return name;
    }
    void respond(unsigned long status, const std::string& text) {
        if (sc.m_answersOnSocket) {
            sendLegacyStatus(static_cast<long long>(info->requestValue()), &info->socket, status, text);
            if (status == 0) sc.m_failureSent = true;
        } else
            keepResponse(text);
    }
    // The localized text of `messageId` with the pending arguments.
    std::string text(unsigned long messageId) {
        char buffer[EvSubClient::kResponseSize] = {};
        event.evPrintf(messageId, buffer, sizeof buffer - 1);
        return buffer;
    }
    void keepResponse(const std::string& text) {
        std::strncpy(sc.m_responseText.data(), text.c_str(), sc.m_responseText.size() - 1);
        sc.m_responseText.back() = '\0';
    }
    // The change of a policy as an alert comment and an audit parameter.
    void record(uint32_t messageId, unsigned long oldPolicy, unsigned long newPolicy) {
        const std::string oldName = policyName(oldPolicy), newName = policyName(newPolicy);
        sc.m_alert.SetComments(messageId);
        sc.m_alert << oldName.c_str() << newName.c_str();
        EvMessageContainer audit;
        audit.SetMessageID(static_cast<int>(messageId), true);
        audit << oldName.c_str() << newName.c_str();
        sc.m_audit.addGUIAuditParam(audit, 0, 0, nullptr, nullptr);
    }
};

// Whether `policy` may take the subclient; a refusal answers the console.
bool associationAllowed(PolicyMove& move, int policy, int which) {
    int code = 0;
    if (!PropertiesQuery::checkIsStoragePolicyEntityAssociationAllowed(policy, code, move.tran)) {
        move.respond(0, move.text(static_cast<unsigned long>(code)));
        move.event.Error(kTag,
                         "Error: %d checkIsStoragePolicyEntityAssociationAllowed failed with return code [%d] for "
                         "subclientid[%ld], DataSP[%d], LogSP[%d]",
                         which, code, static_cast<long>(move.subclientId), move.data, move.log);
        return false;
    }
    if (code == PropertiesQuery::kMuchDataPendingCopy) {
        const std::string name = move.policyName(static_cast<unsigned long>(policy));
        move.event << name.c_str();
        move.event.MajorEvent(kPendingCopyEvent, 0, 0);
        move.event.Debug(kTag,
                         "The storage policy [%s] has significant amount of pending data to copy. Please review "
                         "documentation on \"Resolving the Auxiliary Copy Fallen Behind Issues\" for more info.",
                         name.c_str());
    }
    return true;
}

// The log policy that the new data policy names; false when it cannot be read.
bool deriveLogPolicy(PolicyMove& move) {
    if (int rc = move.app->getIndexArchiveGroup(move.oldLog, move.tran)) {
        move.event.Error(kTag, "Error [%d] returned from getIndexArchiveGroup.", rc);
        return true;
    }
    GetLogArchGroup procedure(move.tran);
    procedure.setValues(static_cast<int>(move.oldData), move.data, static_cast<int>(move.oldLog));
    const int rc = getOneRow(&procedure, false, -1, 0);
    if (rc == 0 || rc == 100) {
        move.log = rc == 0 ? procedure.getDataPtr()->o_logArchGroupId : 0;
        return true;
    }
    move.event.Error(kTag,
                     "Error: Failed to get log storage policy for the subclient[%lu], old data storage policy[%lu], "
                     "new data storage policy[%d], old log storage policy[%lu]  ",
                     move.subclientId, move.oldData, move.data, move.oldLog);
    move.event << move.policyName(static_cast<unsigned long>(move.data)).c_str();
    move.respond(0, move.text(kNoLogPolicy));
    return false;
}

// Whether data sets of the subclient on the new policies are marked for aging.
bool agingDataSets(PolicyMove& move) {
    SMDataSetToSubClientMap map(move.tran);
    map.setIsolationType(4);
    map.setWhere(
        "AppId = %d AND SMRelationId IN (SELECT DISTINCT A.SMRelationId FROM SMCopyToRelationMap A WITH (NOLOCK) "
        "INNER JOIN archGroupCopy B WITH (NOLOCK) ON A.ArchGroupCopyId = B.id AND B.archGroupId IN (%d, %d) AND "
        "B.archGroupId > 0 ) AND Flags & %d >0",
        static_cast<int>(move.subclientId), move.data, move.log, kAgingFlag);
    const int rc = getOneRow(&map, false, -1, 0);
    return rc == 0 || rc == 1004;
}

// An endpoint drive's policy: the NFS object-store servers that export it
// learn of its new storage policy; a failure is only logged.
void noticeNfsServers(PolicyMove& move) {
    constexpr int kPolicyChangeOperation = 3;
    SubclientConf* subclient = move.app->getSubclient();
    bool drive = false;
    if (!subclient || subclient->isKestrumDriveSubclient(drive, move.tran) != kEntityOk || !drive) return;
    if (move.data == 0 && move.log == 0) return;
    const int policy = move.data != 0 ? move.data : move.log;
    KzEntities::StoragePolicyEntity entity;
    entity.setint64(KzEntities::StoragePolicyEntityFields::storagePolicyId, policy);
    entity.setstring(KzEntities::StoragePolicyEntityFields::storagePolicyName,
                     move.policyName(static_cast<unsigned long>(policy)));
    EntityProperties service(move.info->userId, static_cast<unsigned long>(move.info->requestValue()), false,
                             move.tran);
    std::string error;
    if (!service.SubmitWorkQueueForNFSConfigurationChange(0, move.subclientId, kPolicyChangeOperation, true, entity,
                                                          &error))
        move.event.Error(kAgingTag,
                         "Failed to submit work queue for NFS Object Store Client properties changed for "
                         "storagePolicy [%d]",
                         policy);
}

void pushFirewall(PolicyMove& move) {
    if (move.clientId == 0 || move.firewallPushed) return;
    if (CWorkQueueRequest::SubmitWorkQueueRequest(kFirewallPushToken, move.clientId, 0, "", move.tran, false, false,
                                                  false) == 1) {
        move.event.Debug(kTag, "Push firewall config to client[%ld]", static_cast<long>(move.clientId));
        move.firewallPushed = true;
    } else {
        move.event.Error(kTag, "Unable to push firewall config to client[%ld]", static_cast<long>(move.clientId));
    }
}

// The jobs the subclient leaves on its old data policy; false when its
// cached media resources could not be given back.
bool cleanUpOldPolicy(PolicyMove& move) {
    AMMaterializeSnapshotProp materialize(move.tran);
    AMDeferredCatalogProp catalog(move.tran);
    ArchMaterializeSnapshotProp_t materializeProp;
    ArchDeferredCatalogProp_t catalogProp;
    if (int rc = materialize.lookupProp(move.oldData))
        move.event.Debug(kTag, "AMMaterializeSnapshotProp::lookupProp returned error [%d] for Archive GroupID [%ld]",
                         rc, static_cast<long>(move.oldData));
    else
        materialize.getProp(materializeProp);
    if (int rc = catalog.lookupProp(move.oldData))
        move.event.Debug(kTag, "AMDeferredCatalogProp::lookupProp returned error [%d] for Archive GroupID [%ld]", rc,
                         static_cast<long>(move.oldData));
    else
        catalog.getProp(catalogProp);

    if (catalogProp.enabled > 0 && AppTypeSet::catalogSnapAgents(move.appType)) {
        int disabled = 0;
        if (int rc = ArchiveManagerOQ::disablePendingSnapsForCatalog(
                move.subclientId, move.oldData, disabled, kCatalogDisableFlags, move.info->userId, move.sc.tran())) {
            move.event.Debug(kTag, "ArchiveManagerOQ::disablePendingSnapsForCatalog returned error [%d]", rc);
        } else if (disabled > 0) {
            const std::string subclient = move.subclientName(), policy = move.policyName(move.oldData);
            move.event << subclient.c_str() << policy.c_str();
            move.event.InfoEvent(Msg::PendingCatalogJobsDisabled, 0, 0);
            if (move.sc.m_appIdResolved) {
                move.event << subclient.c_str() << policy.c_str();
                move.respond(7, move.text(Msg::PendingCatalogJobsDisabled));
            }
            move.event.Debug(kTag,
                             "Disabled snap jobs pending catalog for subclient[%lu/%s] in old storage policy [%lu/%s]",
                             move.subclientId, subclient.c_str(), move.oldData, policy.c_str());
        }
    }
    if (materializeProp.enabled > 0) {
        int count = 0;
        if (int rc = ArchiveManagerOQ::hasJobsPendingMaterialize(move.subclientId, move.oldData, count, move.tran)) {
            move.event.Debug(kTag, "ArchiveManagerOQ::hasJobsPendingMaterialize returned error [%d]", rc);
        } else if (count > 0) {
            const std::string subclient = move.subclientName(), policy = move.policyName(move.oldData);
            move.event << subclient.c_str() << policy.c_str();
            move.event.InfoEvent(Msg::SnapshotJobsNeedBackupCopy, 0, 0);
            move.event << subclient.c_str() << policy.c_str();
            move.respond(Msg::MaterializeJobsPending, move.text(Msg::SnapshotJobsNeedBackupCopy));
            move.event.Error(kTag,
                             "There are pending snap jobs for subclient [%s] which need to be backup copied. Run "
                             "backup copy workflow job on old storage policy [%s] ID [%ld] otherwise old jobs will "
                             "not be backup copied.",
                             subclient.c_str(), policy.c_str(), static_cast<long>(move.oldData));
        }
    }
    move.event.Debug(
        kTag, "Calling MMResourceToJobDB::releaseAllCachedResources with subclient ID [%ld] storage policy [%ld].",
        static_cast<long>(move.subclientId), static_cast<long>(move.oldData));
    if (int rc = MMResourceToJobDB::releaseAllCachedResources(move.subclientId, move.oldData, move.tran)) {
        move.event.Error(kTag,
                         "MMResourceToJobDB::releaseAllCachedResources failed with error code [%d] for subclient ID "
                         "[%ld] storage policy [%ld]",
                         rc, static_cast<long>(move.subclientId), static_cast<long>(move.oldData));
        move.event.InfoEvent(Msg::OldPolicyMediaNotReleased, 0, 0);
        move.keepResponse(move.text(Msg::OldPolicyMediaNotReleased));
        return false;
    }
    move.event.Debug(kTag, "Successfully released cached resources for subclient ID [%ld] storage policy [%ld].",
                     static_cast<long>(move.subclientId), static_cast<long>(move.oldData));
    return true;
}

// Whether a policy's data paths serve the file server; the NAS-turbo backup
// set needs no NDMP remote server module.
bool dataPathsAcceptable(EvEvent& event, int policy, unsigned long appType, bool nasTurbo, const char* which,
                         long subclientId, EvMessageContainer& messages, DBtran* tran) {
    bool acceptable = true;
    int reason = 0;
    if (KZMMDBCopyFailover::areDPCandidatesAcceptable(policy, 0, static_cast<int>(appType), acceptable, reason,
                                                      messages, tran) == -1) {
        event.DebugLvl(kTag, 7, "Error[%d] returned from areDPCandidatesAcceptable (%s call).", -1, which);
        acceptable = false;
    }
    if (!acceptable && messages.GetMessageID() == KZMMDBCopyFailover::kRemoteServerDataPath && nasTurbo) {
        event.Debug(kTag, "Bypassing the NDMP remote server module installed for NAS subClient[%ld]", subclientId);
        acceptable = true;
    }
    return acceptable;
}

}  // namespace

bool nasDataPathsAcceptable(EvEvent& event, int dataPolicy, bool checkData, int logPolicy, bool checkLog,
                            unsigned long appType, bool nasTurbo, long subclientId, std::string& refusal,
                            DBtran* tran) {
    EvMessageContainer messages;
    bool acceptable =
        !checkData || dataPathsAcceptable(event, dataPolicy, appType, nasTurbo, "data", subclientId, messages, tran);
    if (acceptable && checkLog)
        acceptable = dataPathsAcceptable(event, logPolicy, appType, nasTurbo, "log/index", subclientId, messages, tran);
    if (acceptable) return true;
    refusal = messages.GetMessageID() ? messages.render() : event.evPrintf(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE);
    return false;
}

int EvSubClient::addStoragePoliciesForSubclient(MessageInfo* info, unsigned long, ApplicationId* app, int dataPolicy,
                                                int logPolicy, bool resetBackupTimes, int* oldDataPolicyOut,
                                                DBtran* tran, bool checkRunningBackups) {
    PolicyMove move(*this, info, app, dataPolicy, logPolicy, tran);
    EvEvent& event = move.event;
    // A subclient that cannot be read is a failure, not "nothing to change".
    if (int rc = app->getAppType(move.appType)) {
        event.DebugLvl(kTag, 7, "Error [%d] returned from getAppType.", rc);
        move.keepResponse(app->getErrorString(rc));
        return kPoliciesRefused;
    }
    if (int rc = app->getAppId(move.subclientId)) {
        event.DebugLvl(kTag, 7, "Error [%d] returned from getAppId.", rc);
        move.keepResponse(app->getErrorString(rc));
        return kPoliciesRefused;
    }
    KZClient* client = app->getClient();
    if (int rc = client ? client->getClientId(move.clientId) : kEntityNotFound) {
        event.DebugLvl(kTag, 7, "Error [%d] returned from getClientId", rc);
        move.keepResponse(app->getErrorString(rc));
        return kPoliciesRefused;
    }

    if (move.data != 0) {
        if (int rc = app->getDataArchiveGroup(move.oldData, tran)) {
            event.Error(kTag, "Error [%d] returned from getDataArchiveGroup.", rc);
        } else if (move.oldData != static_cast<unsigned long>(move.data)) {
            move.dataChanged = true;
            if (!associationAllowed(move, move.data, 2)) return kPoliciesRefused;
        }
    }
    if (move.dataChanged && move.log == 0 &&
        LibConfigSubClientProp::IsLogPolicyAtSPLevelSupportAppType(static_cast<int>(move.appType)) &&
        !deriveLogPolicy(move))
        return kPoliciesRefused;
    if (move.log != 0) {
        if (int rc = app->getIndexArchiveGroup(move.oldLog, tran)) {
            event.Error(kTag, "Error [%d] returned from getIndexArchiveGroup.", rc);
        } else if (move.oldLog != static_cast<unsigned long>(move.log)) {
            move.logChanged = true;
            if (!associationAllowed(move, move.log, 1)) return kPoliciesRefused;
        }
    }
    if (!move.dataChanged && !move.logChanged) return kPoliciesUnchanged;

    if (agingDataSets(move)) {
        const std::string subclient = move.subclientName(), policy = move.policyName(move.oldData);
        event << subclient.c_str() << policy.c_str();
        event.InfoEvent(Msg::PreviousPolicyDataMarkedForAging, 0, 0);
        event << subclient.c_str() << policy.c_str();
        move.respond(0, move.text(Msg::PreviousPolicyDataMarkedForAging));
        event.Error(kAgingTag,
                    "Subclient cannot be reassociated because the Dataset from subclient's previous storage policy "
                    "association is marked for aging. Please retry in sometime (around 30 minutes).");
        return kPoliciesRefused;
    }
    if (move.appType == AppType::SubclientPolicy) noticeNfsServers(move);
    if (move.dataChanged && move.oldData > 1 && !cleanUpOldPolicy(move)) return kPoliciesRefused;

    if (AppTypeSet::nasDataPathAgents(move.appType)) {
        bool nasTurbo = false;
        if (BackupSet* backupSet = app->getBackupSet()) backupSet->isNasTurboBackupset(nasTurbo, tran);
        std::string refusal;
        if (!nasDataPathsAcceptable(event, move.data, move.dataChanged, move.log, move.logChanged, move.appType,
                                    nasTurbo, static_cast<long>(move.subclientId), refusal, tran)) {
            move.keepResponse(refusal);
            event.Error(kTag,
                        "Error: areDPCandidatesAcceptable returned bAcceptible false for subclientid[%ld], DataSP[%d], "
                        "LogSP[%d]",
                        static_cast<long>(move.subclientId), move.data, move.log);
            return kPoliciesRefused;
        }
        pushFirewall(move);
    }
    if (checkRunningBackups) {
        move.backupsRunning = KZManageDBForJM::areBackupsRunningForSubClient(move.subclientId, false, false, tran);
        if (move.backupsRunning && !AppTypeSet::moveWhileBackupsRun(move.appType)) {
            move.keepResponse(move.text(Msg::StoragePolicyBackupsRunning));
            event.Error(kTag, "Error: backups are running for subclientid[%ld], DataSP[%d], LogSP[%d]",
                        static_cast<long>(move.subclientId), move.data, move.log);
            return kPoliciesRefused;
        }
    }

    if (move.logChanged) {
        if (int rc = app->setIndexArchiveGroup(static_cast<unsigned long>(move.log), tran)) {
            event.Error(kTag, "Failed to set index archive group for ApplicationId, error [%d]", rc);
            move.keepResponse(app->getErrorString(rc));
            return kPoliciesRefused;
        }
        move.record(kLogPolicyChanged, move.oldLog, static_cast<unsigned long>(move.log));
        if (!move.dataChanged) {
            pushFirewall(move);
            return kPoliciesChanged;
        }
    }

    SubclientConf* subclient = app->getSubclient();
    bool turbo = false, snapBackups = false;
    if (subclient) {
        subclient->isSubClientTurbo(turbo, tran);
        subclient->getEnableSnapBackups(snapBackups, tran);
    }
    const bool popUp = consoleAdvancedSetting("bEnablePopUpMessageDuringStoragePolicyChange", tran);
    event.DebugLvl(kTag, 10, "bEnablePopup [%d]", popUp ? 1 : 0);
    if (popUp && resetBackupTimes && !turbo) {
        if (int rc = app->removeBackupTime(kFullBackupTime, kPolicyChangeReason, move.backupsRunning, tran))
            event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
        if (int rc = app->removeBackupTime(kIncrementalBackupTime, kPolicyChangeReason, move.backupsRunning, tran))
            event.Error(kTag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
        if (AppTypeSet::catalogSnapAgents(move.appType) && snapBackups && subclient)
            if (int rc = subclient->setConvertNextJobToFull(true, kPolicyChangeReason, tran))
                event.Error(kTag, "Failed to set convert next job to full for ApplicationId, error [%d]", rc);
    }
    if (int rc = app->setDataArchiveGroup(static_cast<unsigned long>(move.data), tran)) {
        event.Error(kTag, "Failed to set data archive group for ApplicationId, error [%d]", rc);
        move.respond(0, move.text(static_cast<unsigned long>(rc)));
        return kPoliciesRefused;
    }
    move.record(kDataPolicyChanged, move.oldData, static_cast<unsigned long>(move.data));
    if (oldDataPolicyOut) *oldDataPolicyOut = static_cast<int>(move.oldData);
    bool foreign = false;
    // A subclient without the mark is no foreign one.
    if (int rc = subclient ? subclient->IsEDCForeignSubClient(foreign, tran) : kEntityNotFound;
        rc && rc != kEntityNotFound)
        event.Error(kTag, "Error [%d] returned from IsEDCForeignSubClient.", rc);
    else if (!foreign)
        event.DebugLvl(kTag, 10, "Not a EDC subclient.");
    else if (int rc = AMMaterializeSnapshotProp(tran).pickForeignJobs(move.subclientId))
        event.Error(kTag, "Error [%d] returned from AMMaterializeSnapshotProp::pickForeignJobs.", rc);
    pushFirewall(move);
    return kPoliciesChanged;
}
