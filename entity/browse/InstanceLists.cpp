// The instances of an agent and the backup sets of an instance in the
// browse tree; an instance entry embeds its backup sets.

#include "catalogue/AppType.h"
#include "catalogue/BackupSetFlag.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/agents/AgentTreeListing.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"

#include <string>
#include <vector>

namespace {

using namespace browse;

constexpr unsigned long kPseudoInstanceId = 1;
constexpr const char* kPseudoInstanceName = "<default>";

// A flag read that logs its failure; the flag is then taken as the read left it.
template <class Read>
bool readFlag(const char* tag, const char* name, Read read) {
    bool value = false;
    if (int rc = storedOrDefault(read(value))) EvDebug::Error(tag, "Error [%d] returned from %s.", rc, name);
    return value;
}

// The properties the lists read of their entries.
const std::vector<std::string> kInstanceAttributes = {"Hidden", "Deleted"};
const std::vector<std::string> kBackupSetAttributes = {"Hidden",           "Deleted",
                                                       "MyBackupset",      "Mining",
                                                       "UseDCforBackup",   "LegalHoldBackupset",
                                                       "CDRFSDMBackupset", "WildCardContentBackupset",
                                                       "DedupBackupset",   "Pre70SystemStateArchiveFiles",
                                                       "ILMClass",         "Default FS BackupSet",
                                                       "Db Auto Discovery"};

constexpr int kDefaultStatus = 8;
constexpr int kOnDemandStatus = 64;

// A flag of a listed backup set, as its getter named `getter` reads it.
bool backupSetFlag(const ListedTreeEntity& set, const char* attribute, const char* getter) {
    return readFlag("lookupBackupSets", getter, [&](bool& flag) { return set.read(attribute, flag); });
}

// The flags of a listed instance, answered as the instance's getters answer them.
struct ListedInstance {
    const ListedTreeEntity& entity;
    int isHidden(bool& flag) const { return entity.read("Hidden", flag); }
    int isDeleted(bool& flag) const { return entity.read("Deleted", flag); }
    int lookup() const { return kEntityOk; }
};

constexpr bool everyType(unsigned long) { return true; }

// The backup-set flags kept as properties, in the order they are read.
struct PropertyFlag {
    uint32_t bit;
    const char* attribute;
    const char* getter;
    bool (*applies)(unsigned long type);
};
constexpr PropertyFlag kPropertyFlags[] = {
    {BackupSetFlag::Dedup, "DedupBackupset", "isDedupBackupset", everyType},
    {BackupSetFlag::CdrFsdm, "CDRFSDMBackupset", "isCDRFSDMBackupset", everyType},
    {BackupSetFlag::MyBackupSet, "MyBackupset", "isMyBackupset", everyType},
    {BackupSetFlag::Pre70SystemState, "Pre70SystemStateArchiveFiles", "hasPre70SystemStateArchiveFiles",
     AppTypeSet::windowsSystemState},
    {BackupSetFlag::IlmClass, "ILMClass", "isILMClass", AppTypeSet::ilmClasses},
    {BackupSetFlag::UsesDataClassification, "UseDCforBackup", "isUseDCforBackup", AppTypeSet::ilmClasses},
    {BackupSetFlag::MyBackupSet, "MyBackupset", "isMyBackupset", AppTypeSet::fsMyBackupSets},
    {BackupSetFlag::LegalHold, "LegalHoldBackupset", "isLegalHoldBackupset", everyType},
    {BackupSetFlag::WildCardContent, "WildCardContentBackupset", "isWildCardContentBackupset", everyType},
    {BackupSetFlag::Mining, "Mining", "isMining", everyType},
};

uint32_t backupSetFlags(const ListedTreeEntity& set, unsigned long type) {
    uint32_t flags = (set.status & kOnDemandStatus) ? BackupSetFlag::OnDemand : 0;
    for (const PropertyFlag& flag : kPropertyFlags)
        if (flag.applies(type) && backupSetFlag(set, flag.attribute, flag.getter)) flags |= flag.bit;
    return flags;
}

// The database auto-discovery setting of a PostgreSQL backup set, 0 when
// it cannot be read.
uint32_t dbAutoDiscovery(const ListedTreeEntity& backupSet) {
    int value = 0;
    if (int rc = storedOrDefault(backupSet.read("Db Auto Discovery", value))) {
        EvDebug::Error("lookupBackupSets", "Error [%d] returned from getDbAutoDiscovery.", rc);
        return 0;
    }
    return static_cast<uint32_t>(value);
}

constexpr auto kLookupInstances =
    LegacyLookup<>::tagged("lookupInstances").replies(ReplyCode::InstanceList).checksSession();
constexpr auto kLookupBackupSets =
    LegacyLookup<>::tagged("lookupBackupSets").replies(ReplyCode::BackupSetList).checksSession();

}  // namespace

long EntityBrowseHandlers::lookupInstances(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                           unsigned long type, unsigned long racFlag, unsigned long first,
                                           unsigned long second) {
    return runLegacyLookup(*this, kLookupInstances, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        std::vector<ListedTreeEntity> listed;
        std::string error;
        if (int rc = readInstanceListing(client, type, kInstanceAttributes, listed, error)) {
            event.Error("lookupInstances", "Error [%ld]", static_cast<long>(rc));
            return 0;
        }
        Filter filter(info, first, second);
        LegacyItems& items = call.items();
        long count = 0;
        // One instance entry, its flags read from `instance`; the pseudo instance passes no filter.
        auto sendInstance = [&](unsigned long id, const std::string& name, bool filtered, auto& instance) {
            // A listed instance has its row, so a flag it lacks reads as false;
            // the pseudo instance may have none, which fails the read.
            bool hidden = false;
            int rc = instance.isHidden(hidden);
            if (rc == kEntityNotFound && (filtered || instance.lookup() == kEntityOk)) rc = 0;
            if (rc) EvDebug::Error("lookupInstances", "Error [%d] returned from isHidden.", rc);
            unsigned long long bits = 0;
            if (filtered) {
                if (hidden) return;
                if (filter.hasOperation() ? !filter.rightsAllow({halvorn, client, type, id}, bits)
                                          : filter.hidden({0, client, type, id}))
                    return;
            }
            if (!hidden) {
                items.addRecord(Item::InstanceEntry, static_cast<uint32_t>(id), name);
                if (filtered && filter.hasOperation()) items.addCapability(bits);
                const bool deleted =
                    readFlag("lookupInstances", "isDeleted", [&](bool& flag) { return instance.isDeleted(flag); });
                items.addInt(Item::EntityState, deleted ? 1 : 0);
                if (expandChildren(info)) lookupBackupSets(info, halvorn, client, type, id, 0, 0);
                if (expandProperties(info)) lookupInstanceProperties(info, halvorn, client, type, id, racFlag);
            }
            items.addEnd(static_cast<uint32_t>(id));
        };

        for (const ListedTreeEntity& entity : listed) {
            ++count;
            ListedInstance instance{entity};
            sendInstance(entity.id, entity.name, true, instance);
            if (filter.failed()) return filter.failList(call);
        }
        // The agent's summary, unless the hide rule keeps the agent from the user.
        const bool summary = !filter.hidden({0, client, type});
        if (filter.failed()) return filter.failList(call);
        if (summary)
            GetSummaryPages(info, ReplyCode::AgentList, static_cast<uint32_t>(client), static_cast<uint32_t>(type), 0);
        if (count == 0 && !AppTypeSet::noPseudoInstance(type)) {
            count = 1;
            Instance pseudo(kPseudoInstanceId);
            sendInstance(kPseudoInstanceId, kPseudoInstanceName, false, pseudo);
        }
        return count;
    });
}

long EntityBrowseHandlers::lookupBackupSets(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                            unsigned long type, unsigned long instance, unsigned long first,
                                            unsigned long second) {
    return runLegacyLookup(*this, kLookupBackupSets, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        std::vector<ListedTreeEntity> sets;
        std::string error;
        if (int rc = readBackupSetListing(client, type, instance, kBackupSetAttributes, sets, error)) {
            event.Error("lookupBackupSets", "Error [%ld]", static_cast<long>(rc));
            return 0;
        }
        unsigned long instanceType = 101;
        if (type == AppType::VirtualServer) InstanceTypeVirtualServer(instance).getInstanceType(instanceType);
        // A virtual-server instance of these types lists nothing on a client of release 15 or before.
        bool releaseTooOld = false;
        if (type == AppType::VirtualServer && (instanceType == 401 || instanceType == 402) && !sets.empty()) {
            unsigned long release = 0;
            KZClient(client).getReleaseId(release);
            releaseTooOld = release <= 15;
        }

        Filter filter(info, first, second);
        LegacyItems& items = call.items();
        long count = 0;
        for (const ListedTreeEntity& set : sets) {
            ++count;
            const unsigned long id = set.id;
            const bool hidden = backupSetFlag(set, "Hidden", "isHidden");
            if (releaseTooOld) continue;
            unsigned long long bits = 0;
            if (filter.hasOperation()) {
                if (first == 2 && hidden && AppTypeSet::fileReplicationAgents(type)) continue;
                if (first == 2 && type == AppType::RecoveryDirector) continue;
                if (!filter.rightsAllow({halvorn, client, type, instance, id}, bits)) {
                    if (filter.failed()) return filter.failList(call);
                    continue;
                }
            } else if (filter.hidden({0, client, type, instance, id})) {
                if (filter.failed()) return filter.failList(call);
                continue;
            }

            items.addRecord(Item::BackupSetEntry, static_cast<uint32_t>(id), set.name);
            if (hidden) {
                items.addInt(Item::HiddenBackupSet, 1);
                items.addEnd(static_cast<uint32_t>(id));
                continue;
            }
            if (filter.hasOperation()) items.addCapability(bits);
            items.addInt(Item::HiddenBackupSet, 0);
            if (type == AppType::PostgreSql) {
                if (backupSetFlag(set, "Default FS BackupSet", "isDefaultFSBackupSet"))
                    items.addInt(Item::DefaultFsBackupSet, 1);
                items.addInt(Item::DbAutoDiscovery, dbAutoDiscovery(set));
            }
            items.addInt(Item::BackupSetFlags, backupSetFlags(set, type));
            const bool deleted = backupSetFlag(set, "Deleted", "isDeleted");
            items.addInt(Item::EntityState, deleted ? 1 : 0);
            items.addInt(Item::DefaultBackupSet, (set.status & kDefaultStatus) ? 1 : 0);
            if (expandChildren(info))
                EntityLookupHandlers::of(app()).lookupSubClients(info, halvorn, client, type, instance, id, 0, 0, 0);
            if (expandProperties(info)) lookupBackupSetProperties(info, halvorn, client, type, instance, id);
            items.addEnd(static_cast<uint32_t>(id));
        }
        return count;
    });
}
