#include "entity/deletion/RemovalChain.h"

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "framework/FrameTransaction.h"
#include "platform/db/DBtran.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/replication/ReplicationCleanup.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/log/EvDebug.h"

#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <string>

namespace {

const char* const kTag = "removeAllAppIds";
const int kDefaultHalvorn = 2;
const unsigned long kArchiveGroupOnAgeing = 1;
const unsigned int kDocumentumFtiContent = 16;
const unsigned int kDocumentumSaContent = 17;
const unsigned int kSharePointContent = 21;
const unsigned int kSharePointIncludeFilter = 22;
const unsigned int kExcludeFilter = 23;
const int kClientPlatform = 4;

// One pass's view of an entry of the list: resolved, with its own agent type
// when the call names none.
struct Entry {
    std::unique_ptr<ApplicationId> id;
    unsigned long appType = 0;
};

enum class Unresolved { Fails, Skips };

class RemovalChain {
public:
    RemovalChain(int halvornId, int clientId, int appType, int instanceId, int backupSetId, DBtran* tran)
        : m_halvornId(halvornId == 0 ? kDefaultHalvorn : halvornId),
          m_clientId(clientId),
          m_appType(appType),
          m_instanceId(instanceId),
          m_backupSetId(backupSetId),
          m_tran(tran) {}

    int run(int& removed);

private:
    using Item = std::list<std::string>::iterator;

    int firstScan(unsigned long& hypervisorInstance);
    // 0 with the entry resolved; 1 when it is gone and to be skipped; else the code to return.
    int resolve(const std::string& text, Entry& entry, Unresolved unresolved, int failure);
    int pass1();
    int pass2();
    int pass3();
    int pass4();
    // R1 to R5; `taken` is set when the entry left the list. 0, or the code to return.
    int removeEntry(int pass, Entry& entry, const std::string& text, bool takeOut, Item& at, bool& taken);
    bool isDefaultSubclient(Entry& entry, const std::string& text, bool& isDefault);
    bool isDefaultBackupSet(Entry& entry, const std::string& text, bool& isDefault);
    // False when the entry is to wait for a later pass.
    bool clearEndpointGroup(Entry& entry);

    int m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId;
    DBtran* m_tran;
    std::list<std::string> m_list;
    int m_removed = 0;
};

int RemovalChain::run(int& removed) {
    removed = 0;
    KZHalvorn halvorn(m_halvornId);
    if (int rc = halvorn.lookup(m_tran)) {
        EvDebug::Error(kTag, "Error initializing halvorn: [%d].", rc);
        return rc;
    }
    KZClient client(m_clientId);
    if (int rc = client.lookup(m_tran)) {
        EvDebug::Error(kTag, "Error initializing client: [%d].", rc);
        return rc;
    }
    if (int rc = ClientApplicationList::getApplications(m_list, m_halvornId, m_clientId, m_appType, m_instanceId,
                                                        m_backupSetId, m_tran, true)) {
        EvDebug::Error(kTag, "Error getting applications: [%d].", rc);
        return rc;
    }
    const bool none = m_list.empty();
    unsigned long hypervisorInstance = 0;
    if (int rc = firstScan(hypervisorInstance)) return rc;
    if (hypervisorInstance != 0) {
        EntityProperties properties(0, 0, false, m_tran);
        if (int rc = properties.MarkVMBackupSetsAsDeleted(m_clientId, hypervisorInstance, m_backupSetId)) return rc;
    }
    for (int (RemovalChain::*pass)() :
         {&RemovalChain::pass1, &RemovalChain::pass2, &RemovalChain::pass3, &RemovalChain::pass4}) {
        int rc = (this->*pass)();
        removed = m_removed;
        if (rc) return rc;
    }
    return none ? Msg::NoApplicationIdToRemove : 0;
}

int RemovalChain::firstScan(unsigned long& hypervisorInstance) {
    for (const std::string& text : m_list) {
        Entry entry;
        if (resolve(text, entry, Unresolved::Fails, Msg::GUIMSG_DBERROR)) return Msg::GUIMSG_DBERROR;
        if (entry.appType != AppType::VirtualServer) continue;
        Instance* instance = entry.id->getInstance();
        bool isVm = true;
        if (instance && instance->isVMInstance(isVm, m_tran) != 0) isVm = false;
        if (instance && !isVm) {
            instance->getInstanceId(hypervisorInstance);
            return 0;
        }
    }
    return 0;
}

int RemovalChain::resolve(const std::string& text, Entry& entry, Unresolved unresolved, int failure) {
    entry.id = std::make_unique<ApplicationId>(text, m_tran);
    if (const int status = entry.id->getApplicationId(m_tran); status != 0) {
        // Only an entry that is gone is skipped: a failed read leaves it in place.
        if (unresolved == Unresolved::Skips && status == kEntityNotFound) {
            EvDebug::Error(kTag, "Failed to get appId [%s] ErrorString [%s]", text.c_str(),
                           entry.id->getErrorString(-1).c_str());
            return 1;
        }
        EvDebug::Error(kTag, "Failed to get ApplicationId [%s].", text.c_str());
        return failure;
    }
    entry.appType = static_cast<unsigned long>(m_appType);
    if (m_appType == 0 && entry.id->getAppType(entry.appType) != 0) {
        EvDebug::Error(kTag, "Failed to get getAppType for [%s].", text.c_str());
        return failure;
    }
    return 0;
}

bool RemovalChain::isDefaultSubclient(Entry& entry, const std::string& text, bool& isDefault) {
    SubclientConf* subclient = entry.id->getSubclient();
    if (subclient && subclient->isDefaultSubclient(isDefault, m_tran) == 0) return true;
    EvDebug::Error(kTag, "Failed to determine if the subclient is default for appId [%s] ErrorString [%s]",
                   text.c_str(), entry.id->getErrorString(-1).c_str());
    return false;
}

bool RemovalChain::isDefaultBackupSet(Entry& entry, const std::string& text, bool& isDefault) {
    BackupSet* backupSet = entry.id->getBackupSet();
    if (backupSet && backupSet->isDefaultBackupSet(isDefault, m_tran) == 0) return true;
    EvDebug::Error(kTag, "Failed to determine if the backupset is default for appId [%s] ErrorString [%s]",
                   text.c_str(), entry.id->getErrorString(-1).c_str());
    return false;
}

// The endpoint instance leaves its client group. The group's update nests in
// the caller's transaction, so a rolled-back deletion keeps the association.
bool RemovalChain::clearEndpointGroup(Entry& entry) {
    Instance* instance = entry.id->getInstance();
    unsigned long instanceId = 0;
    if (!instance || instance->getInstanceId(instanceId) != 0) return true;
    EDCInstance endpoint(instanceId);
    if (endpoint.lookup(m_tran) != 0) {
        EvDebug::Error(kTag, "Failed to lookup Instance[%lu]", instanceId);
        return false;
    }
    unsigned long groupId = 0;
    if (endpoint.getAssociatdClientGroupId(groupId, m_tran) != 0 || groupId == 0) return true;
    FrameTransaction own(kTag);
    if (own.start() != 0) return true;
    KZClientGroup group(groupId);
    if (group.lookup(own) != 0) {
        EvDebug::Error(kTag,
                       "AppManager Failed to lookup the server group with id [%lu] in the database. ErrorString [%s]",
                       groupId, group.getErrorString().c_str());
        own.rollback();
        return false;
    }
    group.unsetEDCInstanceAssociation(0);
    if (group.update(own) != 0)
        own.rollback();
    else
        own.commit();
    return true;
}

int RemovalChain::removeEntry(int pass, Entry& entry, const std::string& text, bool takeOut, Item& at, bool& taken) {
    taken = false;
    unsigned long number = 0;
    if (entry.id->getAppId(number) != 0) {
        EvDebug::Error(kTag, "Failed to get appId Num [%s] ErrorString [%s]", text.c_str(),
                       entry.id->getErrorString(-1).c_str());
        return 0;
    }
    if (int rc = deleteArchStuffForAppId(m_halvornId, static_cast<int>(entry.appType), number, m_tran)) {
        EvDebug::Error(kTag, "Roll back transaction to delete appType [%d] for clientId: [%d].",
                       static_cast<int>(entry.appType), m_clientId);
        return rc;
    }
    checkToRemoveSvuAssoc(*entry.id, m_tran);
    if (int rc = entry.id->removeApplicationId(m_tran)) {
        EvDebug::Error(kTag, "Error(%d) removing applicationId [%d].", pass, rc);
        EvDebug::Error(kTag, "Roll back transaction to delete appType [%d] for clientId: [%d].",
                       static_cast<int>(entry.appType), m_clientId);
        return rc;
    }
    ++m_removed;
    if (takeOut) {
        at = m_list.erase(at);
        taken = true;
    }
    return 0;
}

// Non-default subclients of non-default backup sets; the pair data of
// file-replication subclients are purged here, their removal waits.
int RemovalChain::pass1() {
    for (Item at = m_list.begin(); at != m_list.end();) {
        const std::string text = *at;
        Entry entry;
        if (resolve(text, entry, Unresolved::Fails, -1)) return -1;
        if (AppTypeSet::replicatingFileAgents(entry.appType)) {
            unsigned long subclientId = 0;
            entry.id->getAppId(subclientId);
            if (FileReplicationSubClient(subclientId).purgePairData(m_tran) != 0)
                EvDebug::Error(kTag, "Failed to purge scReplicationPair Data for  appId [%s], subClientId [%lu]",
                               text.c_str(), subclientId);
            ++at;
            continue;
        }
        if (entry.appType == AppType::Endpoint && !clearEndpointGroup(entry)) {
            ++at;
            continue;
        }
        bool defaultSubclient = false, defaultBackupSet = false;
        if (!isDefaultSubclient(entry, text, defaultSubclient) || !isDefaultBackupSet(entry, text, defaultBackupSet) ||
            defaultSubclient || defaultBackupSet) {
            ++at;
            continue;
        }
        bool taken = false;
        if (int rc = removeEntry(1, entry, text, true, at, taken)) return rc;
        if (!taken) ++at;
    }
    return 0;
}

// Every remaining entry of a non-default backup set; a whole agent or client
// of file replication loses each live replication set's consistency points once.
int RemovalChain::pass2() {
    std::set<unsigned long> cleanedSets;
    for (Item at = m_list.begin(); at != m_list.end();) {
        const std::string text = *at;
        Entry entry;
        if (resolve(text, entry, Unresolved::Fails, -1)) return -1;
        bool defaultBackupSet = false;
        if (!isDefaultBackupSet(entry, text, defaultBackupSet) || defaultBackupSet) {
            ++at;
            continue;
        }
        if (AppTypeSet::fileReplicationAgents(entry.appType) && m_instanceId == 0 && m_backupSetId == 0) {
            BackupSet* backupSet = entry.id->getBackupSet();
            bool deleted = false;
            if (deletionMarkStatus(backupSet->isDeleted(deleted, m_tran)) != 0) {
                EvDebug::Error(kTag, "Failed to determine if the backupset is deleted for appId [%s] ErrorString [%s]",
                               text.c_str(), backupSet->getErrorString(-1).c_str());
                return -1;
            }
            unsigned long repSetId = 0;
            backupSet->getBackupSetId(repSetId);
            if (!deleted && cleanedSets.insert(repSetId).second) {
                ReplicationMgrResult result;
                if (!ReplicationMgr::DeleteAllCPsByRepSetId({repSetId}, result, m_tran)) {
                    EvDebug::Error(kTag, "Failed to delete the consistency points of Rep Set Id [%d]. ErrorString [%s]",
                                   static_cast<int>(repSetId), result.errorText.c_str());
                    return -1;
                }
            }
        }
        bool taken = false;
        if (int rc = removeEntry(2, entry, text, true, at, taken)) return rc;
        if (!taken) ++at;
    }
    return 0;
}

// Every remaining non-default subclient.
int RemovalChain::pass3() {
    for (Item at = m_list.begin(); at != m_list.end();) {
        const std::string text = *at;
        Entry entry;
        int rc = resolve(text, entry, Unresolved::Skips, -1);
        if (rc == 1) {
            ++at;
            continue;
        }
        if (rc) return rc;
        bool defaultSubclient = false;
        if (!isDefaultSubclient(entry, text, defaultSubclient) || defaultSubclient) {
            ++at;
            continue;
        }
        bool taken = false;
        if ((rc = removeEntry(3, entry, text, true, at, taken))) return rc;
        if (!taken) ++at;
    }
    return 0;
}

// All that remains, each entry visited once.
int RemovalChain::pass4() {
    for (Item at = m_list.begin(); at != m_list.end(); ++at) {
        const std::string text = *at;
        Entry entry;
        int rc = resolve(text, entry, Unresolved::Skips, -1);
        if (rc == 1) continue;
        if (rc) return rc;
        bool taken = false;
        if ((rc = removeEntry(4, entry, text, false, at, taken))) return rc;
    }
    return 0;
}

void logTuple(const char* format, int halvornId, int clientId, int appType, int instanceId, int backupSetId,
              int subclientId) {
    EvDebug::Error("ageSubclientContent", format, halvornId, clientId, appType, instanceId, backupSetId, subclientId);
}

// Removes every entry of `kind` (the raw content when 0) that `read` gave.
void ageKind(SubclientConf& subclient, unsigned int kind, const BackupContent& content, const char* failure,
             DBtran* tran) {
    int rc = kind == 0 ? subclient.removeFromFiles(content, tran, nullptr)
                       : subclient.removeFromFiles(kind, content, tran, nullptr);
    if (rc) EvDebug::Error("ageSubclientContent", "%s", failure);
}

// The content index of the application in the search cloud.
int deleteSearchCloudIndex(int halvornId, unsigned long appId, bool numbersAsLong, DBtran* tran) {
    const char* tag = numbersAsLong ? "deleteArchStuffForAppId" : "ageSubclientContent";
    ApplicationId id(static_cast<unsigned long>(halvornId), appId, tran);
    SubclientConf* subclient = id.getSubclient();
    if (!subclient) {
        if (numbersAsLong)
            EvDebug::Error(tag, "Error creating Subclient object for [%lu].", appId);
        else
            EvDebug::Error(tag, "Error creating Subclient object for [%d].", static_cast<int>(appId));
        return 1;
    }
    unsigned long cloudId = 0;
    if (int rc = subclient->getFastContentIndexId(cloudId, tran)) {
        EvDebug::Error(tag, "Error [%d] returned from getFastContentIndexId", rc);
        return rc;
    }
    if (numbersAsLong)
        EvDebug::DebugLvl(tag, 7, "cloudId = [%lu], halvornId = [%d], appId = [%lu]", cloudId, halvornId, appId);
    else
        EvDebug::DebugLvl(tag, 7, "cloudId = [%lu], halvornId = [%d], appId = [%d]", cloudId, halvornId,
                          static_cast<int>(appId));
    ArchiveManagerOQ archive(nullptr);
    if (int rc = archive.deleteOnlineContentIndexByApp(cloudId, halvornId, appId, tran)) {
        EvDebug::Error(tag, "Error deleting deleteOnlineContentIndexByApp [%d]", rc);
        return rc;
    }
    return 0;
}

// Whether the agent or instance was marked for deletion; a read error logs
// and answers false.
template <class Entity>
bool markedForDeletion(Entity entity, const char* what, const char* unmarked, DBtran* tran) {
    bool marked = false;
    if (int rc = deletionMarkStatus(entity.isDeleted(marked, tran))) {
        EvDebug::Error("canBeDeleted", "ErrorCode [%d] fetching %s properties [%s].", rc, what,
                       entity.getErrorString(rc).c_str());
        return false;
    }
    if (!marked) EvDebug::Error("canBeDeleted", "%s", unmarked);
    return marked;
}

}  // namespace

unsigned long removalFailureMessage(int result) {
    const int snapshotsMounted = 85;
    if (result == 0 || result == Msg::NoApplicationIdToRemove) return 0;
    return result == snapshotsMounted
               ? Msg::GUIMSG_ARCHMGR_SNAPS_ARE_STILL_MOUNTED  // GUIMSG_ARCHMGR_SNAPS_ARE_STILL_MOUNTED
               : Msg::GUIMSG_DELETE_SOME_ARCH_DATA;           // GUIMSG_DELETE_SOME_ARCH_DATA
}

int removeAllAppIds(int halvornId, int clientId, int appType, int instanceId, int backupSetId, int* removedCount,
                    DBtran* tran) {
    int removed = 0;
    const int rc = RemovalChain(halvornId, clientId, appType, instanceId, backupSetId, tran).run(removed);
    if (removedCount) *removedCount = removed;
    return rc;
}

int deleteArchStuffForAppId(int halvornId, int appType, unsigned long appId, DBtran* tran) {
    ArchiveManagerOQ archive(nullptr);
    if (int rc = archive.deleteArchStuffForAppId(appId, tran)) {
        EvDebug::Error("deleteArchStuffForAppId", "Error deleting ArchStuffForAppId [%d]", rc);
        return rc;
    }
    if (static_cast<unsigned long>(appType) == AppType::ContentIndexing)
        return deleteSearchCloudIndex(halvornId, appId, true, tran);
    return 0;
}

int ageSubclientContent(int halvornId, int clientId, int appType, int instanceId, int backupSetId, int subclientId,
                        DBtran* tran) {
    const int instance = instanceId == 0 ? static_cast<int>(KZ_DEFAULT_INSTANCE_ID) : instanceId;
    ApplicationId id(halvornId, clientId, appType, instance, backupSetId, subclientId, tran);
    if (id.getApplicationId(tran) != 0) {
        if (instanceId == 0)
            EvDebug::Error("ageSubclientContent",
                           "Failed to get ApplicationId; halvorn=%d client=%d appType=%d backupSet=%d subClient=%d.",
                           halvornId, clientId, appType, backupSetId, subclientId);
        else
            logTuple(
                "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                "subClient=%d.",
                halvornId, clientId, appType, instance, backupSetId, subclientId);
        return 1;
    }
    SubclientConf* subclient = id.getSubclient();
    if (!subclient) {
        logTuple(
            "Failed to get subclient from appId: halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
            "subClient=%d.",
            halvornId, clientId, appType, instance, backupSetId, subclientId);
        return 1;
    }
    bool isDefault = false;
    if (subclient->isDefaultSubclient(isDefault, tran) != 0) {
        logTuple("isDefault check Failed: halvorn=%d client=%d appType=%d instance=%d backupSet=%d subClient=%d.",
                 halvornId, clientId, appType, instance, backupSetId, subclientId);
        return 1;
    }
    if (isDefault) {
        EvDebug::Error("ageSubclientContent", "Unable to mark default subclient deleted except from backupset level.");
        return 1;
    }
    const unsigned long type = static_cast<unsigned long>(appType);
    if (!AppTypeSet::contentKeptOnAgeing(type)) {
        if (subclient->lookup(tran) != 0) {
            EvDebug::Error("ageSubclientContent", "Subclient configuration lookup failed.");
            return 1;
        }
        if (type == AppType::Documentum) {
            struct Kind {
                unsigned int kind;
                const char* readFailure;
                const char* ageFailure;
            } kinds[] = {
                {kDocumentumSaContent,
                 "Failed to get SA content for documentum: halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                 "subClient=%d.",
                 "Failed to age SA content for Documentum."},
                {kDocumentumFtiContent,
                 "Failed to get FTI content for documentum: halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                 "subClient=%d.",
                 "Failed to age FTI content for Documentum."},
            };
            for (const Kind& kind : kinds) {
                BackupContent content;
                if (subclient->getFiles(kind.kind, content, tran) != 0) {
                    logTuple(kind.readFailure, halvornId, clientId, appType, instance, backupSetId, subclientId);
                    return 1;
                }
                ageKind(*subclient, kind.kind, content, kind.ageFailure, tran);
            }
        } else {
            BackupContent content;
            if (subclient->getRawFiles(content, tran) != 0) {
                logTuple(
                    "Failed to get subclient content: halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                    "subClient=%d.",
                    halvornId, clientId, appType, instance, backupSetId, subclientId);
                return 1;
            }
            ageKind(*subclient, 0, content, "Failed to age subclient content.", tran);
            ageKind(*subclient, kSharePointContent, content, "Failed to age sharepoint subclient content.", tran);
            ageKind(*subclient, kSharePointIncludeFilter, content, "Failed to age sharepoint subclient include filter.",
                    tran);
            ageKind(*subclient, kExcludeFilter, content, "Failed to age subclient exclude filter.", tran);
        }
        if (subclient->update(tran) != 0) {
            EvDebug::Error("ageSubclientContent", "Subclient configuration update failed.");
            return 1;
        }
    }
    if (int rc = id.setDataArchiveGroup(kArchiveGroupOnAgeing, tran, 0, 0)) {
        EvDebug::Error("ageSubclientContent", "Failed to set data archive group for ApplicationId error [%d]", rc);
        return 1;
    }
    if (int rc = id.setIndexArchiveGroup(kArchiveGroupOnAgeing, tran, 0, 0)) {
        EvDebug::Error("ageSubclientContent", "Failed to set index archive group for ApplicationId error [%d]", rc);
        return 1;
    }
    if (AppTypeSet::searchCloudIndexed(type) &&
        deleteSearchCloudIndex(halvornId, static_cast<unsigned long>(subclientId), false, tran) != 0)
        return 1;
    ArchiveManagerOQ archive(nullptr);
    if (archive.deleteFlaIndexByApp(halvornId, static_cast<unsigned long>(subclientId), tran) ==
        ArchiveManagerOQ::kAgeingNotSubmitted)
        EvDebug::Error("ageSubclientContent", "Error submitting FLA content for ageing for Subclient object for [%d].",
                       subclientId);
    else
        EvDebug::Debug("ageSubclientContent", "Submitted FLA content for ageing for Subclient object for [%d].",
                       subclientId);
    return 0;
}

int removeSubclientAppId(int halvornId, int clientId, int appType, int instanceId, int backupSetId, int subclientId,
                         DBtran* tran) {
    const int instance = instanceId == 0 ? static_cast<int>(KZ_DEFAULT_INSTANCE_ID) : instanceId;
    ApplicationId id(halvornId, clientId, appType, instance, backupSetId, subclientId, tran);
    if (id.getApplicationId(tran) != 0) {
        EvDebug::Error("removeSubclientAppId",
                       "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                       "subClient=%d.",
                       halvornId, clientId, appType, instance, backupSetId, subclientId);
        return -1;
    }
    if (int rc = id.removeApplicationId(tran)) {
        EvDebug::Error("removeSubclientAppId", "Error removing applicationId [%d].", rc);
        return rc;
    }
    return 0;
}

bool canBeDeleted(unsigned long, unsigned long clientId, unsigned long appType, unsigned long instanceId,
                  unsigned long backupSetId, DBtran* tran) {
    const char* tag = "canBeDeleted";
    if (instanceId == 0 && backupSetId == 0 && AppTypeSet::deletableUnmarked(appType)) return true;
    bool marked = false;
    if (clientId != 0 && appType == 0 && instanceId == 0 && backupSetId == 0) {
        ClientProperties client(clientId);
        if (int rc = deletionMarkStatus(client.isDeletedPlatform(marked, kClientPlatform, tran))) {
            EvDebug::Error(tag, "ErrorCode [%d] fetching client properties [%s].", rc,
                           client.getErrorString(rc).c_str());
            return false;
        }
        if (!marked) EvDebug::Error(tag, "Morvane not previously marked for deletion cannot be deleted.");
        return marked;
    }
    if (clientId != 0 && appType != 0)
        return markedForDeletion(KZApplicationType(clientId, appType), "appType",
                                 "AppType not previously marked for deletion cannot be deleted.", tran);
    if (instanceId != 0)
        return markedForDeletion(Instance(instanceId), "instance",
                                 "Instance not previously marked for deletion cannot be deleted.", tran);
    if (backupSetId != 0) {
        BackupSet backupSet(backupSetId);
        bool isDefault = false;
        int rc = deletionMarkStatus(backupSet.isDeleted(marked, tran));
        if (rc == 0) rc = backupSet.isDefaultBackupSet(isDefault, tran);
        if (rc) {
            EvDebug::Error(tag, "ErrorCode [%d] fetching backupset properties [%s].", rc,
                           backupSet.getErrorString(rc).c_str());
            return false;
        }
        if (isDefault && !marked) {
            EvDebug::Error(tag, "BackupSet not previously marked for deletion cannot be deleted.");
            return false;
        }
        return true;
    }
    return false;
}

bool doesItStillExistInApplicationTable(DBtran*, int, int, int, int, int) { return true; }

bool checkToRemoveSvuAssoc(ApplicationId&, DBtran*) { return true; }
