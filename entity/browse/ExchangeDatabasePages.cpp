// The pages of the agents that back up Exchange and SharePoint databases:
// the server and sealed user of the agent's single instance and the backup
// level of the first live subclient of its first backup set; the Exchange
// database page adds the replica, DAG, SharePoint and change-journal items.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/MailAgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageReads.h"
#include "framework/AgentVersionText.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/log/EvDebug.h"

namespace {

using F = ReadFailure;

// The failure forms of the subclient walk of each member.
struct WalkFailures {
    F isDeleted, backupLevel;
};

// 8533 of the first subclient that is not deleted; false when a read fails.
bool firstLiveBackupLevel(AgentPage& page, const SingleInstance& single, const char* tag, WalkFailures forms) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, page.appType, single.backupSetId, nullptr,
                                                ClientApplicationList::kListDeleted) != 0) {
        EvDebug::Error(tag, "%s", "Get Sub Client List Failed\n");
        return false;
    }
    for (unsigned long subclientId : ids) {
        ApplicationId application(page.halvornId, page.clientId, page.appType, single.instanceId, single.backupSetId,
                                  subclientId);
        if (application.getApplicationId() != 0) {
            EvDebug::Error(tag,
                           "Failed to get ApplicationId; halvorn=%lu client=%lu appType=%lu instance=%d "
                           "backupSet=%d subClient=%lu.",
                           page.halvornId, page.clientId, page.appType, static_cast<int>(single.instanceId),
                           static_cast<int>(single.backupSetId), subclientId);
            return false;
        }
        auto* subclient = dynamic_cast<MsExchangeSubclient*>(application.getSubclient());
        bool deleted = false;
        if (!pageRead(subclient ? subclient->isDeleted(deleted) : kEntityNotAvailable, tag, forms.isDeleted,
                      "isDeleted"))
            return false;
        if (deleted) continue;
        int level = 0;
        if (!pageRead(subclient->getBackupLevel(level), tag, forms.backupLevel, "getBackupLevel")) return false;
        page.items.addInt(Item::BackupLevel, static_cast<uint32_t>(level));
        break;
    }
    return true;
}

// 9012 and the sealed 8532 of the instance; 9262 between them on the
// Exchange database page.
template <class MemberInstance>
bool serverAndUser(AgentPage& page, MemberInstance& instance, const char* tag, bool throttling) {
    std::string value;
    if (!pageRead(instance.getServerName(value), tag, F::ErrorCode, "getServerName")) return false;
    page.items.addRecord(Item::FilerName, 5, value);
    if (throttling) {
        int parameter = 0;
        if (!pageRead(instance.getThrottlingParameter(parameter), tag, F::ErrorCode, "getThrottlingParameter"))
            return false;
        page.items.addInt(Item::ThrottlingParameter, static_cast<uint32_t>(parameter));
    }
    value.clear();
    if (!pageRead(instance.getUserName(value), tag, F::ErrorCode, "getUserName")) return false;
    return page.seal(Item::ExchangeUserCredential, AgentPage::credentialRecord(4, value), nullptr);
}

template <class MemberInstance>
long instancePage(AgentPage& page, const char* tag, const char* qualifiedTag, WalkFailures forms) {
    SingleInstance single;
    if (!resolveSingleInstance(page.halvornId, page.clientId, page.appType, tag, single)) return 0;
    MemberInstance instance(single.instanceId);
    if (!loadPageInstance(instance, tag, qualifiedTag)) return 0;
    if (!serverAndUser(page, instance, tag, false)) return 0;
    return firstLiveBackupLevel(page, single, tag, forms) ? 1 : 0;
}

constexpr const char* kExchangeDbTag = "lookupExchangeDBProperties";

bool sharePointItems(AgentPage& page) {
    ApplicationTypeMsSharePointV2DB agent(page.clientId, page.appType);
    bool on = false;
    agent.isReleaseTopologyManagerLock(on);
    page.items.addInt(Item::ReleaseTopologyManagerLock, on ? 1 : 0);
    std::string value;
    agent.getIndexBackupRestorePath(value);
    page.items.addPageText(Item::IndexBackupRestorePath, value);
    on = false;
    agent.isSQLDBHostedRemoteSQLSrv(on);
    page.items.addInt(Item::SqlDatabaseOnRemoteServer, on ? 1 : 0);
    value.clear();
    pageRead(agent.getRemoteSQLSrvUserName(value), kExchangeDbTag, F::ErrorCode, "getRemoteSQLSrvUserName");
    return page.seal(Item::FsUserCredential, AgentPage::credentialRecord(0, value));
}

long exchangeDbItems(AgentPage& page) {
    ApplicationTypeDunvaryDB agent(page.clientId, page.appType);
    bool on = false;
    uint32_t replica = 0;
    if (agent.isBackupFromReplica(on) == 0 && on) replica |= 1;
    on = false;
    if (agent.isContinueFromReplicaAfterFallover(on) == 0 && on) replica |= 2;
    page.items.addInt(Item::ReplicaBackupFlags, replica);
    on = false;
    if (agent.isCopyBackupEnabled(on) == 0 && on) page.items.addInt(Item::CopyBackupEnabled, 1);

    unsigned long version = 0;
    if (int rc = browse::storedOrDefault(agent.getJOVversion(version))) {
        EvDebug::Error(kExchangeDbTag, "ErrorCode [%d] returned from getJOVversion", rc);
        return 0;
    }
    page.items.addInt(Item::AgentVersionNumber, static_cast<uint32_t>(version));
    if (version == 1000) {
        std::string dag;
        agent.getDAGName(dag);
        page.items.addPageText(Item::DagName, dag);
    }

    SingleInstance single;
    if (!resolveSingleInstance(page.halvornId, page.clientId, page.appType, kExchangeDbTag, single)) return 0;
    MsExchangeDbInstance instance(single.instanceId);
    if (!loadPageInstance(instance, kExchangeDbTag, "EvAppMgr::lookupExchangeDBProperties")) return 0;
    if (!serverAndUser(page, instance, kExchangeDbTag, true)) return 0;
    if (!firstLiveBackupLevel(page, single, kExchangeDbTag, {F::Error, F::Error})) return 0;
    if (page.appType == AppType::SharePointV2Database && !sharePointItems(page)) return 0;

    on = false;
    agent.isGenerateActivityLogEnabled(on);
    page.items.addInt(Item::GenerateActivityLog, on ? 1 : 0);
    std::string value;
    agent.getLogLocation(value);
    page.items.addPageText(Item::DataLocation, value);
    on = false;
    if (browse::storedOrDefault(agent.getManageContentAutomaticallyFlag(on)) == 0)
        page.items.addInt(Item::DbAutoDiscovery, on ? 1 : 0);
    else
        EvDebug::Error(kExchangeDbTag, "%s", "Unable to isAutoDiscoverContentEnabled");
    value.clear();
    pageRead(agent.getChangeJournalUserName(value), kExchangeDbTag, F::ErrorCode, "getChangeJournalUserName");
    if (!page.seal(Item::ChangeJournalUserCredential, value, "Failed to EncryptData for change journal username"))
        return 0;
    version = 0;
    if (browse::storedOrDefault(agent.getJOVversion(version)) == 0)
        page.items.addRecord(Item::ExchangeVersion, static_cast<uint32_t>(version), GetExchangeVersionStr(version));
    else
        EvDebug::Error(kExchangeDbTag, "%s", "Unable to getExchangeVersion");
    return 1;
}

}  // namespace

long EntityBrowseHandlers::lookupExchangeDBProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                      unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::ExchangeDatabase, exchangeDbItems);
}

long EntityBrowseHandlers::lookupBrimlowForExchangeProperties(MessageInfo* info, unsigned long halvorn,
                                                              unsigned long client, unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::Brimlow, [](AgentPage& page) {
        return instancePage<MsExchangeDbInstance>(page, "lookupBrimlowForExchangeProperties",
                                                  "EvAppMgr::lookupBrimlowForExchangeProperties",
                                                  {F::ErrorCode, F::ErrorCode});
    });
}

long EntityBrowseHandlers::lookupSharePointDBProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                        unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::SharePointDatabase, [](AgentPage& page) {
        return instancePage<MsSharePointDBInstance>(page, "lookupSharePointDBProperties",
                                                    "EvAppMgr::lookupSharePointDBProperties", {F::Error, F::ErrorCode});
    });
}
