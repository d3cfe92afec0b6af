// The blocks that agent pages share: the file-system-like and database-like
// common items, the version of an agent with its patch text, and the name of
// a storage policy.

#include "Db/Cursor/simCurGetLicAppType.h"
#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/messages/EntityBrowse.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/media/ArchiveManagerCS.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr unsigned long kNdmpEnablePackage = 1009;
constexpr unsigned long kNdmpRemoteServerPackage = 1004;

const char* const kCommonTag = "lookupFileSystemLikeCommonItems";
const char* const kVersionTag = "getVersionAndPatchInfoForAppType";

void priorityItem(LegacyItems& items, unsigned long client, unsigned long type) {
    int priority = 0;
    if (KZApplicationType(client, type).getPriority(priority) == 0)
        items.addRecord(Item::AgentPriority, static_cast<uint32_t>(priority), "App Type Prority");
}

bool ndmpInstalled(unsigned long client, unsigned long type) {
    bool installed = false;
    unsigned long fsType = 0;
    std::string fsName;
    ClientProperties properties(client);
    if (AppTypeInterfaceDB().getFSAppTypeNumber(client, fsType, fsName) != 0 ||
        properties.isInstalled(kNdmpEnablePackage, installed) != 0) {
        EvDebug::debug(kCommonTag,
                       "lookupFileSystemLikeCommonItems: Unable to determine if NDMP enable is installed on client "
                       "[%lu] appType [%ld]. Assuming it is not installed.",
                       client, static_cast<long>(type));
        installed = false;
    }
    if (!installed && properties.isInstalled(kNdmpRemoteServerPackage, installed) != 0) {
        EvDebug::debug(kCommonTag,
                       "lookupFileSystemLikeCommonItems: Unable to determine if NDMP remote server is installed on "
                       "client [%lu] appType [%ld]. Assuming it is not installed.",
                       client, static_cast<long>(type));
        installed = false;
    }
    return installed;
}

void storagePolicyItem(LegacyItems& items, unsigned long halvorn, unsigned long client, unsigned long type) {
    unsigned long subclient = 0;
    if (int rc = ClientApplicationList::getIndexingSubclient(client, type, subclient, 0)) {
        if (rc != ClientApplicationList::kNoIndexingSubclient)
            EvDebug::Error(kCommonTag, "Error [%d] returned from getIndexingSubclient for jOV [%lu]", rc, type);
        return;
    }
    unsigned long group = 0;
    if (int rc = ApplicationId(halvorn, subclient).getDataArchiveGroup(group)) {
        EvDebug::Error(kCommonTag, "Error [%d] returned from getDataArchiveGroup.", rc);
        return;
    }
    const std::string name = storagePolicyName(group);
    EvDebug::DebugLvl(kCommonTag, 3, "Sending [ARCHIVE_GROUP_ITEM][%lu][%s] for client[%lu], appType[%lu]", group,
                      name.c_str(), client, type);
    items.addRecord(Item::StoragePolicy, static_cast<uint32_t>(group), name);
}

// The value by reference: read once the getter has filled it.
template <class Value>
void sentWhenRead(LegacyItems& items, ItemId id, int rc, const Value& value, const char* failure) {
    if (rc == 0)
        items.addInt(id, static_cast<uint32_t>(value));
    else
        EvDebug::Error(kCommonTag, "%s", failure);
}

}  // namespace

std::string storagePolicyName(unsigned long group, const char* fallback) {
    return group <= 1 ? "Not Assigned" : archiveGroupName(group, fallback);
}

std::string archiveGroupName(unsigned long group, const char* fallback) {
    GetAgroupInfoArgs_t args;
    args.archGroupId = static_cast<int64_t>(group);
    GetAgroupInfoRet_t result;
    if (ArchiveManagerCS().getArchGroupInfoWithoutMM(&args, &result) == 0) return result.name;
    return fallback + std::to_string(group);
}

long EntityBrowseHandlers::lookupDatabaseLikeCommonItems(unsigned long, unsigned long client, unsigned long type) {
    LegacyItems items(*this);
    priorityItem(items, client, type);
    return 1;
}

long EntityBrowseHandlers::lookupFileSystemLikeCommonItems(unsigned long halvorn, unsigned long client,
                                                           unsigned long type) {
    LegacyItems items(*this);
    ApplicationTypeFS agent(client, type);
    priorityItem(items, client, type);
    bool flag = false;
    if (int rc = agent.isCreateNewIndex(flag))
        EvDebug::Error(kCommonTag, "Error [%d] returned from isCreateNewIndex", rc);
    items.addRecord(Item::CreateIndexOnFull, flag ? 1 : 0, "Create Index On Full");
    flag = false;
    if (int rc = agent.isNewIndexIfFail(flag))
        EvDebug::Error(kCommonTag, "Error [%d] returned from isNewIndexIfFail", rc);
    items.addRecord(Item::CreateIndexWhenFail, flag ? 1 : 0, "Create Index When Fail");
    if (AppTypeSet::ndmpAgents(type)) items.addInt(Item::NdmpInstalled, ndmpInstalled(client, type) ? 1 : 0);
    if (AppTypeSet::storagePolicyAgents(type)) storagePolicyItem(items, halvorn, client, type);
    if (AppTypeSet::stubRecallAgents(type)) {
        int recoveries = 0, betweenRecalls = 0, waitAfterMax = 0;
        sentWhenRead(items, Item::MaxSimultaneousStubRecoveries, agent.getMaxSimultStubRecoveries(recoveries),
                     recoveries, "Unable to get getMaxSimultStubRecoveries");
        sentWhenRead(items, Item::TimeBetweenRecalls, agent.getTimeBtwRecalls(betweenRecalls), betweenRecalls,
                     "Unable to getTimeBtwRecalls");
        sentWhenRead(items, Item::TimeToWaitAfterMax, agent.getTimeToWaitAfterMax(waitAfterMax), waitAfterMax,
                     "Unable to getTimeToWaitAfterMax");
    }
    if (AppTypeSet::snapshotCacheAgents(type)) {
        unsigned long maxSize = 0, minSize = 0;
        agent.getMaxCacheSize(maxSize);
        agent.getMinCacheSize(minSize);
        items.addRecord(Item::MaxCacheSize, static_cast<uint32_t>(maxSize), "Teskal Max Cache Size");
        items.addRecord(Item::MinCacheSize, static_cast<uint32_t>(minSize), "Teskal Min Cache Size");
    }
    if (AppTypeSet::ocsAgents(type)) {
        flag = false;
        agent.isEnableOCS(flag);
        items.addInt(Item::OcsEnabled, flag ? 1 : 0);
    }
    if (AppTypeSet::archivePropertiesAgents(type)) {
        flag = false;
        agent.isEnableArchiveProperties(flag);
        items.addInt(Item::ArchivePropertiesEnabled, flag ? 2 : 0);
    }
    if (client != 0) {
        char hostName[LegacyItems::kScratchSize - sizeof(uint32_t)] = {};
        EvExternal(0).getClientNetHostName(static_cast<int>(client), hostName);
        if (hostName[0] != '\0') items.addRecord(Item::ClientHostName, static_cast<uint32_t>(client), hostName);
    }
    if (AppTypeSet::agentVersionAgents(type)) {
        unsigned long version = 0;
        if (agent.getJOVversion(version) == 0)
            items.addInt(Item::AgentVersion, static_cast<uint32_t>(version));
        else
            EvDebug::Error(kCommonTag, "Error[%d] returned from getJOVVersion().", 1);
    }
    return 1;
}

bool EntityBrowseHandlers::getVersionAndPatchInfoForAppType(unsigned long client, unsigned long type,
                                                            std::string& versionText, unsigned long* versionNumber,
                                                            bool withPatch) {
    int typeCode = 0;
    bool found = false;
    SimCurGetLicAppType query(nullptr);
    query.setValues(static_cast<int>(client), static_cast<int>(type));
    if (query.openCursor() == 0) {
        if (query.fetchCursor(true) == 0) {
            typeCode = query.getDataPtr()->id;
            found = true;
        }
        query.closeCursor();
    }
    EvDebug::DebugLvl(kVersionTag, 8, "type code [%d] for client [%lu] appType [%lu]", typeCode, client, type);
    std::string release, build, versionName, patches;
    long servicePack = 0, number = 0;
    if (KZSimDb::GetVersionInfo(release, build, versionName, servicePack, number, patches, static_cast<int>(client),
                                static_cast<int>(type), typeCode) == 0)
        found = true;
    if (found) {
        versionText = versionName;
        *versionNumber = static_cast<unsigned long>(static_cast<long long>(number));
    } else {
        char text[1024] = {};
        EvEvent().evPrintf(Msg::NoVersionInformation, text, sizeof text, 0);
        versionText = text;
        *versionNumber = 0;
    }
    if (withPatch) getPatchString(client, type, versionText);
    EvDebug::DebugLvl(kVersionTag, 8, "after getPatchString, sVersionName = [%s]", versionText.c_str());
    return true;
}

int getPatchString(unsigned long client, unsigned long type, std::string& text) {
    std::string patches;
    EvDebug::DebugLvl("getPatchString", 8, "%s", "before GetUpdateInfo");
    CKZPatchesUpdateDBServer().GetUpdateInfo(static_cast<int>(client), patches, type, false);
    EvDebug::DebugLvl("getPatchString", 8, "%s", "after GetUpdateInfo");
    if (!text.empty()) text += ",";
    text += patches;
    return 1;
}
