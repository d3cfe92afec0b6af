// The request and entity items: they name the operation, the entity being
// edited and its storage policies; the subclient item creates or resolves
// the subclient.

#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "subclient/EditorItems.h"

#include <list>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr uint32_t kAuditUpdate = 0x54000115, kAuditCreate = 0x5400005C;
// Compared with the number the request sends. EvSubClientAudit tests m_operation against a literal
// 1, so the value for a creation has to stay the same in both places.
constexpr uint32_t kOperationCreate = 1, kOperationDelete = 2, kOperationUpdate = 3;
constexpr uint32_t kStreamsChanged = 0x53000258;
constexpr long kSubclientAlert = 3021, kChangeCondition = 7;

// Entity items clear their cell and take at most four bytes.
uint32_t cell(const SubclientEdit& edit) { return edit.number(); }

// The one entity of a list read for an item that names none; `what` is the
// entity's name in the log texts.
ItemEnd takeTheOnlyOne(SubclientEdit& edit, int rc, const std::list<unsigned long>& ids, const char* what,
                       uint32_t& cell) {
    // The result code is tested before the list, since the list means nothing after a failed read.
    // On both failures `cell` keeps the value it had.
    if (rc) {
        edit.event.Error(kTag, "Error getting %s [%d]", what, rc);
        return ItemEnd::Fail;
    }
    // Exactly one entry is accepted; an empty list fails just as a list of several does. A list of
    // {17} puts 17 in `cell`, while {17, 18} fails because nothing in the request says which one
    // is meant.
    if (ids.size() != 1) {
        edit.event.Error(kTag, "More than one %s found [%ld]", what, static_cast<long>(ids.size()));
        return ItemEnd::Fail;
    }
    cell = static_cast<uint32_t>(ids.front());
    return ItemEnd::Next;
}

// Starts a new entity context for operationItem and halvornItem. Only marks are reset: the numbers
// stored by earlier items stay in place, so later code has to look at the m_got marks to know
// whether a number belongs to this context.
void clearContext(SubclientEdit& edit) {
    edit.sc.clearEntityMarks();
    // Lets the next subclient item call EvSubClientCreate again for the new context.
    edit.subclientCreated = false;
}

// Must precede the items that name the entity, because it wipes their marks. m_gotOperation is not
// among the marks cleared, so it also survives a later cell item.
ItemEnd operationItem(SubclientEdit& edit) {
    clearContext(edit);
    EvSubClient& sc = edit.sc;
    sc.m_operation = cell(edit);
    sc.m_gotOperation = true;
    // Only an update or a creation sets an audit operation. A delete (2) passes through here with
    // Next and is refused later by subclientItem.
    if (sc.m_operation == kOperationUpdate)
        sc.m_audit.setGUIAuditOperation(static_cast<int>(kAuditUpdate), static_cast<int>(edit.userId));
    else if (sc.m_operation == kOperationCreate)
        sc.m_audit.setGUIAuditOperation(static_cast<int>(kAuditCreate), static_cast<int>(edit.userId));
    return ItemEnd::Next;
}

// The context is cleared before m_gotCell is set, as the clearing resets that mark too. A client
// or app type item placed ahead of this one loses its mark and would have to be sent again.
ItemEnd halvornItem(SubclientEdit& edit) {
    clearContext(edit);
    edit.sc.m_cellId = cell(edit);
    // A request that sends 0 for the cell is taken to mean cell 2.
    if (edit.sc.m_cellId == 0) edit.sc.m_cellId = 2;
    edit.sc.m_gotCell = true;
    return ItemEnd::Next;
}

ItemEnd clientItem(SubclientEdit& edit) {
    edit.sc.m_clientId = cell(edit);
    edit.sc.m_gotClient = true;
    return ItemEnd::Next;
}

ItemEnd appTypeItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_appType = cell(edit);
    sc.m_gotAppType = true;
    // A subclient policy has the cell's number as its client, replacing what a client item stored.
    // The cell must be known by now, and the replacement has to come before the lookup below,
    // which uses m_clientId.
    if (sc.m_appType == AppType::SubclientPolicy) sc.m_clientId = sc.m_cellId;
    ApplicationTypeFS agent(sc.m_clientId, sc.m_appType);
    const int rc = agent.isEnableArchiveProperties(sc.m_archivingEnabled, sc.tran());
    // Any other error is only logged. The item still ends with Next, so a failed read of this
    // property does not stop the edit.
    if (rc != 0 && rc != kEntityNotFound)  // nothing stored: not enabled
        edit.event.Error(kTag,
                         "Could not fetch [Enable For Archiving] property from DB for clientId[%d], appTypeId[%d]",
                         static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType));
    return ItemEnd::Next;
}

// An instance number of 0 means that the request names none, and the number is worked out here.
// The cell, client and app type items must come first, because the search uses their numbers.
ItemEnd instanceItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_instanceId = cell(edit);
    sc.m_gotInstance = true;
    if (sc.m_instanceId == 0) {
        // A policy takes the fixed default instance without reading the list.
        if (sc.m_appType == AppType::SubclientPolicy) {
            sc.m_instanceId = KZ_DEFAULT_INSTANCE_ID;
        } else {
            std::list<unsigned long> ids;
            std::list<std::string> names;
            const int rc = ClientApplicationList::getInstanceList(ids, names, sc.m_cellId, sc.m_clientId, sc.m_appType,
                                                                  sc.tran(), 1);
            // Writes the id found straight into m_instanceId. Next is not returned at this point,
            // because the app type checks below apply to a resolved instance as well.
            if (takeTheOnlyOne(edit, rc, ids, "instance", sc.m_instanceId) == ItemEnd::Fail) return ItemEnd::Fail;
        }
    }
    // The mark is tested, not the number: m_appType may still hold a value from before the last
    // clearContext.
    if (!sc.m_gotAppType) {
        edit.event.Error(kTag, "Unable to initialize Ora objects - need AppType");
        return ItemEnd::Fail;
    }
    // Refused for this agent type even when the instance is valid, so the items after it are not
    // reached with a usable instance.
    if (sc.m_appType == AppType::SapForMaxDb) {
        edit.event.Error(kTag, "Adding/updating SAP subclient from GUI is not supported");
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

ItemEnd instanceNameItem(SubclientEdit& edit) {
    edit.keepText(edit.sc.m_instanceName);
    edit.sc.m_gotInstanceName = true;
    return ItemEnd::Next;
}

ItemEnd backupSetItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_backupSetId = cell(edit);
    sc.m_gotBackupSetId = true;
    BackupSet backupSet(sc.m_backupSetId);
    backupSet.isSPDB(sc.m_isSPDB, sc.tran());
    backupSet.isOnDemandSPDoc(sc.m_isOnDemandSPDoc, sc.tran());
    backupSet.isSPSiteCollection(sc.m_isSPSiteCollection, sc.tran());
    backupSet.isSPOffice365(sc.m_isSPOffice365, sc.tran());
    // A number other than 0 is final. For 0 the only backup set of the client, app type and
    // instance is used, so those three have to be settled beforehand. The names and flags are
    // filled by the call but play no part in the choice.
    if (sc.m_backupSetId != 0) return ItemEnd::Next;
    std::list<unsigned long> ids, flags;
    std::list<std::string> names;
    const int rc = ClientApplicationList::getBackupSetList(ids, names, flags, sc.m_clientId, sc.m_appType,
                                                           sc.m_instanceId, sc.tran(), 1);
    return takeTheOnlyOne(edit, rc, ids, "backupset", sc.m_backupSetId);
}

ItemEnd backupSetNameItem(SubclientEdit& edit) {
    edit.keepText(edit.sc.m_backupSetName);
    edit.sc.m_gotBackupSetName = true;
    return ItemEnd::Next;
}

// The names of the request's entity as audit parameters; the subclient's
// from `subclientName`.
void auditEntityNames(SubclientEdit& edit, const char* backupSetName, const char* subclientName) {
    EvSubClient& sc = edit.sc;
    // One buffer serves the lookups in turn, so auditName must be done with a text when it
    // returns; the next lookup may overwrite it.
    char name[1025];
    edit.auditName(0x550000CA, edit.names.getClientName(static_cast<int>(sc.m_clientId), name));
    edit.auditName(0x550000CE, edit.names.getApplicationTypeName(static_cast<int>(sc.m_appType), name));
    bool has = false;
    // `has` is read only when the query returned 0. The same variable serves the backup set query
    // below, and the order of the two tests keeps an answer left over from this one from being
    // used after a failed query.
    if (edit.names.isInstanceSupported(sc.m_appType, has) == 0 && has)
        edit.auditName(0x550000CF, edit.names.getInstanceName(static_cast<int>(sc.m_instanceId), name));
    // A name passed in wins over the lookup by id, for requests that give the backup set by name.
    // Null asks for the lookup.
    if (edit.names.isBackupSetSupported(sc.m_appType, has) == 0 && has)
        edit.auditName(0x550000D0, backupSetName
                                       ? backupSetName
                                       : edit.names.getBackupSetName(static_cast<int>(sc.m_backupSetId), name));
    edit.auditName(0x550000D3, subclientName);
}

// Takes the subclient number, prepares the alert and audit names, then creates or resolves the
// subclient and reads its policy. The items for the cell, client, app type, instance and backup
// set have to be applied first, since their numbers are passed on here as they stand.
ItemEnd subclientItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_subclientId = cell(edit);
    sc.m_gotSubclientId = true;
    sc.m_backupTimeFlag = KZManageDBForJM::areBackupsRunningForSubClient(sc.m_subclientId, false, false, sc.tran());
    sc.m_alert.setAlert(kSubclientAlert, nullptr);
    sc.m_alert.setCondition(kChangeCondition);
    sc.m_alert.setWhomId(static_cast<long>(edit.userId), nullptr);
    sc.m_alert.setHalvornId(sc.m_cellId, nullptr);
    sc.m_alert.setClientId(sc.m_clientId, nullptr);
    sc.m_alert.setappTypeId(sc.m_appType, nullptr);
    sc.m_alert.setInstanceId(sc.m_instanceId, nullptr);
    sc.m_alert.setBackupsetId(sc.m_backupSetId, nullptr);
    sc.m_alert.setSubClientId(sc.m_subclientId, nullptr);
    // Separate from the buffer inside auditEntityNames. The subclient name is looked up before
    // that function runs and used last, after its own lookups have reused their buffer.
    char name[1025];
    auditEntityNames(edit, nullptr,
                     edit.names.getSubClientName(static_cast<int>(sc.m_cellId), static_cast<int>(sc.m_clientId),
                                                 static_cast<int>(sc.m_appType), static_cast<int>(sc.m_instanceId),
                                                 static_cast<int>(sc.m_backupSetId), static_cast<int>(sc.m_subclientId),
                                                 name, nullptr, sc.tran()));
    // Without an app type the item ends here with Next: nothing is created and
    // edit.subclientPolicyId keeps its earlier value.
    if (!sc.m_gotAppType) {
        edit.event.Error(kTag, "Unable to unset all backups for subclient - need AppType");
        return ItemEnd::Next;
    }
    if (AppTypeSet::databaseObjectAgents(sc.m_appType) && !edit.oraBackupsCleared) {
        // Set before the call, so a failed call is not repeated by a later subclient item. Its
        // failure is logged and the edit goes on.
        edit.oraBackupsCleared = true;
        if (int rc = OraDataFile(sc.m_instanceId).UnSetAllBackupsForSubClient(sc.m_subclientId, sc.tran()))
            edit.event.Error(kTag, "Unable to unset all backups for subclient [%d], error [%d]",
                             static_cast<int>(sc.m_subclientId), rc);
    }
    // Ends a delete before EvSubClientCreate is reached.
    if (sc.m_operation == kOperationDelete) {
        edit.event.Error(kTag, "Invalid DELETE operation attempted.");
        return ItemEnd::Fail;
    }
    // A second subclient item in the same context skips the creation and only reads the policy id
    // again. clearContext resets the flag.
    if (!edit.subclientCreated) {
        if (!sc.EvSubClientCreate(edit.request)) {
            edit.event.Error(kTag, "Failed to create");
            return ItemEnd::Fail;
        }
        edit.subclientCreated = true;
    }
    SubclientConf* subclient = sc.m_appId.getSubclient();
    if (!subclient) {
        edit.event.Error(kTag, "Unable to getSubclientPolicyId, error [%d]", kEntityNotFound);
        return ItemEnd::Fail;
    }
    // The id read here steers streamsItem, which leaves the stream count alone when it is not 0.
    if (int rc = subclient->getSubclientPolicyId(edit.subclientPolicyId, sc.tran())) {
        edit.event.Error(kTag, "Unable to getSubclientPolicyId, error [%d]", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

ItemEnd subclientNameItem(SubclientEdit& edit) {
    edit.keepText(edit.sc.m_subclientName);
    edit.sc.m_gotSubclientName = true;
    // Uses the backup set name from the request if one arrived, which requires its item to come
    // before this one; otherwise null makes auditEntityNames look the name up by m_backupSetId.
    auditEntityNames(edit, edit.sc.m_gotBackupSetName ? edit.sc.m_backupSetName.data() : nullptr,
                     edit.sc.m_subclientName.data());
    return ItemEnd::Next;
}

ItemEnd dataPolicyItem(SubclientEdit& edit) {
    // Here the item is consumed without storing the policy or setting m_gotDataPolicy. The test
    // reads edit.prescanAppType, not sc.m_appType, so it does not depend on the app type item
    // having been applied.
    if (edit.prescanAppType == AppType::Analytics) return ItemEnd::Next;
    edit.sc.m_dataArchiveGroupId = cell(edit);
    edit.sc.m_gotDataPolicy = true;
    return ItemEnd::Next;
}

// Stores the stream count at once through the subclient's configuration and records the change. A
// subclient tied to a policy, a missing app type or a missing configuration object each make it a
// no-op that ends with Next.
ItemEnd streamsItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (edit.subclientPolicyId != 0 || !sc.m_gotAppType) return ItemEnd::Next;
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!sc.m_subclientConf) return ItemEnd::Next;
    const int streams = static_cast<int>(edit.number());
    int stored = 0;
    sc.m_subclientConf->getNumStreams(stored, sc.tran());
    // An unchanged count causes neither a write nor a change record. With 2 stored, a request for
    // 2 stops here, while a request for 5 is written and recorded as 2 to 5.
    if (stored == streams) return ItemEnd::Next;
    if (sc.m_subclientConf->setNumStreams(streams, sc.tran()) != 0) {
        edit.event.Error(kTag, "Error setting Number Of Backup Streams.");
        return ItemEnd::Fail;
    }
    constexpr int kDefaultStreams = 2;
    // True when no subclient id item arrived and the agent type merely receives its default of 2
    // streams. Such a change is written but not recorded, unless the agent is also in
    // exchangeStreamAgents. A request for 3 is recorded in either case.
    const bool unnamedDefault =
        !sc.m_gotSubclientId && AppTypeSet::defaultStreamAgents(sc.m_appType) && streams == kDefaultStreams;
    if (!unnamedDefault || AppTypeSet::exchangeStreamAgents(sc.m_appType))
        edit.recordChange(kStreamsChanged, static_cast<unsigned long>(stored), static_cast<unsigned long>(streams));
    return ItemEnd::Next;
}

// Applies only to the agent types in repconfAgents and ignores the item for others. Unlike
// streamsItem it keeps the configuration in a local, leaving sc.m_subclientConf as it was.
ItemEnd backupSetNameForReplication(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (!AppTypeSet::repconfAgents(sc.m_appType)) return ItemEnd::Next;
    SubclientConf* conf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!conf) return ItemEnd::Next;
    if (int rc = conf->setBackupSetname(edit.text(4), sc.tran())) {
        edit.event.Error(kTag, "Unable to setBackupSetname, error [%d]", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// Collects a text that may be spread over several items: "ab" followed by "cd" gives "abcd", so
// the pieces must arrive in order. The kind is fixed by the first piece, and an app type item that
// comes later does not alter it.
ItemEnd xmlItem(SubclientEdit& edit) {
    if (!edit.xmlReceived) {
        edit.xmlReceived = true;
        edit.xmlKind = edit.sc.m_appType;
    }
    edit.xmlText += edit.text();
    return ItemEnd::Next;
}

// Accepts the item without acting on it. Its two rows still matter: they let findEditorItem
// recognise the ids and give them a log name.
ItemEnd requestKindItem(SubclientEdit&) { return ItemEnd::Next; }

// The rows keep the addresses of these objects, so they must have static storage and not be locals
// of entityItemRows. They hold nothing but a function pointer; all state of an edit lives in
// SubclientEdit, which lets one writer serve any number of edits.
const ItemBody kOperation{operationItem}, kHalvorn{halvornItem}, kClient{clientItem}, kAppType{appTypeItem},
    kInstance{instanceItem}, kInstanceName{instanceNameItem}, kBackupSet{backupSetItem},
    kBackupSetName{backupSetNameItem}, kSubclient{subclientItem}, kSubclientName{subclientNameItem},
    kDataPolicy{dataPolicyItem}, kStreams{streamsItem}, kReplicationBackupSetName{backupSetNameForReplication},
    kXml{xmlItem}, kRequestKind{requestKindItem};

// Repeats the family's name in kFamilies; change both together.
constexpr const char* kFamily = "Request and entity items";

}  // namespace

// Called by editorItems while it builds its table. An item function does nothing until a row here
// ties it to an id.
std::vector<EditorItem> entityItemRows() {
    return {
        {Item::Operation, "SUB_CLIENT_OPERATION_ITEM", kFamily, &kOperation},
        {Item::SubclientHalvorn, "SUB_CLIENT_HALVORN_ITEM", kFamily, &kHalvorn},
        {Item::SubclientClient, "SUB_CLIENT_CLIENT_ITEM", kFamily, &kClient},
        {Item::SubclientAppType, "SUB_CLIENT_APPTYPE_ITEM", kFamily, &kAppType},
        {Item::SubclientInstance, "SUB_CLIENT_INSTANCE_ITEM", kFamily, &kInstance},
        {Item::SubclientInstanceName, "SUB_CLIENT_INSTANCE_NAME_ITEM", kFamily, &kInstanceName},
        {Item::SubclientBackupSet, "SUB_CLIENT_BACKUPSET_ITEM", kFamily, &kBackupSet},
        {Item::SubclientBackupSetName, "SUB_CLIENT_BACKUPSET_NAME_ITEM", kFamily, &kBackupSetName},
        {Item::SubclientId, "SUB_CLIENT_SUBCLIENT_ITEM", kFamily, &kSubclient},
        {Item::SubclientName, "SUB_CLIENT_SUBCLIENT_NAME_ITEM", kFamily, &kSubclientName},
        {Item::SubclientDataPolicy, "SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM", kFamily, &kDataPolicy},
        {Item::MaxStreams, "SUB_CLIENT_NUM_STREAMS_ITEM", kFamily, &kStreams},
        {Item::BackupSetEntry, "SUB_CLIENT_BACKUPSET_NAME_SET_ITEM", kFamily, &kReplicationBackupSetName},
        {Item::XmlText, "SUB_CLIENT_XML_ITEM", kFamily, &kXml},
        {Item::SubclientRequest, "SUB_CLIENT_REQUEST_ITEM", kFamily, &kRequestKind},
        {Item::SubclientRequestKind, "SUB_CLIENT_REQUEST_KIND_ITEM", kFamily, &kRequestKind},
    };
}
