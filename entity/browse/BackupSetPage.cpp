// The backup set's property page: its description, then the block of its
// agent's kind (file system, mailbox and document, SQL Server or DB2). Every
// flag read starts from false, so a failed read never repeats the one before.

#include "catalogue/AppType.h"
#include "catalogue/BackupSetFlag.h"
#include "catalogue/Db2Option.h"
#include "catalogue/DiscoveryFlag.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageRecords.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/SqlDatabaseBackupSetRows.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <vector>

namespace {

using namespace browse;

// The instance of agents whose backup sets are not under instances of their own.
constexpr unsigned long kDefaultInstanceId = 1;
// Passed to sendSealedItem with the connect user; a false result from that call ends the DB2
// block.
constexpr size_t kDb2SealedUserLimit = 1024;
// The blocks and the free function flag() both log under this tag, so an error line names the
// lookup and its text has to name the getter that failed.
constexpr const char* kTag = "lookupBackupSetProperties";

constexpr auto kGetBackupSetProperties = LegacyFrame<MsgGetBackupSetProperties>::tagged("onMsgGetBackupSetProperties")
                                             .replies(ReplyCode::BackupSetList)
                                             .defaults(localHalvornPage<MsgGetBackupSetProperties>);
// onMsgGetBackupSetProperties calls the lookup from inside its own frame, so one request passes
// through both descriptors, and their reply codes agree.
constexpr auto kLookupBackupSetProperties = LegacyLookup<>::tagged(kTag).replies(ReplyCode::BackupSetList);

// One flag of the backup set: false unless read; a failed read is logged
// under the getter's name. `read` receives whether the read succeeded.
template <class Read>
bool flag(const char* getter, Read read, bool* succeeded = nullptr) {
    // storedOrDefault turns a value that is not stored into status 0, so such a flag comes back as
    // it was initialised here, false, with nothing logged.
    bool value = false;
    const int rc = storedOrDefault(read(value));
    if (rc != 0) {
        EvDebug::Error(kTag, "Error [%d] returned from %s.", rc, getter);
        // Drops whatever a failing getter may have written before it gave up.
        value = false;
    }
    // A flag that is not stored also counts as succeeded, because rc is already 0 by then.
    if (succeeded) *succeeded = rc == 0;
    return value;
}

// Works for one request: it keeps references to the call and its item list, so it must not outlive
// the LegacyCall it was built from. lookupBackupSetProperties makes it on the stack inside the
// lookup and runs at most one block on it.
class BackupSetPage {
public:
    // In the initialiser list `call` is the parameter, which hides the member of the same name, so
    // `items` does not depend on the order in which the members are declared.
    BackupSetPage(LegacyCall& call, MessageInfo* info, unsigned long halvorn, unsigned long client, unsigned long type,
                  unsigned long instance, unsigned long backupSet, unsigned long firstSubclient)
        : call(call),
          info(info),
          halvorn(halvorn),
          client(client),
          type(type),
          instance(instance),
          backupSet(backupSet),
          firstSubclient(firstSubclient),
          items(call.items()) {}

    // Each block adds its items as it reads them. An early return therefore keeps what was added
    // before it, and the lookup still returns 0.
    void fileSystemBlock();
    void mailboxBlock();
    void sqlServerBlock();
    void db2Block();

private:
    // The application record of the backup set's first subclient under `instanceId`.
    bool resolved(unsigned long instanceId) {
        // Serves only as a check: getApplicationId returns a status, 0 for success, and the record
        // is not used afterwards. The instance is a parameter because the file system block may
        // have to replace the requested one.
        ApplicationId id(halvorn, client, type, instanceId, backupSet, firstSubclient);
        if (id.getApplicationId() == 0) return true;
        EvDebug::Error(kTag,
                       "Failed to get ApplicationId; halvorn=%lu client=%lu appType=%lu instance=%lu backupSet=%lu "
                       "subClient=%lu.",
                       halvorn, client, type, instanceId, backupSet, firstSubclient);
        return false;
    }
    void labelled(ItemId id, bool value, const char* label) { items.addRecord(id, value ? 1 : 0, label); }
    // Adds the item in every case: id 0 skips the lookup, and a failed lookup leaves the name
    // empty beside the id. Subclient policies and file replication sets are both looked up as
    // backup sets here.
    void idAndName(ItemId id, unsigned long entity) {
        std::string name;
        BackupSet named(entity);
        if (entity != 0 && named.lookup() == 0) named.getBackupSetName(name);
        items.addRecord(id, static_cast<uint32_t>(entity), name);
    }

    LegacyCall& call;
    MessageInfo* info;
    const unsigned long halvorn, client, type, instance, backupSet, firstSubclient;
    LegacyItems& items;
};

void BackupSetPage::fileSystemBlock() {
    // For a type outside ownInstanceTypes the requested instance is ignored: a request with
    // instance 7 is resolved under instance 1. If that fails, the reply holds the description
    // alone.
    if (!resolved(AppTypeSet::ownInstanceTypes(type) ? instance : kDefaultInstanceId)) return;
    FsBackupSet set(backupSet);
    labelled(Item::DefaultBackupSet, flag("isDefaultBackupSet", [&](bool& f) { return set.isDefaultBackupSet(f); }),
             "Default Flag");
    bool turbo = false;
    if (int rc = storedOrDefault(set.isNasTurboBackupset(turbo)))
        EvDebug::Error(kTag, "Error [%d] returned from isNasTurboBackupset for backupset [%lu].", rc, backupSet);
    items.addInt(Item::NasTurboBackupSet, turbo ? 1 : 0);
    // The NFS type is sent only for a turbo set of these agents. Its status does not pass through
    // storedOrDefault, so any nonzero code is logged, but the item goes out all the same.
    if (turbo && AppTypeSet::nasTurboNfsTypes(type)) {
        int nfsType = 0;
        if (int rc = set.getNFSOSType(nfsType)) EvDebug::Error(kTag, "Error [%d] returned from getNFSOSType.", rc);
        items.addInt(Item::NfsOsType, static_cast<uint32_t>(nfsType));
    }
    if (AppTypeSet::fanInTypes(type)) {
        bool fanIn = false;
        set.isFanInBackupSet(fanIn);
        items.addInt(Item::FanInBackupSet, fanIn ? 1 : 0);
    }
    int policy = 0;
    // A failure here ends the block, unlike the flag reads: the default, turbo and fan-in items
    // have been added, but the flag word and everything else below is left out. Policy 0 is no
    // failure and gives an item with id 0 and an empty name.
    if (int rc = set.getSubclientPolicyId(policy)) {
        EvDebug::Error(kTag, "Failed to getSubclientPolicyId, error [%d]", rc);
        return;
    }
    idAndName(Item::SubclientPolicy, static_cast<unsigned long>(policy));
    // Decides three things below: whether the silo flag is read, whether the MyBackupSet bit can
    // be set, and whether a file replication set is looked up.
    const bool singleInstance = AppTypeSet::fsMyBackupSets(type);
    if (!AppTypeSet::noArchiveBitTypes(type)) {
        labelled(Item::SetArchiveBit, flag("isUseArchiveBit", [&](bool& f) { return set.isUseArchiveBit(f); }),
                 "Set Archive Bit");
        // For other types the && skips the read, and the item is still sent as 0.
        const bool silo =
            singleInstance && flag("hasSingleInstanceSilo", [&](bool& f) { return set.hasSingleInstanceSilo(f); });
        items.addInt(Item::SingleInstanceSilo, silo ? 1 : 0);
    }

    // Collects the flags that travel as one BackupSetFlags item, so each bit has to be set before
    // that item is added. setBit never clears a bit: where two reads share one, as
    // isResetFileAccessTimes and isPreserveFileAccessTimes do, either of them turns it on and a
    // later false does not undo it.
    uint32_t bits = 0;
    auto setBit = [&](uint32_t bit, bool on) {
        if (on) bits |= bit;
    };
    if (AppTypeSet::changeJournalTypes(type)) {
        setBit(BackupSetFlag::ChangeJournal,
               flag("isUseChangeJournal", [&](bool& f) { return set.isUseChangeJournal(f); }));
        setBit(BackupSetFlag::FileAccessTimes,
               flag("isResetFileAccessTimes", [&](bool& f) { return set.isResetFileAccessTimes(f); }));
        setBit(BackupSetFlag::UsesDataClassification,
               flag("isUseDCforBackup", [&](bool& f) { return set.isUseDCforBackup(f); }));
        setBit(BackupSetFlag::Pre70SystemState, flag("hasPre70SystemStateArchiveFiles",
                                                     [&](bool& f) { return set.hasPre70SystemStateArchiveFiles(f); }));
    }
    if (AppTypeSet::accessTimeTypes(type))
        setBit(BackupSetFlag::FileAccessTimes,
               flag("isPreserveFileAccessTimes", [&](bool& f) { return set.isPreserveFileAccessTimes(f); }));
    setBit(BackupSetFlag::OnDemand, flag("isOnDemandBackupset", [&](bool& f) { return set.isOnDemandBackupset(f); }));
    setBit(BackupSetFlag::Dedup, flag("isDedupBackupset", [&](bool& f) { return set.isDedupBackupset(f); }));
    if (AppTypeSet::ilmClasses(type)) {
        // These two reads bypass flag(), so a failure leaves no line in the log.
        bool on = false;
        set.isILMClass(on);
        setBit(BackupSetFlag::IlmClass, on);
        // Without this reset, an ILM class whose next read fails would also get the
        // UsesDataClassification bit from the first answer.
        on = false;
        set.isUseDCforBackup(on);
        setBit(BackupSetFlag::UsesDataClassification, on);
        setBit(BackupSetFlag::OnDemand,
               flag("isOnDemandBackupset", [&](bool& f) { return set.isOnDemandBackupset(f); }));
        setBit(BackupSetFlag::CdrFsdm, flag("isCDRFSDMBackupset", [&](bool& f) { return set.isCDRFSDMBackupset(f); }));
    }
    if (singleInstance)
        setBit(BackupSetFlag::MyBackupSet, flag("isMyBackupset", [&](bool& f) { return set.isMyBackupset(f); }));
    setBit(BackupSetFlag::Silo, flag("isSiloBackupset", [&](bool& f) { return set.isSiloBackupset(f); }));
    setBit(BackupSetFlag::LegalHold,
           flag("isLegalHoldBackupset", [&](bool& f) { return set.isLegalHoldBackupset(f); }));
    if (AppTypeSet::netAppImageTypes(type))
        setBit(BackupSetFlag::NetAppImage,
               flag("isNetAppImageBackupset", [&](bool& f) { return set.isNetAppImageBackupset(f); }));
    setBit(BackupSetFlag::WildCardContent,
           flag("isWildCardContentBackupset", [&](bool& f) { return set.isWildCardContentBackupset(f); }));
    setBit(BackupSetFlag::Mining, flag("isMining", [&](bool& f) { return set.isMining(f); }));
    if (AppTypeSet::fullRecoveryOutOfPlaceTypes(type)) {
        // The right is the user's on the client in the local Halvorn.
        EvSecurityCheck security(call.requestValue());
        // The instance is the one from the request, even for types that were resolved under
        // kDefaultInstanceId above. Any nonzero answer sets the bit.
        setBit(BackupSetFlag::FullRecoveryOutOfPlace,
               security.canManageFullRecoveryOutOfPlace(
                   info->userId, static_cast<long>(kLocalHalvorn), static_cast<long>(client), static_cast<long>(type),
                   static_cast<long>(instance), static_cast<long>(backupSet), 0) != 0);
    }
    items.addInt(Item::BackupSetFlags, bits);
    items.addInt(Item::DecompressData, flag("isDecompressData", [&](bool& f) { return set.isDecompressData(f); }));
    if (singleInstance) {
        // An id of 0 means no replication set, and the item is then left out, whereas
        // SubclientPolicy is sent even with id 0.
        unsigned long replicationSet = 0;
        set.getFLRrepSetId(replicationSet);
        if (replicationSet != 0) idAndName(Item::FileReplicationSet, replicationSet);
    }
}

void BackupSetPage::mailboxBlock() {
    // Uses the requested instance as it stands; the fallback to instance 1 belongs to the file
    // system block.
    if (!resolved(instance)) return;
    ExchangeMBoxBackupSet set(backupSet);
    labelled(Item::DefaultBackupSet, flag("isDefaultBackupSet", [&](bool& f) { return set.isDefaultBackupSet(f); }),
             "Default Flag");
    const bool discovery = flag("isEnableDiscovery", [&](bool& f) { return set.isEnableDiscovery(f); });
    labelled(Item::AutoDiscover, discovery, "Auto Discover");
    EvDebug::DebugLvl(kTag, 7, "backupSetId=%lu auto discovery bit %s set sent.", backupSet,
                      discovery ? "is" : "is not");
    std::string location;
    // A location that is not stored is no error. After a real failure the text is cleared, so the
    // item is sent in either case, if need be empty.
    if (int rc = storedOrDefault(set.getDCDBFileLocation(location))) {
        EvDebug::Error(kTag, "Error [%d] returned by getDCDBFileLocation.", rc);
        location.clear();
    }
    items.addText(Item::DataLocation, location);
    // Declared outside the SharePoint branch because the OnDemand bit further down depends on it;
    // for other types it stays false.
    bool sharePointDatabase = false;
    if (AppTypeSet::sharePointDocTypes(type)) {
        bool onDemand = false, siteCollection = false, office365 = false;
        set.isSPDB(sharePointDatabase);
        set.isOnDemandSPDoc(onDemand);
        set.isSPSiteCollection(siteCollection);
        set.isSPOffice365(office365);
        items.addInt(Item::SharePointDatabase, sharePointDatabase ? 1 : 0);
        // The V2 item exists only for a database set, so its absence and a value of 0 tell the
        // reader different things.
        if (sharePointDatabase) {
            bool v2 = false;
            SharePointDocBackupSet(backupSet).isSPDBBackupsetV2(v2);
            items.addInt(Item::SharePointDatabaseV2, v2 ? 1 : 0);
        }
        items.addInt(Item::OnDemandDocument, onDemand ? 1 : 0);
        items.addInt(Item::SiteCollection, siteCollection ? 1 : 0);
        items.addInt(Item::Office365, office365 ? 1 : 0);
    }
    // The statuses are not looked at, so each flag has to start as false. The item is always sent,
    // with 0 when none of the three is on.
    bool storageGroups = false, directoryGroups = false, wildcards = false;
    set.isStorageGrpForDiscContent(storageGroups);
    set.isActiveDirGrpForDiscContent(directoryGroups);
    set.isWildCardForDiscContent(wildcards);
    items.addInt(Item::DiscoveryFlags, (storageGroups ? DiscoveryFlag::StorageGroups : 0) |
                                           (directoryGroups ? DiscoveryFlag::DirectoryGroups : 0) |
                                           (wildcards ? DiscoveryFlag::Wildcards : 0));
    const bool decompress = flag("isDecompressData", [&](bool& f) { return set.isDecompressData(f); });
    uint32_t bits = 0;
    // The on-demand flag is read last, and only for a SharePoint document agent whose set is a
    // database set. OnDemandDocument above comes from a different getter, isOnDemandSPDoc.
    if (AppTypeSet::sharePointDocTypes(type) && sharePointDatabase &&
        flag("isOnDemandBackupset", [&](bool& f) { return set.isOnDemandBackupset(f); }))
        bits |= BackupSetFlag::OnDemand;
    bool dc = false;
    set.isUseDCforBackup(dc);
    if (dc) bits |= BackupSetFlag::UsesDataClassification;
    if (flag("isWildCardContentBackupset", [&](bool& f) { return set.isWildCardContentBackupset(f); }))
        bits |= BackupSetFlag::WildCardContent;
    if (flag("isMining", [&](bool& f) { return set.isMining(f); })) bits |= BackupSetFlag::Mining;
    // The && keeps the compliance object from being built for other mailbox agents.
    if (AppTypeSet::complianceArchiverTypes(type) && flag("isComplianceArchiverBkpSet", [&](bool& f) {
            return DunvaryMBoxBackupSet(backupSet).isComplianceArchiverBkpSet(f);
        }))
        bits |= BackupSetFlag::ComplianceArchiver;
    items.addInt(Item::BackupSetFlags, bits);
    items.addInt(Item::DecompressData, decompress ? 1 : 0);
    // Everything past this point concerns the content index cloud, so other types are complete
    // here.
    if (!AppTypeSet::contentIndexCloudTypes(type)) return;
    // The lookup has already turned away an empty subclient list, so a 0 here is an id that the
    // list itself contained.
    if (firstSubclient == 0) {
        EvDebug::Error(kTag, "Error getting Subclient object for apptype [%lu].", type);
        return;
    }
    unsigned long cloud = 0;
    if (int rc = Subclient(firstSubclient).getFastContentIndexId(cloud))
        EvDebug::Error(kTag, "Unable to getFastContentIndexId, error [%d]", rc);
    std::string name;
    // With cloud id 0 no name is looked up and the item carries 0 and an empty name. A failed name
    // lookup is logged and the id is still sent.
    if (cloud != 0)
        if (int rc = EntityBrowseHandlers().getCloudNameFromId(static_cast<unsigned long>(cloud), name))
            EvDebug::Error(kTag, "Unable to getCloudNameFromId for cloudId [%d], error [%d]", static_cast<int>(cloud),
                           rc);
    items.addRecord(Item::ContentIndexCloud, static_cast<uint32_t>(cloud), name);
}

// The SQL Server agent's row of the database behind the backup set.
void BackupSetPage::sqlServerBlock() {
    // This block does not call resolved(): it needs only the backup set id. A read error and a
    // missing row both end it without an item.
    std::optional<SqlDatabaseBackupSetRows::Row> row;
    std::string error;
    if (SqlDatabaseBackupSetRows::read(static_cast<long long>(backupSet), row, error) != 0 || !row) {
        // The temporary string built for the missing row lives until the end of this full
        // expression, so its c_str() stays valid during the call. Moving the choice into a const
        // char* variable first would leave that pointer dangling.
        EvDebug::DebugLvl(
            kTag, 7, "%s",
            error.empty() ? ("No SQL database for backup set " + std::to_string(backupSet)).c_str() : error.c_str());
        return;
    }
    // The columns are reduced to 0 or 1 except systemFlags, which is sent whole, and nextFullOn,
    // which becomes text: 1 gives "Full", 0 gives "Non Full".
    items.addInt(Item::NextFullAllowed, row->nextFullAllowed != 0 ? 1 : 0);
    items.addInt(Item::FileFullOn, row->fileFullOn != 0 ? 1 : 0);
    items.addInt(Item::NextFileFullAllowed, row->nextFileFullAllowed != 0 ? 1 : 0);
    items.addInt(Item::SqlSystemFlags, static_cast<uint32_t>(row->systemFlags));
    items.addText(Item::NextBackupKind, row->nextFullOn != 0 ? "Full" : "Non Full");
}

void BackupSetPage::db2Block() {
    DB2DatabaseBackupSet set(backupSet);
    // A set that cannot be looked up gets no DB2 item at all, only the description sent earlier.
    if (set.lookup() != 0) {
        EvDebug::Error(kTag, "Failed lookup; backupset=%ld", static_cast<long>(backupSet));
        return;
    }
    std::string user;
    if (int rc = set.getSqlConnect(user)) EvDebug::Error(kTag, "Error [%d] returned from getSqlConnect.", rc);
    // The connect user goes first, and if it cannot be sent, the options, archive group, setting
    // and storage flag are not sent either.
    if (!sendSealedItem(items, info, kTag, Item::Db2ConnectUser, user, kDb2SealedUserLimit)) return;
    bool catalog = false;
    set.isUseCatalogConnect(catalog);
    items.addInt(Item::Db2Options, catalog ? Db2Option::CatalogConnection : 0);
    // Both statuses are ignored, so the zeros set here are what is sent when a getter writes
    // nothing.
    int group = 0, setting = 0;
    set.getArchiveGroupId(group);
    items.addInt(Item::Db2ArchiveGroup, static_cast<uint32_t>(group));
    set.getDB2BackupSetSetting(setting);
    items.addInt(Item::Db2Setting, static_cast<uint32_t>(setting));
    bool autoStorage = false;
    // A storage flag that is not stored is sent as 0 without an error line.
    if (int rc = storedOrDefault(set.getAutoStorage(autoStorage))) {
        EvDebug::Error(kTag, "Error [%d] returned from getAutoStorage.", rc);
        autoStorage = false;
    }
    EvDebug::DebugLvl(kTag, 7, "Auto storage flag [%s] set sent.", autoStorage ? "is" : "is not");
    items.addInt(Item::Db2AutoStorage, autoStorage ? 1 : 0);
}

}  // namespace

long EntityBrowseHandlers::onMsgGetBackupSetProperties(MessageInfo* info) {
    return runLegacyFrame(*this, kGetBackupSetProperties, info, [&](LegacyCall&, const MsgGetBackupSetProperties& r) {
        return lookupBackupSetProperties(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId);
    });
}

// Returns 0 whatever happens, and the result of runLegacyLookup is dropped. A failure shows in the
// log and in the items that are absent from the reply, so callers cannot learn of it from the
// return value.
long EntityBrowseHandlers::lookupBackupSetProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                     unsigned long type, unsigned long instance,
                                                     unsigned long backupSet) {
    runLegacyLookup(*this, kLookupBackupSetProperties, info, [&](LegacyCall& call, const NoRecord&) {
        std::list<unsigned long> ids;
        std::list<std::string> names;
        // Runs before the description is read, so a failed subclient list leaves the reply without
        // any item from this lookup.
        if (ClientApplicationList::getSubclientList(client, type, instance, backupSet, ids, names) != 0) {
            EvDebug::Error(kTag, "%s", "Get Sub Client List Failed\n");
            return 0L;
        }
        std::string description;
        if (int rc = storedOrDefault(BackupSet(backupSet).getUserDescritpion(description))) {
            EvDebug::Error(kTag, "Failed to getUserDescription, error [%d]", rc);
            return 0L;
        }
        call.items().addText(Item::Description, description);
        // A backup set without subclients has no application record to resolve.
        if (ids.empty()) return 0L;
        // front() on an empty list is undefined behaviour, so the check for an empty list must
        // stay ahead of this line.
        BackupSetPage page(call, info, halvorn, client, type, instance, backupSet, ids.front());
        // The first match wins: a type that belongs to two of these sets gets only the earlier
        // block, and a type in none of them gets just the description.
        if (AppTypeSet::fsBackupSetTypes(type))
            page.fileSystemBlock();
        else if (AppTypeSet::mailboxBackupSetTypes(type))
            page.mailboxBlock();
        else if (AppTypeSet::sqlServerAgents(type))
            page.sqlServerBlock();
        else if (AppTypeSet::db2Agents(type))
            page.db2Block();
        return 0L;
    });
    return 0;
}

long EntityBrowseHandlers::lookupSubClientProperties(MessageInfo*, unsigned long, unsigned long, unsigned long,
                                                     unsigned long, unsigned long, unsigned long) {
    return 0;
}
