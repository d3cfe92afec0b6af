// The replication subclient of a file-system replication: a hidden backup
// set and subclient on the source client that back up exactly the source
// volumes, tied to the block-level subclients that already back them up.

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXPath.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/FXErrorUtil.h"
#include "virtualization/BlrVsaSubClnt.h"
#include "virtualization/FsBlrRequest.h"
#include "virtualization/VirtualizationHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "CreateFSBLRSubclients";
constexpr const char* kFindTag = "EvAppMgr::FindFSBLRSourceSubclients";
constexpr unsigned long kFileSystemAgent = 33;
constexpr unsigned long long kDefaultInstance = 1;
constexpr unsigned long long kReplicationStoragePolicy = 1;
constexpr int kSubclientListOption = 7;
constexpr int kLoadFailed = -2;
constexpr int kNativeSnapEngine = 1;
constexpr uint64_t kNoParentStoragePolicy = 0x025A0069;

using Request = EVGui::SetBlockLevelReplicationRequest;
namespace Fields = EVGui::SetBlockLevelReplicationRequestFields;

// The client's name, empty for a client that does not exist; false when it
// cannot be read.
bool clientName(unsigned long clientId, std::string& name, DBtran& tran) {
    KZClient client(clientId);
    const int rc = client.getName(name, &tran);
    if (rc == 0 || rc == kEntityNotFound) return true;
    EvDebug::Error(kTag, "Unable to read the name of client [%lu]: %s", clientId, client.getErrorString(rc).c_str());
    return false;
}

// Parent mode: the parent's identity record, when it has a storage policy.
bool loadParent(unsigned long halvornId, unsigned long parentId, AppIdInfo& info, EvEvent& event,
                std::string& errorText, DBtran& tran) {
    ApplicationId parent(halvornId, parentId);
    if (parent.getApplicationId() != 0) {
        const CYulError e = FXErrorUtil::ErrorInt(
            FX_HERE, kLoadFailed, "Failed to load the ApplicationId object, halvorn id [%lu], subclient id [%lu]",
            halvornId, parentId);
        EvDebug::Debug(kTag, "CreateAppMgrObjects(%lu, %lu) failed. Details: [%s]", halvornId, parentId,
                       e.GetErrorText().c_str());
        return false;
    }
    EvDebug::Debug(kTag, "ApplicationId(%lu:%lu) loaded", halvornId, parentId);
    parent.getAppIdInfo(info);
    if (info.dataStoragePolicyId > 1) return true;
    // The name is read with the parent's settings, which the identity alone does not load.
    std::string name;
    if (SubclientConf* subclient = parent.getSubclient(); subclient && subclient->lookup(&tran) == 0)
        subclient->getSubclientName(name, &tran);
    BLRConfig_BuildGuiMsg(kNoParentStoragePolicy, {name}, event, errorText);
    EvDebug::Debug(kTag,
                   "Parent subclient [id: %lu, name: %s] has no storage policy id associated with it. Please assign a "
                   "storage policy to the subclient and try the operation again",
                   parentId, name.c_str());
    return false;
}

// One step of the new subclient's settings: its call, its log line (the
// subclient's error string for its %s), the user's text (followed by
// " Error [reason]"), and whether a failure ends the sequence.
struct SettingStep {
    std::function<int()> run;
    const char* logLine;
    const char* userText;
    bool stops;
};

// The first parent's number of streams, when it can be read.
int takeStreamsOfFirstParent(const std::map<std::string, int>& parents, SubclientConf& subclient, DBtran& tran) {
    if (parents.empty() || parents.begin()->second <= 0) return 0;
    SubclientConf parent(static_cast<unsigned long>(parents.begin()->second));
    int streams = 0;
    if (parent.getMaxNumberOfStreams(streams, &tran) == 0) subclient.setMaxNumberOfStreams(streams, &tran);
    return 0;
}

// The new backup set is hidden too.
void hideBackupSet(ApplicationId& created, unsigned long subclientId, unsigned long backupSetId, DBtran& tran) {
    BackupSet* backupSet = created.getBackupSet();
    if (!backupSet || backupSet->lookup(&tran) != 0) {
        EvDebug::Debug(kTag, "Error looking up backupset properties for subclient [%lu] backupset [%lu]", subclientId,
                       backupSetId);
        return;
    }
    if (int rc = backupSet->setHidden(&tran))
        EvDebug::Debug(kTag, "Error writing property setHidden, error string: [%s]",
                       backupSet->getErrorString(rc).c_str());
    if (int rc = backupSet->update(&tran))
        EvDebug::Debug(kTag, "Error updating the subclient properties, error string: [%s]",
                       backupSet->getErrorString(rc).c_str());
}

bool runSettings(const std::vector<SettingStep>& steps, SubclientConf& subclient, std::string& errorText) {
    for (const SettingStep& step : steps) {
        const int rc = step.run();
        if (rc == 0) continue;
        const std::string reason = subclient.getErrorString(rc);
        EvDebug::Debug(kTag, step.logLine, reason.c_str());
        if (step.userText) errorText = std::string(step.userText) + " Error [" + reason + "]";
        if (step.stops) return false;
    }
    return true;
}

}  // namespace

bool VirtualizationHandlers::CreateFSBLRSubclients(unsigned long halvornId, Request* request,
                                                   unsigned long long /*userId*/, App::SubClientInfo& created,
                                                   std::string& errorText, DBtran& tran) {
    EvEvent event;
    namespace Entity = KzEntities::SubClientEntityFields;
    AppIdInfo info;
    const auto* given = fsblr::childOf<KzEntities::SubClientEntity>(*request, Fields::subclient);
    const auto parentId = given ? static_cast<int32_t>(given->getint64(Entity::subclientId)) : 0;
    if (parentId > 0) {
        if (!loadParent(halvornId, static_cast<unsigned long>(parentId), info, event, errorText, tran)) return false;
    } else {
        created.setObjectAccessor(App::SubClientInfoFields::subClientEntity,
                                  given ? *given : KzEntities::SubClientEntity());
    }
    const unsigned long sourceId = fsblr::clientIdOf(*request, Fields::source);
    const unsigned long destinationId = fsblr::clientIdOf(*request, Fields::destination);
    std::string sourceName, destinationName;
    if (!clientName(sourceId, sourceName, tran) || !clientName(destinationId, destinationName, tran)) return false;

    std::string volumes;
    BackupContent content;
    for (const Common::BLRFSVolumePair& pair : fsblr::volumePairs(*request)) {
        std::string path = pair.getstring(Common::BLRFSVolumePairFields::sourcePath);
        FXPath::RemoveTrailingDelimiter(path);
        volumes += path;
        content.addToContent(path);
    }
    std::map<std::string, int> parents;
    if (!FindFSBLRSourceSubclients(request, parents, tran, errorText)) {
        EvDebug::Error(kTag, "Subclient volume pre-check failed. Error [%s]", errorText.c_str());
        return false;
    }

    info.appId = 0;
    info.dataStoragePolicyId = info.indexStoragePolicyId = kReplicationStoragePolicy;
    info.halvornId = 2;
    info.clientId = sourceId;
    info.appTypeId = kFileSystemAgent;
    info.instanceId = kDefaultInstance;
    info.backupSetId = 0;
    info.subclientId = 0;
    info.backupSetName = "BLRBS_" + sourceName + "_" + destinationName + "_" + volumes;
    info.subclientName = "BLRSC_" + sourceName + "_" + destinationName + "_" + volumes;

    ApplicationId existing;
    existing.setAppIdInfo(info);
    SubclientConf* found = existing.getApplicationId(&tran) == 0 ? existing.getSubclient() : nullptr;
    bool deleted = true;
    if (found && (found->isDeleted(deleted, &tran) != 0 || !deleted)) {
        errorText = "Subclient [" + info.subclientName + "] already exists on client [" + sourceName +
                    "]. Please check if pair already exists.";
        EvDebug::Error(kTag, "%s", errorText.c_str());
        return false;
    }

    ApplicationId subclient;
    if (CYulError e = CreateSubclient(info, subclient, tran); e.IsError()) {
        errorText = "Failed to create BLR subclient [" + info.subclientName + "]. Error [" + e.GetErrorText() + "]";
        EvDebug::Debug(kTag, "CreateSubclient() failed for Src client [%s] Dest client [%s]. Details: [%s]",
                       sourceName.c_str(), destinationName.c_str(), errorText.c_str());
        return false;
    }
    AppIdInfo ids;
    subclient.getAppIdInfo(ids);
    auto* entity =
        created.getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity);
    entity->setint64(Entity::clientId, static_cast<int64_t>(ids.clientId));
    entity->setint64(Entity::appTypeId, static_cast<int64_t>(ids.appTypeId));
    entity->setint64(Entity::instanceId, static_cast<int64_t>(ids.instanceId));
    entity->setint64(Entity::backupSetId, static_cast<int64_t>(ids.backupSetId));
    entity->setint64(Entity::subclientId, static_cast<int64_t>(ids.subclientId));

    SubclientConf* conf = subclient.getSubclient();
    if (!conf) return false;
    SubclientConf& sc = *conf;
    DBtran* t = &tran;
    const std::string volumePairs = fsblr::volumePairsText(*request);
    const std::vector<SettingStep> steps = {
        {[&] { return sc.clearDefaultSubclient(t); }, "Unable to clear default subclient flag, error string: [%s]",
         nullptr, false},
        {[&] { return sc.setBlockLevelReplicationSC(true, t); },
         "Error writing property setBlockLevelReplicationSC, error string: [%s]", nullptr, true},
        {[&] { return sc.setUseBlockLevelBackup(1, t); },
         "Error writing property setUseBlockLevelBackup, error string: [%s]", nullptr, true},
        {[&] { return sc.setBlockLevelReplicationRecoveryOptionsXML(request->getstring(Fields::recoveryOptions), t); },
         "Error writing property setBlockLevelReplicationRecoveryOptionsXML, error string: [%s]", nullptr, true},
        // The cache takes the content; the subclient's content is written at once.
        {[&] { return sc.simpleUpdateFiles(content) ? 1 : sc.updateContent(t); },
         "Error setting the content to new BLR subclient, error string: [%s]", nullptr, true},
        {[&] { return parents.empty() ? 0 : sc.setParentVolumeSubclientMapBLRSC(parents, t); },
         "Error setting the parent subclient list, error string: [%s]", "Failed to set the parent subclient list.",
         true},
        {[&] { return takeStreamsOfFirstParent(parents, sc, tran); }, "", nullptr, false},
        {[&] { return sc.setBLRVolumePairs(volumePairs, t); },
         "Failed to set the source to destination volume pair mapping, error string: [%s]",
         "Failed to set the source to destination volume pair mapping.", true},
        {[&] {
             return sc.setFSBLRSourceEndpointType(static_cast<int>(request->getint64(Fields::sourceEndpointType)), t);
         },
         "Failed to set the Source endpoint type, error string: [%s]", "Failed to set the Source endpoint type.", true},
        {[&] {
             return sc.setFSBLRDestEndpointType(static_cast<int>(request->getint64(Fields::destinationEndpointType)),
                                                t);
         },
         "Failed to set the destination endpoint type, error string: [%s]",
         "Failed to set the destination endpoint type.", true},
        // Written at once, so that their failure stops here: a failed update below would lose them.
        {[&] { return sc.writeEnableSnapBackups(true, t); }, "Failed to enable snap backup, error string: [%s]",
         "Failed to enable snap backup.", true},
        {[&] { return sc.writeSnapEngine(kNativeSnapEngine, t); },
         "Failed to set snap engine to Native, error string: [%s]", "Failed to set snap engine to Native.", true},
        {[&] { return sc.setEnableMetadataBackup(0, t); }, "Failed to disable metadata collection, error string: [%s]",
         "Failed to disable metadata collection.", true},
        {[&] { return sc.setIsTrueUpOptionEnabledForFS(true, t); }, "Failed to enable TrueUp, error string: [%s]",
         "Failed to enable TrueUp.", true},
        {[&] { return sc.setHidden(t); }, "Error writing property setHidden, error string: [%s]", nullptr, false},
        {[&] { return sc.update(t); }, "Error updating the subclient properties, error string: [%s]", nullptr, false},
    };
    if (!runSettings(steps, sc, errorText)) return false;
    hideBackupSet(subclient, static_cast<unsigned long>(ids.subclientId), static_cast<unsigned long>(ids.backupSetId),
                  tran);
    return true;
}

bool VirtualizationHandlers::FindFSBLRSourceSubclients(Request* request, std::map<std::string, int>& parents,
                                                       DBtran& tran, std::string& errorText) {
    parents.clear();
    const unsigned long sourceId = fsblr::clientIdOf(*request, Fields::source);
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, sourceId, kFileSystemAgent, 0, nullptr, &tran,
                                                kSubclientListOption) != 0) {
        errorText = "Unable to get subclient list for client [" + std::to_string(sourceId) + "] and appType [" +
                    std::to_string(kFileSystemAgent) + "]";
        EvDebug::Error(kFindTag, "%s", errorText.c_str());
        return false;
    }
    const std::vector<Common::BLRFSVolumePair> pairs = fsblr::volumePairs(*request);
    for (const unsigned long id : ids) {
        SubclientConf subclient(id);
        int blockLevel = 0;
        bool replication = false;
        BackupContent content;
        // A value not stored, or not a number, passes the subclient over; one that cannot be read
        // fails the check.
        const auto unread = [&](int rc) {
            if (rc == 0 || rc == kEntityNotFound || rc == kEntityBadValue) return false;
            EvDebug::Error(kFindTag, "Unable to read subclient [%lu]: %s", id, subclient.getErrorString(rc).c_str());
            return true;
        };
        int rc = subclient.getUseBlockLevelBackup(blockLevel, &tran);
        if (unread(rc)) return false;
        if (rc != 0 || blockLevel == 0) continue;
        // Read with the block-level flag's properties above.
        if (subclient.isBlockLevelReplicationSC(replication, &tran) == 0 && replication) continue;
        rc = subclient.getFiles(content, &tran);
        if (unread(rc)) return false;
        if (rc != 0) continue;
        for (const std::string* path : content) {
            for (const Common::BLRFSVolumePair& pair : pairs) {
                const std::string source = pair.getstring(Common::BLRFSVolumePairFields::sourcePath);
                if (!FXPath::IsSamePathAs(*path, source)) continue;
                parents.emplace(source, static_cast<int>(id));
                break;
            }
        }
    }
    if (!pairs.empty() && parents.empty())
        EvDebug::Debug(kFindTag, "%s", "No subclients that are already backing up the volumes found.");
    return true;
}
