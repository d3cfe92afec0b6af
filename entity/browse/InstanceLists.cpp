// The instances of an agent and the backup sets of an instance in the
// browse tree; an instance entry embeds its backup sets.

#include "catalogue/AppType.h"
#include "catalogue/BackupSetFlag.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/KZClient.h"
#include "platform/event/EvEvent.h"

#include <list>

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

// One bit of the backup-set flags.
template <class Entity, class Owner>
void flagBit(uint32_t& flags, uint32_t bit, Entity& entity, int (Owner::*read)(bool&, void*), const char* name) {
    if (readFlag("lookupBackupSets", name, [&](bool& flag) { return (entity.*read)(flag, nullptr); })) flags |= bit;
}

uint32_t backupSetFlags(unsigned long backupSetId, unsigned long type) {
    uint32_t flags = 0;
    BackupSet set(backupSetId);
    FsBackupSet fsSet(backupSetId);
    flagBit(flags, BackupSetFlag::OnDemand, set, &BackupSet::isOnDemandBackupset, "isOnDemandBackupset");
    flagBit(flags, BackupSetFlag::Dedup, set, &BackupSet::isDedupBackupset, "isDedupBackupset");
    flagBit(flags, BackupSetFlag::CdrFsdm, set, &BackupSet::isCDRFSDMBackupset, "isCDRFSDMBackupset");
    flagBit(flags, BackupSetFlag::MyBackupSet, set, &BackupSet::isMyBackupset, "isMyBackupset");
    if (AppTypeSet::windowsSystemState(type))
        flagBit(flags, BackupSetFlag::Pre70SystemState, fsSet, &FsBackupSet::hasPre70SystemStateArchiveFiles,
                "hasPre70SystemStateArchiveFiles");
    if (AppTypeSet::ilmClasses(type)) {
        flagBit(flags, BackupSetFlag::IlmClass, fsSet, &FsBackupSet::isILMClass, "isILMClass");
        flagBit(flags, BackupSetFlag::UsesDataClassification, fsSet, &BackupSet::isUseDCforBackup, "isUseDCforBackup");
    }
    if (AppTypeSet::fsMyBackupSets(type))
        flagBit(flags, BackupSetFlag::MyBackupSet, fsSet, &BackupSet::isMyBackupset, "isMyBackupset");
    flagBit(flags, BackupSetFlag::LegalHold, set, &BackupSet::isLegalHoldBackupset, "isLegalHoldBackupset");
    flagBit(flags, BackupSetFlag::WildCardContent, set, &BackupSet::isWildCardContentBackupset,
            "isWildCardContentBackupset");
    flagBit(flags, BackupSetFlag::Mining, set, &BackupSet::isMining, "isMining");
    return flags;
}

// The database auto-discovery setting of a PostgreSQL backup set, 0 when
// it cannot be read.
uint32_t dbAutoDiscovery(PostgreSQLBackupSet& backupSet) {
    int value = 0;
    if (int rc = storedOrDefault(backupSet.getDbAutoDiscovery(value, nullptr))) {
        EvDebug::Error("lookupBackupSets", "Error [%d] returned from getDbAutoDiscovery.", rc);
        return 0;
    }
    return static_cast<uint32_t>(value);
}

constexpr LegacyLookup<> kLookupInstances{"lookupInstances", ReplyCode::InstanceList, LegacySession::Checked};
constexpr LegacyLookup<> kLookupBackupSets{"lookupBackupSets", ReplyCode::BackupSetList, LegacySession::Checked};

}  // namespace

long EntityBrowseHandlers::lookupInstances(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                           unsigned long type, unsigned long racFlag, unsigned long first,
                                           unsigned long second) {
    return runLegacyLookup(*this, kLookupInstances, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getInstanceList(client, type, ids, names, nullptr, 1)) {
            event.Error("lookupInstances", "Error [%ld]", static_cast<long>(rc));
            return 0;
        }
        Filter filter(info, first, second);
        LegacyItems& items = call.items();
        long count = 0;
        // One instance entry; the pseudo instance passes no filter.
        auto sendInstance = [&](unsigned long id, const std::string& name, bool filtered) {
            Instance instance(id);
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

        auto name = names.begin();
        for (auto id = ids.begin(); id != ids.end() && name != names.end(); ++id, ++name) {
            ++count;
            sendInstance(*id, *name, true);
            if (filter.failed()) return filter.failList(call);
        }
        // The agent's summary, unless the hide rule keeps the agent from the user.
        const bool summary = !filter.hidden({0, client, type});
        if (filter.failed()) return filter.failList(call);
        if (summary)
            app().GetSummaryPages(info, ReplyCode::AgentList, static_cast<uint32_t>(client),
                                  static_cast<uint32_t>(type), 0);
        if (count == 0 && !AppTypeSet::noPseudoInstance(type)) {
            count = 1;
            sendInstance(kPseudoInstanceId, kPseudoInstanceName, false);
        }
        return count;
    });
}

long EntityBrowseHandlers::lookupBackupSets(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                            unsigned long type, unsigned long instance, unsigned long first,
                                            unsigned long second) {
    return runLegacyLookup(*this, kLookupBackupSets, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        std::list<unsigned long> ids, statusFlags;
        std::list<std::string> names;
        if (int rc =
                ClientApplicationList::getBackupSetList(ids, names, statusFlags, client, type, instance, nullptr, 1)) {
            event.Error("lookupBackupSets", "Error [%ld]", static_cast<long>(rc));
            return 0;
        }
        unsigned long instanceType = 101;
        if (type == AppType::VirtualServer) InstanceTypeVirtualServer(instance).getInstanceType(instanceType);

        Filter filter(info, first, second);
        LegacyItems& items = call.items();
        long count = 0;
        auto name = names.begin();
        for (auto it = ids.begin(); it != ids.end() && name != names.end(); ++it, ++name) {
            ++count;
            const unsigned long id = *it;
            BackupSet set(id);
            const bool hidden =
                readFlag("lookupBackupSets", "isHidden", [&](bool& flag) { return set.isHidden(flag); });
            if (type == AppType::VirtualServer && (instanceType == 401 || instanceType == 402)) {
                unsigned long release = 0;
                KZClient(client).getReleaseId(release);
                if (release <= 15) continue;
            }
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

            items.addRecord(Item::BackupSetEntry, static_cast<uint32_t>(id), *name);
            if (hidden) {
                items.addInt(Item::HiddenBackupSet, 1);
                items.addEnd(static_cast<uint32_t>(id));
                continue;
            }
            if (filter.hasOperation()) items.addCapability(bits);
            items.addInt(Item::HiddenBackupSet, 0);
            if (type == AppType::PostgreSql) {
                PostgreSQLBackupSet postgres(id);
                const bool defaultFs = readFlag("lookupBackupSets", "isDefaultFSBackupSet",
                                                [&](bool& flag) { return postgres.isDefaultFSBackupSet(flag); });
                if (defaultFs) items.addInt(Item::DefaultFsBackupSet, 1);
                items.addInt(Item::DbAutoDiscovery, dbAutoDiscovery(postgres));
            }
            items.addInt(Item::BackupSetFlags, backupSetFlags(id, type));
            const bool deleted =
                readFlag("lookupBackupSets", "isDeleted", [&](bool& flag) { return set.isDeleted(flag); });
            const bool isDefault = readFlag("lookupBackupSets", "isDefaultBackupSet",
                                            [&](bool& flag) { return set.isDefaultBackupSet(flag); });
            items.addInt(Item::EntityState, deleted ? 1 : 0);
            items.addInt(Item::DefaultBackupSet, isDefault ? 1 : 0);
            if (expandChildren(info)) app().lookupSubClients(info, halvorn, client, type, instance, id, 0, 0, 0);
            if (expandProperties(info)) lookupBackupSetProperties(info, halvorn, client, type, instance, id);
            items.addEnd(static_cast<uint32_t>(id));
        }
        return count;
    });
}
