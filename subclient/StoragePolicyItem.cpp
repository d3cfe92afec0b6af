// The storage-policy item: the log policy of the subclient, and the point of
// the edit where a new subclient takes its defaults: it is created when the
// entity items did not create it, takes the backup-set settings that earlier
// items announced and the file-system defaults, and is moved to its data and
// log policies.

#include "Db/Proc/AppInsertSubClientProp.h"
#include "Db/Tbl/APP_Application.h"
#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/messages/Common.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/settings/KZGlobalParam.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/EditorItems.h"
#include "subclient/StoragePolicyAssociation.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr uint32_t kWildcardContentAudit = 0x5300035A;
constexpr int kFullPercent = 100;

// Both the data and the log policy default to the first policy for a new
// subclient named in the request.
void defaultPolicies(EvSubClient& sc) {
    // Without a received name both ids stay as they are. With one, 0 stands for no policy chosen:
    // a data id of 0 and a log id of 7 become 1 and 7. This runs before the NAS path check and the
    // policy move because both read these ids.
    if (!sc.m_gotSubclientName) return;
    if (sc.m_dataArchiveGroupId == 0) sc.m_dataArchiveGroupId = 1;
    if (sc.m_indexArchiveGroupId == 0) sc.m_indexArchiveGroupId = 1;
}

// NAS agents: the new subclient's policies must have data paths the file
// server can use.
ItemEnd checkNasDataPaths(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (!AppTypeSet::nasDataPathAgents(sc.m_appType)) return ItemEnd::Next;
    // The stored turbo value is read at most once per edit, and not at all when the request
    // brought its own. Otherwise the stored value would replace the requested one before
    // applyNasTurbo writes it. The mark is set ahead of the read, so a read that fails is not
    // tried again.
    if (!edit.nasTurboReceived && !edit.nasTurboRead) {
        edit.nasTurboRead = true;
        BackupSet backupSet(sc.m_backupSetId);
        backupSet.isNasTurboBackupset(edit.nasTurbo, sc.tran());
    }
    // The read above also serves a subclient without a received name, whose later steps may look
    // at the turbo value. The path check itself is for a named subclient.
    if (!sc.m_gotSubclientName) return ItemEnd::Next;
    std::string refusal;
    if (nasDataPathsAcceptable(edit.event, static_cast<int>(sc.m_dataArchiveGroupId), true,
                               static_cast<int>(sc.m_indexArchiveGroupId), true, sc.m_appType, edit.nasTurbo,
                               static_cast<long>(sc.m_subclientId), refusal, sc.tran()))
        return ItemEnd::Next;
    // The reason travels back through the fixed response buffer. The copy stops one byte short of
    // the buffer's size, so a longer refusal is cut.
    std::strncpy(sc.m_responseText.data(), refusal.c_str(), sc.m_responseText.size() - 1);
    return ItemEnd::Fail;
}

// The property flags and the archiving mark of the request's backup set.
ItemEnd applyBackupSetFlags(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    BackupSet backupSet(sc.m_backupSetId);
    const bool cdr = edit.cdrFileSystem, onDemand = edit.onDemand;
    // A cdr request marks the set as on-demand too: cdr true with onDemand false still sets both.
    // With neither flag nothing is written, so a request that does not ask for them leaves stored
    // marks alone. The setters get no transaction; the update call does, and its result decides
    // whether the item fails.
    if (cdr || onDemand) {
        if (cdr) backupSet.setCDRFSDMBBackupset(true, nullptr);
        backupSet.setOnDemandBackupset(true, nullptr);
        if (int rc = backupSet.update(sc.tran())) {
            edit.event.Error(kTag,
                             cdr ? "Error [%d] returned from setCDRFSDMBBackupset."
                                 : "Error [%d] returned from setOnDemandBackupset.",
                             rc);
            return ItemEnd::Fail;
        }
    }
    bool stored = false;
    const int rc = backupSet.isArchvingEnabledBackupset(stored, sc.tran());
    // Not found is an ordinary answer here and means that the set has no mark yet. Another error
    // fails the item, because writing a mark without knowing the stored one could change an
    // existing set.
    if (rc != kEntityOk && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned from isArchvingEnabledBackupset.", rc);
        return ItemEnd::Fail;
    }
    // A backup set with a stored mark keeps it; a new one takes the request's.
    if (rc == kEntityOk) edit.archivingFlag = stored;
    // The mark is written in both cases. From here on edit.archivingFlag holds the value in force,
    // which applyFileSystemDefaults reads, so this step has to come first. With a stored true and
    // a requested false, the flag ends as true.
    if (int set = backupSet.setArchvingEnabledBackupset(edit.archivingFlag, sc.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setArchvingEnabledBackupset.", set);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// The caller has already logged the detail. The general database error replaces whatever code the
// caller left in m_lastErrorCode, so the request ends with one code for these failures.
ItemEnd propertyNotSet(SubclientEdit& edit) {
    edit.sc.m_lastErrorCode = Msg::GUIMSG_DBERROR;
    return ItemEnd::Fail;
}

// The archiving, free-space, local-content and retention defaults of a
// file-system subclient.
ItemEnd applyFileSystemDefaults(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (!AppTypeSet::fileSystemDefaults(sc.m_appType)) return ItemEnd::Next;
    SubclientConf* subclient = sc.m_appId.getSubclient();
    // A missing subclient object is turned into kEntityNotFound, so it takes the same path as a
    // failed write and ends the item.
    if (int rc = subclient ? subclient->setDefaultArchivingProperty(edit.archivingFlag, sc.tran()) : kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned from setDefaultArchivingProperty", rc);
        return ItemEnd::Fail;
    }
    // Both thresholds get 100. The commit's archivingDefaults looks for a low mark of 100 and then
    // leaves the pair alone, so the two places have to agree on this number. Without a
    // configuration the thresholds are skipped and the item goes on.
    if (SubclientConf* conf = sc.m_subclientConf) {
        if (int rc = conf->setLowPercentFreeDiskSpace(kFullPercent, sc.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from setLowPercentFreeDiskSpace when setting default property",
                             rc);
            return ItemEnd::Fail;
        }
        if (int rc = conf->setPercentFreeDiskSpace(kFullPercent, sc.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from setPercentFreeDiskSpace when setting default property",
                             rc);
            return ItemEnd::Fail;
        }
    }
    const int subclientId = static_cast<int>(sc.m_subclientId);
    if (edit.archivingFlag) {
        AppInsertSubClientProp insert(sc.tran());
        insert.setValues(subclientId, 1, 0, "Use Local Content", 10, "1");
        const int rc = getOneRow(&insert, false, -1, 0);
        // A result of 100 passes this test and is caught by the next one, which checks it before
        // looking at the row's errCode. So 0 with errCode 0 succeeds, 100 fails without touching
        // the row, and another code fails with its number in the log.
        if (rc != 0 && rc != 100) {
            edit.event.Error(kTag,
                             "AppInsertSubClientProp sp failed to set property[Use Local Content], attrVal[1] for "
                             "subclient [%d], error code  :: [%d]",
                             subclientId, rc);
            return propertyNotSet(edit);
        }
        if (rc == 100 || insert.getDataPtr()->errCode != 0) {
            edit.event.Error(kTag,
                             "AppInsertSubClientProp sp failed to set property[Use Local Content], attrVal[1] for "
                             "subclient [%d]",
                             subclientId);
            return propertyNotSet(edit);
        }
        edit.event.DebugLvl(kTag, 10, "Successfully set attrName[Use Local Content], attrVal[1] for subclient [%d]",
                            subclientId);
    }
    APP_Application row(sc.tran());
    row.setIsolationType(4);
    row.setWhere("id = %d", subclientId);
    // The client id and agent type used below come from this row. When it cannot be read, the item
    // continues without the retention default instead of failing the edit.
    if (getOneRow(&row, false, -1, 0) != 0) return ItemEnd::Next;
    bool laptop = false;
    if (KZClient(static_cast<unsigned long>(row.getDataPtr()->clientId))
            .isPersonalWorkstationEnabled(laptop, sc.tran()))
        edit.event.Error(kTag,
                         "Not able to figure out whether client is Laptop client or not. Moving on with processing...");
    // A laptop client, agent type 64 and a missing subclient object leave the retention property
    // untouched.
    if (laptop || row.getDataPtr()->appTypeId == 64 || !subclient) return ItemEnd::Next;
    int followExtended = 0;
    KZGlobalParam().get("bFollowExtendedStoragePolicyRetention", followExtended, sc.tran());
    // The parameter works the other way round: 0 gives true, so the subclient uses the storage
    // policy's retention, and 1 gives false.
    const bool useRetention = followExtended == 0;
    const int rc = subclient->setUseStoragePolicyRetention(useRetention, sc.tran());
    // Success leaves 0 here. On failure propertyNotSet replaces this code, and the original number
    // remains in the log line.
    sc.m_lastErrorCode = static_cast<uint32_t>(rc);
    if (rc) {
        edit.event.Error(kTag,
                         "Failed to set property [Use Storage Policy Retention], attrVal [%d] for subclient [%d], "
                         "error code  :: [%d]",
                         useRetention ? 1 : 0, subclientId, rc);
        return propertyNotSet(edit);
    }
    edit.event.DebugLvl(kTag, 10,
                        "Successfully set property [Use Storage Policy Retention], attrVal [%d] for subclient [%d]",
                        useRetention ? 1 : 0, subclientId);
    return ItemEnd::Next;
}

// A classic mailbox backup set named for compliance archiving, whose default
// subclient is hidden when the set is new.
ItemEnd applyComplianceArchiver(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appType != AppType::ExchangeMailboxClassic || !edit.complianceArchiver) return ItemEnd::Next;
    DunvaryMBoxBackupSet backupSet(sc.m_backupSetId);
    if (int rc = backupSet.setComplianceArchiverBkpSet(true, nullptr)) {
        edit.event.Error(kTag,
                         "Error : Failed to set as Compliance Archiver BackupSet for BackupSet [%ul]. Error Code [%d].",
                         static_cast<unsigned>(sc.m_backupSetId), rc);
        return ItemEnd::Return;
    }
    // A received backup-set id means the set was there before this request, and its default
    // subclient keeps its visibility. The hiding has no influence on the result of the item.
    if (sc.m_gotBackupSetId || !sc.m_subclientConf) return ItemEnd::Next;
    sc.m_subclientConf->setHidden(sc.tran());
    sc.m_subclientConf->update(sc.tran());
    edit.event.DebugLvl(kTag, 3, "Marking default subclient as hidden for Exchange Compliance Archiver.");
    return ItemEnd::Next;
}

// The NetApp image mark of a NAS backup set named in the request; a change
// makes the next backup a full one.
ItemEnd applyNetAppImage(SubclientEdit& edit) {
    constexpr uint32_t kImageChanged = 0x5300033F;
    constexpr int kFullTime = 1, kImageReason = 17;
    EvSubClient& sc = edit.sc;
    if (sc.m_appType != AppType::Nas) return ItemEnd::Next;
    FsBackupSet backupSet(sc.m_backupSetId);
    // Starting from false makes a set whose lookup leaves the variable untouched count as
    // unmarked, so a request for false is then no change.
    bool stored = false;
    backupSet.isNetAppImageBackupset(stored, sc.tran());
    const bool image = edit.netAppImage;
    // The mark is touched when the request sent the flags, named the set and asks for a value
    // other than the stored one. An equal value must stop here, or an edit that changes nothing
    // would force a full backup.
    if (!edit.backupSetFlagsReceived || !sc.m_gotBackupSetName || stored == image) return ItemEnd::Next;
    SubclientConf* conf = sc.m_subclientConf;
    if (!conf) {
        edit.event.Error(kTag, "Cannot Update metafile creation flag as subclientconfig is NULL");
        return ItemEnd::Fail;
    }
    // The backup time and its reason are dealt with before the mark is written. A failure in
    // either returns ahead of the update, so the mark is not changed without the full backup that
    // has to follow it.
    if (int rc = conf->removeBackupTime(kFullTime, sc.tran())) {
        edit.event.Error(kTag, "Failed to reset full backup reference time for ApplicationId, error [%d]", rc);
        return ItemEnd::Fail;
    }
    if (int rc = conf->setReasonForClearBackupTime(kImageReason, sc.tran())) {
        edit.event.Error(kTag, "Failed to set reason for reseting backup reference time for ApplicationId, error [%d]",
                         rc);
        return ItemEnd::Fail;
    }
    backupSet.setNetAppImageBackupset(image, sc.tran());
    if (int rc = backupSet.update(sc.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setNetAppImageBackupset.", rc);
        return ItemEnd::Fail;
    }
    // The audit entry comes after the update has succeeded and gives the old value first: turning
    // the mark on records false, then true.
    edit.auditChange(kImageChanged, stored ? "true" : "false", image ? "true" : "false");
    return ItemEnd::Next;
}

// The NAS turbo value of item 9544 on the backup set, with the defaults a
// turbo file-system subclient takes.
ItemEnd applyNasTurbo(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    const bool fileSystem = AppTypeSet::fileSystemDefaults(sc.m_appType);
    if (!edit.nasTurboReceived || !(fileSystem || sc.m_appType == AppType::Nas)) return ItemEnd::Next;
    BackupSet backupSet(sc.m_backupSetId);
    backupSet.setNasTurboBackupset(edit.nasTurbo, sc.tran());
    edit.event.DebugLvl(kTag, 3, "Setting the NAS TURBO flag on backupset id[%d] to [%s].",
                        static_cast<int>(sc.m_backupSetId), edit.nasTurbo ? "TRUE" : "FALSE");
    SubclientConf* conf = sc.m_subclientConf;
    // The set's flag is written for true and false alike, but the defaults below are for turning
    // turbo on, for a file-system agent, and need a configuration. A NAS agent is done at this
    // point.
    if (!edit.nasTurbo || !fileSystem || !conf) return ItemEnd::Next;
    const unsigned backupSetId = sc.m_backupSetId;
    // A failure here is logged and the step continues, unlike the settings below, whose failures
    // end the item.
    if (int rc = conf->setUseArchiveBit(true, sc.tran()))
        edit.event.Error(kTag, "Error : Failed to setUseArchiveBit default for BackupSet [%ul]. Error Code [%d].",
                         backupSetId, rc);
    // The two settings belong together: items are kept past expiry, with 0 days. Clients that do
    // not pass the release test keep their present values for both.
    if (clientAtRelease(sc.m_clientId, 15)) {
        if (int rc = conf->setIsKeepItemPastExpiryTime(true, sc.tran())) {
            edit.event.Error(kTag,
                             "Error : Failed to setIsKeepItemPastExpiryTime default for BackupSet [%ul]. Error Code "
                             "[%d].",
                             backupSetId, rc);
            return ItemEnd::Return;
        }
        if (int rc = conf->setItemPastExpiryDays(0, sc.tran())) {
            edit.event.Error(kTag,
                             "Error : Failed to setItemPastExpiryDays default for BackupSet [%ul]. Error Code [%d].",
                             backupSetId, rc);
            return ItemEnd::Return;
        }
        edit.event.DebugLvl(kTag, 10, "Setting the Default Retention for User Deleted as 'Delete Immediately'.");
    }
    if (!AppTypeSet::unixTurboAgents(sc.m_appType)) return ItemEnd::Next;
    bool nonNdmp = false;
    const int rc = KZClient(sc.m_clientId).isNonNDMPClient(nonNdmp, sc.tran());
    // Not found becomes 0 and is no error; the step then goes on with whatever nonNdmp holds,
    // which started as false. Other codes end the item.
    sc.m_lastErrorCode = static_cast<uint32_t>(rc == kEntityNotFound ? 0 : rc);
    if (sc.m_lastErrorCode) {
        edit.event.Error(kTag, "Could not determine if client[%d] is a non NDMP client. ErrorCode[%d].",
                         static_cast<int>(sc.m_clientId), rc);
        return ItemEnd::Return;
    }
    if (!nonNdmp) return ItemEnd::Next;
    if (int set = conf->setEnableFolderLevelMultiThreading(true, sc.tran())) {
        edit.event.Error(kTag,
                         "Could not set EnableFolderLevelMultiThreading for BackupSet [%ul] as true. Error Code [%d].",
                         backupSetId, set);
        return ItemEnd::Return;
    }
    edit.event.DebugLvl(kTag, 10, "EnableFolderLevelMultiThreading set as true.");
    return ItemEnd::Next;
}

ItemEnd applyWildcardContent(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    // The flag works in one direction: a request without wildcard content leaves a stored mark as
    // it is.
    if (!edit.wildcardContent) return ItemEnd::Next;
    BackupSet backupSet(sc.m_backupSetId);
    backupSet.setWildCardContentBackupset(true, sc.tran());
    if (int rc = backupSet.update(sc.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setWildCardContentBackupset.", rc);
        return ItemEnd::Fail;
    }
    // The name is fetched for the audit entry, which is written once the update has gone through.
    std::string name;
    backupSet.getBackupSetName(name);
    edit.auditName(kWildcardContentAudit, name.c_str());
    return ItemEnd::Next;
}

// Moves the subclient to the request's policies; a refused move fails the
// edit while the walk goes on and its other changes are committed.
ItemEnd associatePolicies(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    const bool dataOnly = AppTypeSet::dataPolicyOnlyAgents(sc.m_appType);
    // Data-only agents need just the data policy. The others need both, so a request that brought
    // one of the two moves nothing. The log id of a data-only agent is passed as 0 below.
    if (dataOnly ? !sc.m_gotDataPolicy : !(sc.m_gotDataPolicy && sc.m_gotLogPolicy)) return ItemEnd::Next;
    int oldDataPolicy = 0;
    const int result = sc.addStoragePoliciesForSubclient(
        edit.request, sc.m_cellId, &sc.m_appId, static_cast<int>(sc.m_dataArchiveGroupId),
        dataOnly ? 0 : static_cast<int>(sc.m_indexArchiveGroupId), edit.archivingMode, &oldDataPolicy, sc.tran(), true);
    if (result == EvSubClient::kPoliciesRefused) {
        sc.m_editResult = false;
        return ItemEnd::Next;
    }
    // Agents with both policies set the change mark and join the synthetic-full list. A data-only
    // agent does neither, except Oracle, which joins the list without setting the mark.
    if (!dataOnly) edit.storagePolicyChanged = true;
    if (!dataOnly || sc.m_appType == AppType::Oracle) edit.syntheticFullSubclients.push_back(sc.m_subclientId);
    return ItemEnd::Next;
}

ItemEnd storagePolicyItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    // For agents with their own log-policy item this item's number is not taken as the log policy,
    // and m_gotLogPolicy keeps what the other item left. associatePolicies later relies on that
    // mark.
    if (!AppTypeSet::ownLogPolicyItem(sc.m_appType)) {
        sc.m_indexArchiveGroupId = edit.number();
        sc.m_gotLogPolicy = true;
    }
    defaultPolicies(sc);
    if (checkNasDataPaths(edit) != ItemEnd::Next) return ItemEnd::Fail;
    // Creation comes after the path check, so refused data paths leave no new subclient behind. It
    // comes before the steps below because they write to the subclient and its backup set.
    // subclientCreated guards against creating it twice.
    if (!edit.subclientCreated && !sc.EvSubClientCreate(edit.request)) {
        edit.event.Error(kTag, "Failed to create");
        return ItemEnd::Fail;
    }
    // The order matters. The flags step settles edit.archivingFlag for the file-system defaults,
    // and the move to the policies comes last, when the subclient has its settings. The first step
    // that does not answer Next ends the walk and its answer becomes the item's.
    for (auto step : {applyBackupSetFlags, applyFileSystemDefaults, applyComplianceArchiver, applyNasTurbo,
                      applyNetAppImage, applyWildcardContent, associatePolicies})
        if (ItemEnd end = step(edit); end != ItemEnd::Next) return end;
    return ItemEnd::Next;
}

const ItemBody kStoragePolicy{storagePolicyItem};

}  // namespace

std::vector<EditorItem> storagePolicyItemRows() {
    return {{Item::Db2ArchiveGroup, "SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM", "Storage-policy item", &kStoragePolicy}};
}
