// Items that act on a stored subclient the request names by its entity
// items: the rename, the default flag, the Exchange backup level (which marks
// the Exchange databases of the backup set for a full backup), the
// instance's extra text, and the content item that has no place here.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/messages/Subclient.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/net/MessageInfo.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <strings.h>
#include <cstring>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Subclient rename, default flag and backup level items";

// The entity items an identity needs, each with the text that names it
// missing.
struct RequiredItems {
    const char* halvorn;
    const char* client;
    const char* appType;
    const char* instance;
    const char* backupSet;
    const char* subclient;
};

const RequiredItems kRenameItems{"No halvorn specified (SUB_CLIENT_CHANGE_NAME_SET_ITEM).",
                                 "No client specified (SUB_CLIENT_CHANGE_NAME_SET_ITEM).",
                                 "No application type specified (SUB_CLIENT_CHANGE_NAME_SET_ITEM).",
                                 "No instance specified (SUB_CLIENT_CHANGE_NAME_SET_ITEM).",
                                 "No backup set specified (SUB_CLIENT_CHANGE_NAME_SET_ITEM).",
                                 "No sub-client specified (SUB_CLIENT_CHANGE_NAME_SET_ITEM)."};
const RequiredItems kBackupLevelItems{
    "No halvorn specified (BACKUP_LEVEL_SET_ITEM).",          "No client specified (BACKUP_LEVEL_SET_ITEM).",
    "No application type specified (BACKUP_LEVEL_SET_ITEM).", "No instance specified (BACKUP_LEVEL_SET_ITEM).",
    "No backup set specified (BACKUP_LEVEL_SET_ITEM).",       "No sub-client specified."};

bool present(SubclientEdit& edit, const RequiredItems& texts) {
    const EvSubClient& sc = edit.sc;
    const std::pair<bool, const char*> checks[] = {
        {sc.m_gotCell, texts.halvorn},          {sc.m_gotClient, texts.client},
        {sc.m_gotAppType, texts.appType},       {sc.m_gotInstance, texts.instance},
        {sc.m_gotBackupSetId, texts.backupSet}, {sc.m_gotSubclientId || sc.m_gotSubclientName, texts.subclient},
    };
    for (const auto& [seen, text] : checks)
        if (!seen) {
            edit.event.Error(kTag, "%s", text);
            return false;
        }
    return true;
}

// How an identity item ends its resolution.
enum class Resolved { Yes, Skip, Fail };

// Looks the record up into the request's application id and checks that
// the caller may manage what it names, as the creation does, before any
// item writes to it.
Resolved lookUp(SubclientEdit& edit, const AppIdInfo& record, void* tran) {
    EvSubClient& sc = edit.sc;
    sc.m_appId.setAppIdInfo(record);
    if (sc.m_appId.getApplicationId(tran) != 0) return Resolved::Fail;
    AppIdInfo ids;
    sc.m_appId.getAppIdInfo(ids);
    if (!sc.canManageSubclient(edit.request, ids.clientId, ids.appTypeId, ids.instanceId, ids.backupSetId,
                               ids.subclientId))
        return Resolved::Fail;
    sc.m_appIdResolved = 1;
    return Resolved::Yes;
}

Resolved resolveForRename(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appIdResolved) return Resolved::Yes;
    if (!present(edit, kRenameItems)) return Resolved::Skip;
    AppIdInfo record = sc.requestNumbers(!sc.m_gotSubclientName);
    if (AppTypeSet::renameByDefaultInstance(sc.m_appType)) {
        record.instanceId = sc.m_gotInstance && sc.m_instanceId != 0 ? sc.m_instanceId : KZ_DEFAULT_INSTANCE_ID;
        if (sc.m_gotBackupSetName) {
            record.backupSetId = 0;
            record.backupSetName = sc.m_backupSetName.data();
        }
    } else if (sc.m_gotInstanceName || sc.m_gotBackupSetName) {
        if (sc.m_gotInstanceName) {
            record.instanceId = 0;
            record.instanceName = sc.m_instanceName.data();
        }
        record.backupSetId = 0;
        record.backupSetName = sc.m_backupSetName.data();
    }
    if (sc.m_gotSubclientName || sc.m_gotBackupSetName || sc.m_gotInstanceName) {
        record.subclientId = 0;
        record.subclientName = sc.m_subclientName.data();
    }
    const Resolved resolved = lookUp(edit, record, nullptr);
    if (resolved == Resolved::Fail)
        edit.event.Error(kTag, "Failed to get ApplicationId [%d] for SUB_CLIENT_CHANGE_NAME_SET_ITEM",
                         static_cast<int>(sc.m_subclientId));
    return resolved;
}

Resolved resolveForBackupLevel(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appIdResolved) return Resolved::Yes;
    if (!present(edit, kBackupLevelItems)) return Resolved::Skip;
    AppIdInfo record = sc.requestNumbers(sc.m_gotSubclientId);
    if (!sc.m_gotSubclientId) record.subclientName = sc.m_subclientName.data();
    const Resolved resolved = lookUp(edit, record, edit.tran());
    if (resolved != Resolved::Fail) return resolved;
    if (sc.m_gotSubclientId)
        logApplicationIdFailure(edit.event, kTag, sc);
    else
        edit.event.Error(kTag,
                         "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                         "subClient=%s.",
                         static_cast<int>(sc.m_cellId), static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType),
                         static_cast<int>(sc.m_instanceId), static_cast<int>(sc.m_backupSetId),
                         sc.m_subclientName.data());
    return resolved;
}

Resolved resolveForDefaultFlag(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appIdResolved) return Resolved::Yes;
    if (!(sc.m_gotCell && sc.m_gotClient && sc.m_gotAppType && sc.m_gotInstance && sc.m_gotBackupSetId &&
          sc.m_gotSubclientId)) {
        edit.event.Error(kTag, "Not enough information to access default item (incorrect calling sequence).");
        return Resolved::Skip;
    }
    const Resolved resolved = lookUp(edit, sc.requestNumbers(true), edit.tran());
    if (resolved == Resolved::Fail)
        edit.event.Error(kTag,
                         "Failed to get ApplicationId for setting; halvorn=%d client=%d appType=%d instance=%d "
                         "backupSet=%d subClient=%d.",
                         static_cast<int>(sc.m_cellId), static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType),
                         static_cast<int>(sc.m_instanceId), static_cast<int>(sc.m_backupSetId),
                         static_cast<int>(sc.m_subclientId));
    return resolved;
}

ItemEnd endOf(Resolved resolved) { return resolved == Resolved::Fail ? ItemEnd::Fail : ItemEnd::Next; }

// Only the default subclient may take the name "default" back.
int renameSubclient(SubclientConf& subclient, const std::string& name, void* tran) {
    bool isDefault = false;
    subclient.isDefaultSubclient(isDefault, tran);
    if (!isDefault && strcasecmp(name.c_str(), "default") == 0) return -1;
    if (int rc = subclient.setSubclientName(name, tran)) return rc;
    return subclient.update(tran);
}

ItemEnd renameItem(SubclientEdit& edit) {
    constexpr uint32_t kRenamed = 0x53000261;
    EvSubClient& sc = edit.sc;
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    edit.keepText(sc.m_newName);
    const Resolved resolved = resolveForRename(edit);
    if (resolved != Resolved::Yes) return endOf(resolved);
    SubclientConf* subclient = sc.m_appId.getSubclient();
    if (!subclient) return ItemEnd::Fail;
    const std::string wanted = edit.text(4);
    std::string old;
    subclient->lookup(edit.tran());
    subclient->getSubclientName(old);
    if (old != wanted) {
        const int rc = renameSubclient(*subclient, wanted, edit.tran());
        if (rc == -1) {
            edit.event.Error(kTag,
                             "Set Sub Client Name Failed [%d] - only the subclient flagged as default can have its "
                             "name changed back to 'default' ",
                             rc);
            return ItemEnd::Fail;
        }
        if (rc) {
            edit.event.Error(kTag, "Set Sub Client Name Failed [%d]", rc);
            sc.setResponse(edit.event, Msg::SubclientNotRenamed);
            return ItemEnd::Fail;
        }
        sc.m_gotNewName = true;
        edit.recordChange(kRenamed, old.c_str(), wanted.c_str());
    }
    if (sc.m_ilmClassSet) {
        AppIdInfo ids;
        sc.m_appId.getAppIdInfo(ids);
        WinFSDataMigratorBackupSet backupSet(static_cast<unsigned long>(ids.backupSetId));
        backupSet.setBackupSetName(wanted, nullptr);
        backupSet.update(nullptr);
    }
    return ItemEnd::Next;
}

ItemEnd instanceExtraTextItem(SubclientEdit& edit) {
    edit.keepText(edit.sc.m_instanceExtraText);
    return ItemEnd::Next;
}

ItemEnd contentEntryItem(SubclientEdit& edit) {
    edit.event.Error(kTag,
                     "Received invalid item from GUI (SUB_CLIENT_CONTENT_ITEM) during subclient creation/update.");
    return ItemEnd::Fail;
}

// The default subclient of a DB2 backup set streams each partition once.
std::string singleStreamPartitions(int count) {
    std::string text;
    for (int partition = 0; partition < count; ++partition)
        text += (partition ? " " : "") + std::to_string(partition) + ",0";
    return text;
}

void defaultSubclientFollowUps(SubclientEdit& edit) {
    constexpr size_t kNotesDataMigratorSlot = 29, kSharePointDataMigratorSlot = 28, kDb2Slot = 6;
    EvSubClient& sc = edit.sc;
    auto hide = [&](size_t slot) {
        if (SubclientConf* conf = sc.m_agentConfSlots[slot - 1]) {
            conf->setHidden(edit.tran());
            conf->update(edit.tran());
        }
        edit.event.DebugLvl(kTag, 3, "Mark subclient [%s] for jOV [%d] as Hidden.", sc.m_subclientName.data(),
                            static_cast<int>(sc.m_appType));
    };
    if (sc.m_appType == AppType::LotusNotesDataMigrator && !clientAtRelease(sc.m_clientId, 13))
        hide(kNotesDataMigratorSlot);
    else if (sc.m_appType == AppType::SharePointArchiver)
        hide(kSharePointDataMigratorSlot);
    else if (sc.m_appType == AppType::Db2Partitioned) {
        int partitions = 0;
        DB2Instance(sc.m_instanceId).getNumberOfPartitionClients(partitions, nullptr);
        const std::string text = singleStreamPartitions(partitions);
        edit.event.DebugLvl(kTag, 7,
                            "Num partitions from instance level = [%d], Partition/Streams for default subclient = [%s]",
                            partitions, text.c_str());
        if (auto* db2 = dynamic_cast<DB2Backpack*>(sc.m_agentConfSlots[kDb2Slot - 1]))
            db2->setDataPartitionStreams(text, edit.tran());
    }
}

ItemEnd defaultFlagItem(SubclientEdit& edit) {
    constexpr uint32_t kDefaultSet = 0x53000263;
    EvSubClient& sc = edit.sc;
    edit.event.DebugLvl(kTag, 7, "received default_flag_item");
    const bool set = static_cast<int32_t>(edit.number()) != 0;
    if (set) {
        const Resolved resolved = resolveForDefaultFlag(edit);
        if (resolved != Resolved::Yes) return endOf(resolved);
    }
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    bool wasDefault = false;
    if (SubclientConf* conf = sc.m_subclientConf) {
        conf->isDefaultSubclient(wasDefault, edit.tran());
        if (set != wasDefault) {
            set ? conf->setDefaultSubclient(edit.tran()) : conf->clearDefaultSubclient(edit.tran());
            conf->update(edit.tran());
        }
    }
    if (!set) return ItemEnd::Next;
    edit.event.DebugLvl(kTag, 7, "set default flag for subclient %d", static_cast<int>(sc.m_subclientId));
    if (sc.m_gotSubclientName) defaultSubclientFollowUps(edit);
    if (!wasDefault) edit.recordFlag(kDefaultSet, true);
    return ItemEnd::Next;
}

// The configuration that keeps the backup level of the agent's backup set.
SubclientConf* backupLevelConf(EvSubClient& sc) {
    constexpr size_t kExchangeSlot = 14, kPublicFolderSlot = 20, kMailboxArchiverSlot = 13, kArchiverSlot = 15,
                     kAzureAdSlot = 34;
    const unsigned long type = sc.m_appType;
    const size_t slot = AppTypeSet::exchangeBackupLevelAgents(type)          ? kExchangeSlot
                        : AppTypeSet::publicFolderBackupLevelAgents(type)    ? kPublicFolderSlot
                        : AppTypeSet::mailboxArchiverBackupLevelAgents(type) ? kMailboxArchiverSlot
                        : AppTypeSet::archiverBackupLevelAgents(type)        ? kArchiverSlot
                        : type == AppType::AzureAd                           ? kAzureAdSlot
                                                                             : 0;
    return slot ? sc.m_agentConfSlots[slot - 1] : nullptr;
}

// Every live subclient of the backup set backs up its Exchange databases
// fully next time.
ItemEnd markDatabasesForFull(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, sc.m_appType, sc.m_backupSetId, edit.tran(), 1) != 0) {
        edit.event.Error(kTag, "Get Sub Client List Failed\n");
        return ItemEnd::Fail;
    }
    for (unsigned long id : ids) {
        ApplicationId app(sc.m_cellId, sc.m_clientId, sc.m_appType, sc.m_instanceId, sc.m_backupSetId, id, nullptr);
        if (app.getApplicationId(edit.tran()) != 0) {
            edit.event.Error(kTag,
                             "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                             "subClient=%ld.",
                             static_cast<int>(sc.m_cellId), static_cast<int>(sc.m_clientId),
                             static_cast<int>(sc.m_appType), static_cast<int>(sc.m_instanceId),
                             static_cast<int>(sc.m_backupSetId), static_cast<long>(id));
            return ItemEnd::Fail;
        }
        SubclientConf* subclient = app.getSubclient();
        bool deleted = false;
        if (int rc = subclient ? subclient->isDeleted(deleted, edit.tran()) : kEntityNotFound;
            rc && !SubclientEdit::readsAsDefault(rc)) {
            edit.event.Error(kTag, "Error [%d] returned from isDeleted.", rc);
            return ItemEnd::Fail;
        }
        if (deleted || !subclient) continue;
        PropertiesList properties;
        if (subclient->getProperties(properties, edit.tran())) {
            edit.event.Error(kTag, "Subclient configuration lookup failed.");
            return ItemEnd::Fail;
        }
        for (const ApplProperty* property : properties) {
            if (property->getType() != ExchangeDBProperty::kTypeCode) continue;
            ExchangeDBProperty database(*property);
            database.setForceFullOnNextBackup(true);
            subclient->setProperty(database, edit.tran());
        }
    }
    return ItemEnd::Next;
}

ItemEnd backupLevelItem(SubclientEdit& edit) {
    constexpr uint32_t kLevelChanged = 0x53000262;
    EvSubClient& sc = edit.sc;
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    const int wanted = static_cast<int>(edit.number());
    const Resolved resolved = resolveForBackupLevel(edit);
    if (resolved != Resolved::Yes) return endOf(resolved);
    auto* conf = dynamic_cast<MsExchangeSubclient*>(backupLevelConf(sc));
    if (!conf) {
        edit.event.Error(kTag, "Unable to get backup level for jOV [%d]", static_cast<int>(sc.m_appType));
        return ItemEnd::Next;
    }
    int old = 0;
    conf->getBackupLevel(old, edit.tran());
    if (old == wanted) return ItemEnd::Next;
    if (ItemEnd end = markDatabasesForFull(edit); end != ItemEnd::Next) return end;
    if (conf->setBackupLevel(wanted, edit.tran()) == 0)
        edit.recordChange(kLevelChanged, old, static_cast<unsigned>(wanted));
    return ItemEnd::Next;
}

const ItemBody kRename{renameItem}, kInstanceExtraText{instanceExtraTextItem}, kContentEntry{contentEntryItem},
    kDefaultFlag{defaultFlagItem}, kBackupLevel{backupLevelItem};

}  // namespace

std::vector<EditorItem> subclientIdentityItemRows() {
    return {
        {Item::SubclientNewName, "SUB_CLIENT_CHANGE_NAME_SET_ITEM", kFamily, &kRename},
        {Item::InstanceExtraText, "SUB_CLIENT_INSTANCE_EXTRA_TEXT_ITEM", kFamily, &kInstanceExtraText},
        {Item::AgentContentEntry, "SUB_CLIENT_CONTENT_ITEM", kFamily, &kContentEntry},
        {Item::DefaultBackupSet, "SUB_CLIENT_DEFAULT_FLAG_ITEM", kFamily, &kDefaultFlag},
        {Item::AgentBackupLevel, "BACKUP_LEVEL_SET_ITEM", kFamily, &kBackupLevel},
        {Item::ExchangeBackupLevel, "BACKUP_LEVEL_SET_ITEM", kFamily, &kBackupLevel},
    };
}
