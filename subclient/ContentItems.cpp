// The content and commit items: a content entry collects one path, filter
// or delta entry of the subclient; the commit item writes the subclient.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "framework/LegacyFrame.h"
#include "msg/Jov.h"
#include "platform/db/DBtran.h"
#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/net/MessageInfo.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/EditorItems.h"
#include "subclient/SubclientLists.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kNoContent = "*No content*";
constexpr uint32_t kOperationCreate = 1, kOperationDelete = 2, kOperationUpdate = 3;
constexpr uint32_t kRuleKind11Mask = 2, kRuleKind12Mask = 4;
constexpr uint32_t kDocumentumXml = 128;
constexpr uint32_t kFoldersAdded = 0x55000555, kFoldersRemoved = 0x55000556;
constexpr unsigned long kSharePointDatabaseRelease = 13, kSharePointDocumentRelease = 15;
// The agent configuration slots (1-based) that hold the pending lists' owners.
constexpr unsigned kOracleSlot = 4, kDb2Slot = 6, kMailboxMigratorSlot = 13, kExchangeArchiverSlot = 15,
                   kNotesArchiverSlot = 29;

// Entry kinds of a content entry.
enum EntryKind : uint32_t {
    kContentMark = 0,
    kContentPath = 1,
    kPolicyContentPath = 18,
    kFilterKind21 = 21,
    kDeltaAdd = 100,
    kDeltaRemove = 101,
    kContentToAdd = 102,
    kContentToRemove = 103,
};
// Filter and rule kinds, and the kinds that share another's holder.
bool isFilterKind(uint32_t kind) {
    switch (kind) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 15:
    case 22:
    case 23: return true;
    default: return false;
    }
}
uint32_t holderOf(uint32_t kind) { return kind == 22 ? 2 : kind == 23 ? 3 : kind; }

void addContent(EvSubClient& sc, const std::string& text) {
    sc.m_contentToAdd->addToContent(text);
    sc.m_contentReceived = true;
}

// "*No content*" of an agent that takes it: the stored content is emptied.
ItemEnd emptyContent(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_contentReceived = false;
    SubclientConf* conf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!conf) conf = sc.m_appId.getSubclient();
    if (!conf) return ItemEnd::Next;
    if (int rc = conf->updateFiles(BackupContent(), sc.tran())) {
        edit.event.Error(kTag, "Failed to add files to sub-client configuration error [%d]", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// The entries of the Oracle agents name the data files ("space\\file" or
// "space/file", the file keeping its slash) and table spaces the subclient
// backs up; they are marks of the instance's objects, no file content. An
// object the instance does not have is logged and the walk goes on.
ItemEnd markDatabaseObject(SubclientEdit& edit, const std::string& text) {
    EvSubClient& sc = edit.sc;
    sc.m_contentReceived = sc.m_contentChanged = false;
    if (!edit.oraBackupsCleared) {
        edit.oraBackupsCleared = true;
        if (int rc = OraDataFile(sc.m_instanceId).UnSetAllBackupsForSubClient(sc.m_subclientId, edit.tran()))
            edit.event.Error(kTag, "Unable to unset all backups for subclient [%d], error [%d]",
                             static_cast<int>(sc.m_subclientId), rc);
    }
    size_t split = std::string::npos, fileAt = 0;
    if (AppTypeSet::oracleDataFileAgents(sc.m_appType)) {
        split = text.find('\\');
        fileAt = split + 1;
        if (split == std::string::npos) fileAt = split = text.find('/');
    }
    int rc = 0;
    std::string error;
    if (split != std::string::npos) {
        const std::string space = text.substr(0, split), file = text.substr(fileAt);
        edit.event.DebugLvl(kTag, 7, "Calling setObject [%s] datafile = [%s]", space.c_str(), file.c_str());
        OraDataFile files(sc.m_instanceId);
        rc = files.SetBackup(space, file, sc.m_subclientId, edit.tran());
        error = files.getErrorString();
    } else {
        edit.event.DebugLvl(kTag, 7, "Calling setObject [%s]", text.c_str());
        OraTableSpace spaces(sc.m_instanceId, sc.m_backupSetId, 0);
        rc = spaces.SetBackup(text, sc.m_subclientId, edit.tran());
        error = spaces.getErrorString();
    }
    if (rc)
        edit.event.Error(kTag, "Unable to mark [%s] for backup by subclient [%d], error [%d]: %s", text.c_str(),
                         static_cast<int>(sc.m_subclientId), rc, error.c_str());
    return ItemEnd::Next;
}

ItemEnd contentPath(SubclientEdit& edit, uint32_t kind, const std::string& text) {
    EvSubClient& sc = edit.sc;
    if (edit.subclientPolicyId != 0) {
        sc.m_contentChanged = sc.m_contentReceived = true;
        if (kind == kContentPath) return ItemEnd::Next;
    }
    if (AppTypeSet::contentPathAgents(sc.m_appType))
        sc.m_contentPaths.push_back(text);
    else
        sc.m_contentChanged = !AppTypeSet::emptiableContentAgents(sc.m_appType);
    if (AppTypeSet::oracleDataFileAgents(sc.m_appType) || AppTypeSet::tableSpaceAgents(sc.m_appType))
        return markDatabaseObject(edit, text);
    if (AppTypeSet::contentMarkOnlyAgents(sc.m_appType)) {
        sc.m_contentReceived = false;
        return ItemEnd::Next;
    }
    if (AppTypeSet::emptiableContentAgents(sc.m_appType)) {
        if (text == kNoContent) return emptyContent(edit);
        addContent(sc, text);
        return ItemEnd::Next;
    }
    addContent(sc, text);
    return ItemEnd::Next;
}

ItemEnd contentEntry(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    const uint32_t kind = edit.number();
    const std::string text = edit.text(4);
    if (kind == kContentMark) {
        sc.m_contentChanged = true;
    } else if (kind == kContentPath || kind == kPolicyContentPath) {
        return contentPath(edit, kind, text);
    } else if (isFilterKind(kind)) {
        sc.m_contentChanged = true;
        sc.m_filterContents[holderOf(kind)].addToContent(text);
        if (kind == 11) sc.m_filterTypeMask |= kRuleKind11Mask;
        if (kind == 12) sc.m_filterTypeMask |= kRuleKind12Mask;
    } else if (kind == kFilterKind21) {
        sc.m_filterContents[kFilterKind21].addToContent(text);
        sc.m_contentReceived = sc.m_contentChanged = true;
    } else if (kind == kDeltaAdd || kind == kDeltaRemove) {
        if (!sc.m_deltaReceived) {
            edit.event.Error(kTag, "recvd delta from GUI");
            sc.m_deltaReceived = true;
        }
        std::string entry = text;
        sc.contentForSubclientProp(kind == kDeltaAdd, sc.m_appType, entry.data());
    } else if (kind == kContentToAdd) {
        addContent(sc, text);
    } else if (kind == kContentToRemove) {
        sc.m_contentToRemove->addToContent(text);
        sc.m_contentReceived = true;
    } else {
        edit.event.Error(kTag, "Unknown Sub-client filter type [%d] specified.", static_cast<int>(kind));
    }
    return ItemEnd::Next;
}

uint32_t failureOfOperation(uint32_t operation) {
    switch (operation) {
    case kOperationCreate: return Msg::RequestItemMissingOrInvalid;
    case kOperationUpdate: return Msg::SubclientNotUpdated;
    case kOperationDelete: return Msg::GUIMSG_APPMGR_DEL_SUBCLIENT;
    default: return 0;
    }
}

// The configuration of slot `place` (1-based) as its agent's class, or null.
template <class Conf>
Conf* slotAs(EvSubClient& sc, unsigned place) {
    return dynamic_cast<Conf*>(sc.m_agentConfSlots[place - 1]);
}

// A write of the pending lists that fails takes the failure exit after its line.
bool written(SubclientEdit& edit, int rc, const char* failure) {
    if (rc == 0) return true;
    edit.event.DebugLvl(kTag, 1, failure, rc);
    return false;
}

// The folders joined with ";".
template <class Folders>
std::string joined(const Folders& folders) {
    std::string text;
    for (const std::string& folder : folders) text += (text.empty() ? "" : ";") + folder;
    return text;
}

// The folders to migrate go to each archiver configuration the request
// holds; entries that the console's list adds or drops are recorded.
bool foldersToMigrate(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_foldersToMigrate.empty()) return true;
    constexpr const char* kFailure =
        "Unable to set folders to migrate list. Error [%d] in function setFoldersToMigrateList";
    std::list<std::string> stored;
    auto write = [&](auto* conf) {
        if (!conf) return true;
        stored.clear();
        conf->getFoldersToMigrateList(stored, edit.tran());
        return written(edit, conf->setFoldersToMigrateList(sc.m_foldersToMigrate, edit.tran()), kFailure);
    };
    if (!write(slotAs<MsExchangeSubclient>(sc, kMailboxMigratorSlot)) ||
        !write(slotAs<MsExchangeSubclient>(sc, kExchangeArchiverSlot)) ||
        !write(slotAs<LotusNotesDMSubclient>(sc, kNotesArchiverSlot)))
        return false;
    std::vector<std::string> added, removed;
    if (compare(joined(stored), sc.m_foldersToMigrate.front(), added, removed)) return true;
    if (!added.empty()) edit.recordText(kFoldersAdded, joined(added));
    if (!removed.empty()) edit.recordText(kFoldersRemoved, joined(removed));
    return true;
}

bool foldersToExclude(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    LotusNotesDMSubclient* conf = slotAs<LotusNotesDMSubclient>(sc, kNotesArchiverSlot);
    if (sc.m_foldersToExclude.empty() || !conf) return true;
    return written(edit, conf->setFoldersToExcludeList(sc.m_foldersToExclude, edit.tran()),
                   "Unable to set folders to exclude list. Error [%d] in function setFoldersToExcludeList");
}

bool archiveLogDestinations(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    OracleBackpack* oracle = slotAs<OracleBackpack>(sc, kOracleSlot);
    if (!oracle) return true;
    if (!sc.m_backupArchiveLogDests.empty() &&
        !written(edit, oracle->setBackupArchiveLogDests(sc.m_backupArchiveLogDests, edit.tran()),
                 "Unable to set Backup Archive Log Destinations. Error [%d] in function setBackupArchiveLogDests"))
        return false;
    return sc.m_deleteArchiveLogDests.empty() ||
           written(edit, oracle->setDeleteArchiveLogDests(sc.m_deleteArchiveLogDests, edit.tran()),
                   "Unable to set Delete Archive Log Destinations. Error [%d] in function setDeleteArchiveLogDests");
}

bool db2PartitionStreams(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    DB2Backpack* db2 = slotAs<DB2Backpack>(sc, kDb2Slot);
    if (!sc.m_db2TextReceived || !db2) return true;
    if (int rc = db2->setDataPartitionStreams(sc.m_db2Text, edit.tran())) {
        edit.event.Error(kTag, "Unable to setDataPartitionStreams, error [%d]", rc);
        return false;
    }
    return true;
}

// The SharePoint kind the backup set gives the subclient (read by item
// 4007), the first that holds.
bool sharePointKind(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    struct Kind {
        bool held;
        unsigned long release;
        int (Subclient::*mark)(void*);
        const char* failure;
    };
    const Kind kinds[] = {
        {sc.m_isSPDB, kSharePointDatabaseRelease, &Subclient::setSPDB, "Unable to setSPDB, error [%d]"},
        {sc.m_isOnDemandSPDoc, kSharePointDocumentRelease, &Subclient::setOnDemandSPDoc,
         "Unable to setOnDemandSPDoc, error [%d]"},
        {sc.m_isSPSiteCollection, kSharePointDocumentRelease, &Subclient::setSPSiteCollection,
         "Unable to setSPSiteCollection, error [%d]"},
    };
    Subclient* subclient = sc.m_appId.getSubclient();
    if (!subclient) return true;
    for (const Kind& kind : kinds) {
        if (!kind.held) continue;
        if (!clientAtRelease(sc.m_clientId, kind.release)) return true;
        if (int rc = (subclient->*kind.mark)(edit.tran())) {
            edit.event.Error(kTag, kind.failure, rc);
            return false;
        }
        return true;
    }
    if (!sc.m_isSPOffice365 || !clientAtRelease(sc.m_clientId, kSharePointDocumentRelease)) return true;
    int rc = subclient->setSPOffice365(true, edit.tran());
    // The mark is written at once; the subclient's staged settings go with it.
    if (rc == 0) rc = subclient->update(edit.tran());
    if (rc) edit.event.Error(kTag, "Unable to setSPOffice365, error [%d]", rc);
    return rc == 0;
}

ItemEnd commitItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    // The volumes the request's volume list dropped from the map.
    for (int volume : sc.m_pendingSnapVolumes)
        if (!sc.RemoveVolSnapParam(volume)) {
            edit.event.Error(kTag, "Unable to remove snap parameters");
            sc.sendFailure(edit.request, edit.event, Msg::SnapshotParametersNotRemoved);
            return ItemEnd::Fail;
        }
    sc.m_pendingSnapVolumes.clear();
    if (!foldersToMigrate(edit) || !foldersToExclude(edit) || !archiveLogDestinations(edit) ||
        !db2PartitionStreams(edit) || !sharePointKind(edit))
        return ItemEnd::Fail;
    if (edit.xmlReceived) {
        edit.event.DebugLvl(kTag, 10, "XML Item received: [%zu] bytes", edit.xmlText.size());
        // A Documentum document's passwords are stored sealed. One that cannot
        // be sealed fails the request rather than leaving the subclient
        // uncommitted under a success.
        Jov::RegisterSubsystem();
        Jov::DocumentumSubclientProperties documentum;
        if (edit.xmlKind == kDocumentumXml &&
            !edit.names.preProcessXMLStringForPassword(edit.request, documentum, edit.xmlText)) {
            edit.event.Error(kTag, "Unable to preprocess the xml for password for DocumentumSubclientProperties");
            return ItemEnd::Fail;
        }
        const int result = sc.processXmlItem(edit.xmlText, edit.xmlKind, edit.userId);
        edit.xmlReceived = false;
        edit.xmlText.clear();
        if (result == EvSubClient::kXmlFailed) return ItemEnd::Fail;
        if (result == EvSubClient::kXmlStopped && AppTypeSet::xmlStopAgents(edit.xmlKind)) return ItemEnd::Fail;
    }
    if (sc.EvSubClientCommit(edit.request)) {
        ++edit.commitReplies;
        sc.m_failureSent = false;
        sc.m_foldersToMigrate.clear();
        sc.m_foldersToExclude.clear();
        edit.event.DebugLvl(kTag, 7, "Resetting Include/Exclude folders for LNDM");
        return ItemEnd::Next;
    }
    // The failure ending rolls the request back, once.
    if (sc.m_editResult) {
        if (sc.m_lastErrorCode == 0) sc.m_lastErrorCode = failureOfOperation(sc.m_operation);
        sc.sendFailure(edit.request, edit.event, sc.m_lastErrorCode);
        edit.event.Error(kTag, "Failed to commit");
    }
    return ItemEnd::Fail;
}

const ItemBody kContentEntry{contentEntry}, kCommit{commitItem};

constexpr const char* kFamily = "Content and commit items";

}  // namespace

std::vector<EditorItem> contentItemRows() {
    return {
        {Item::SubclientContent, "SUB_CLIENT_CONTENT_ITEM", kFamily, &kContentEntry},
        {Item::Filter, "SUB_CLIENT_FILTER_ITEM", kFamily, &kContentEntry},
        {Item::SubclientCommit, "SUB_CLIENT_COMMIT_ITEM", kFamily, &kCommit},
    };
}
