// The pages of the data migrators (NetApp, Windows file system, UNIX,
// NetWare) and of the data classification agent: the file-system blocks,
// then the agent's own settings and sealed user names.

#include "catalogue/items/AgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"

#include <algorithm>

namespace {

constexpr unsigned long kFirstReleaseWithAdItems = 12;

struct StubRecoveryTexts {
    const char* maxSimultaneous;
    const char* betweenRecalls;
    const char* waitAfterMax;
};
// The NetApp page words the first failure apart from the UNIX and NetWare pages.
constexpr StubRecoveryTexts kNetAppTexts{"Unable to getMaxSimultStubRecoveries", "Unable to getTimeBtwRecalls",
                                         "Unable to getTimeToWaitAfterMax"};
constexpr StubRecoveryTexts kOtherTexts{"Unable to get getMaxSimultStubRecoveries", "Unable to getTimeBtwRecalls",
                                        "Unable to getTimeToWaitAfterMax"};

// Each sent only when read.
void stubRecoveryItems(AgentPage& page, const char* tag, const StubRecoveryTexts& texts) {
    ApplicationTypeFS agent(page.clientId, page.appType);
    // The value by reference: read once the getter has filled it.
    auto send = [&](ItemId id, int rc, const int& value, const char* failure) {
        if (rc == 0)
            page.items.addInt(id, static_cast<uint32_t>(value));
        else
            EvDebug::Error(tag, "%s", failure);
    };
    int recoveries = 0, betweenRecalls = 0, waitAfterMax = 0;
    send(Item::MaxSimultaneousStubRecoveries, agent.getMaxSimultStubRecoveries(recoveries), recoveries,
         texts.maxSimultaneous);
    send(Item::TimeBetweenRecalls, agent.getTimeBtwRecalls(betweenRecalls), betweenRecalls, texts.betweenRecalls);
    send(Item::TimeToWaitAfterMax, agent.getTimeToWaitAfterMax(waitAfterMax), waitAfterMax, texts.waitAfterMax);
}

// A text the getter left, sealed alone whether or not it read; false when the session is closed.
template <class Read>
bool sealedText(AgentPage& page, ItemId id, const char* tag, const char* failure, Read read) {
    std::string text;
    if (read(text) != 0) EvDebug::Error(tag, "%s", failure);
    return page.seal(id, text);
}

// The folders in reverse order, joined by ';' without the last one, cut to
// the scratch buffer.
std::string eraseFolders(std::list<std::string> folders) {
    folders.reverse();
    std::string joined;
    for (const std::string& folder : folders) {
        joined += folder;
        if (!joined.empty()) joined += ';';
        if (joined.size() >= LegacyItems::kScratchSize) break;
    }
    if (joined.size() >= 2) joined.pop_back();
    return std::string(utf8PrefixWithin(joined, LegacyItems::kScratchSize - 1));
}

long netAppItems(AgentPage& page) {
    const char* const tag = "lookupNTAPDMProperties";
    ApplicationTypeNTAPDataMigrator agent(page.clientId, page.appType);
    agent.lookup();
    std::string filer, user, stubs;
    if (int rc = agent.getFilerName(filer)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from getFilerName.", rc);
        return 0;
    }
    page.items.addRecord(Item::FilerName, 0, filer);
    if (int rc = agent.getUserName(user)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from getUserName.", rc);
        return 0;
    }
    if (!page.seal(Item::FilerUserCredential, AgentPage::credentialRecord(0, user))) return 0;
    if (int rc = agent.getStubsLocation(stubs)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from getStubsLocation.", rc);
        return 0;
    }
    page.items.addPageText(Item::StubsLocation, stubs);
    stubRecoveryItems(page, tag, kNetAppTexts);
    return 1;
}

long fsDataMigratorItems(AgentPage& page) {
    const char* const tag = "lookupFSDataMigratorProperties";
    ApplicationTypeWinFSDataMigrator agent(page.clientId, page.appType);
    unsigned long release = 0;
    if (KZClient(page.clientId).getReleaseId(release) != 0) {
        EvDebug::Error(tag, "Unable to determine releaseId of client [%lu]", page.clientId);
    } else if (release >= kFirstReleaseWithAdItems) {
        std::string server;
        if (agent.getADServerName(server) == 0)
            page.items.addPageText(Item::AdServerName, server);
        else
            EvDebug::Error(tag, "%s", "Unable to getADServerName");
        if (!sealedText(page, Item::AdUserName, tag, "Error returned from getADUserName.",
                        [&](std::string& text) { return agent.getADUserName(text); }))
            return 0;
    }
    int expiration = 0, pruneInterval = 0;
    bool flag = false;
    agent.getProxyFileExpiration(expiration);
    page.items.addInt(Item::ProxyFileExpiration, static_cast<uint32_t>(expiration));
    agent.getProxyFilePruneInterval(pruneInterval);
    page.items.addInt(Item::ProxyFilePruneInterval, static_cast<uint32_t>(pruneInterval));
    agent.isEnableNFSShareForEMC(flag);
    page.items.addInt(Item::NfsShareForEmc, flag ? 1 : 0);
    if (!sealedText(page, Item::DataMigratorUserName, tag, "Error returned from getFSDMUserName.",
                    [&](std::string& text) { return agent.getFSDMUserName(text); }))
        return 0;
    flag = false;
    agent.isEndUserEraseEnabled(flag);
    page.items.addInt(Item::EndUserEraseEnabled, flag ? 1 : 0);
    std::list<std::string> folders;
    agent.getEndUserEraseFolderList(folders);
    page.items.addText(Item::EndUserEraseFolders, eraseFolders(folders));
    return 1;
}

long dataClassificationItems(AgentPage& page) {
    const char* const tag = "lookupDataClassificationProperties";
    ApplicationTypeDataClassification agent(page.clientId, page.appType);
    auto text = [&](ItemId id, int rc, const std::string& value, const char* failure) {
        if (rc == 0)
            page.items.addPageText(id, value);
        else
            EvDebug::Error(tag, "%s", failure);
    };
    // The value by reference, as in stubRecoveryItems.
    auto number = [&](ItemId id, int rc, const auto& value, const char* failure) {
        if (rc == 0)
            page.items.addInt(id, static_cast<uint32_t>(value));
        else
            EvDebug::Error(tag, "%s", failure);
    };
    std::string location, server;
    bool enabled = false, online = false;
    int priority = 0, interval = 0, inactivity = 0;
    text(Item::MetaDataFileLocation, agent.getMetaDataFileLocation(location), location,
         "Unable to getMetaDataFileLocation");
    number(Item::ClassificationEnabled, agent.isEnabled(enabled), enabled, "Unable to get isEnabled");
    number(Item::ClassificationOnline, agent.isOnline(online), online, "Unable to get isOnline");
    number(Item::ClassificationClientPriority, agent.getClientPriority(priority), priority,
           "Unable to get getClientPriority");
    number(Item::ClassificationUpdateInterval, agent.getUpdateInterval(interval), interval,
           "Unable to get getUpdateInterval");
    number(Item::ClassificationInactivityPeriod, agent.getInactivityPeriod(inactivity), inactivity,
           "Unable to get getInactivityPeriod");
    text(Item::AdServerName, agent.getADServerName(server), server, "Unable to getADServerName");
    if (!sealedText(page, Item::AdUserName, tag, "Error returned from getADUserName.",
                    [&](std::string& value) { return agent.getADUserName(value); }))
        return 0;
    std::list<std::string> tags;
    if (ExtendedProperties(page.clientId, page.appType).getDataClassificationTagList(tags) != 0) {
        EvDebug::Error(tag, "%s", "Unable to getDataClassificationTagList");
        tags.clear();
    }
    for (const std::string& name : tags) page.items.addPageText(Item::ClassificationTag, name);
    return 1;
}

}  // namespace

long EntityBrowseHandlers::lookupNTAPDMProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                  unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::NetAppDataMigrator, netAppItems);
}

long EntityBrowseHandlers::lookupFSDataMigratorProperties(MessageInfo* info, unsigned long halvorn,
                                                          unsigned long client, unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::FsDataMigrator, fsDataMigratorItems);
}

long EntityBrowseHandlers::lookupUNIXDataMigratorProperties(unsigned long halvorn, unsigned long client,
                                                            unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::UnixDataMigrator, [](AgentPage& page) {
        stubRecoveryItems(page, "lookupUNIXDataMigratorProperties", kOtherTexts);
        return 1L;
    });
}

long EntityBrowseHandlers::lookupNetwareDataMigratorProperties(MessageInfo* info, unsigned long halvorn,
                                                               unsigned long client, unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::NetwareDataMigrator, [](AgentPage& page) {
        const char* const tag = "lookupNetwareDataMigratorProperties";
        if (!page.sealFileSystemUser(tag)) return 0L;
        stubRecoveryItems(page, tag, kOtherTexts);
        return 1L;
    });
}

long EntityBrowseHandlers::lookupDataClassificationProperties(MessageInfo* info, unsigned long halvorn,
                                                              unsigned long client, unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type)
        .write(AgentFamily::DataClassification, dataClassificationItems);
}
