// The page of the SharePoint document agents: the credentials and server of
// the agent's single instance and, on clients of release 13 and later, the
// stub retention (archiver) or the version-2 settings (document agent).

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageReads.h"
#include "framework/ReleaseCheck.h"
#include "platform/log/EvDebug.h"

namespace {

using F = ReadFailure;

constexpr const char* kTag = "lookupSharepointDocProperties";
constexpr const char* kQualifiedTag = "EvAppMgr::lookupSharepointDocProperties";
constexpr unsigned long kRelease13 = 13;

bool serverName(AgentPage& page, MsSharePointDocInstance& instance, F form) {
    std::string server;
    if (!pageRead(instance.getServerName(server), kTag, form, "getServerName")) return false;
    page.items.addRecord(Item::FilerName, 0, server);
    return true;
}

// The version-2 settings of the document agent; false when the session closed.
bool releaseThirteenItems(AgentPage& page, unsigned long instanceId) {
    MsSharePointDocInstance instance(instanceId);
    if (!loadPageInstance(instance, kTag, kQualifiedTag)) return false;
    ApplicationTypeSharePointV2Doc agent(page.clientId, page.appType);
    bool on = false;
    agent.isReleaseTopologyManagerLock(on);
    page.items.addInt(Item::ReleaseTopologyManagerLock, on ? 1 : 0);
    std::string value;
    agent.getIndexBackupRestorePath(value);
    page.items.addPageText(Item::IndexBackupRestorePath, value);
    value.clear();
    agent.getTenantUrl(value);
    page.items.addPageText(Item::TenantUrl, value);
    // The key is stored in its protected form and goes out as stored.
    value.clear();
    agent.getAzureAccountKey(value);
    page.items.addPageText(Item::AzureAccountKey, value);
    value.clear();
    pageRead(agent.getAzureUserAccount(value), kTag, F::ErrorCode, "getAzureUserAccount");
    if (!page.seal(Item::AzureUserAccountCredential, AgentPage::credentialRecord(0, value),
                   "Failed to EncryptData for azureUserAccountItem"))
        return false;
    value.clear();
    pageRead(agent.getOffice365Username(value), kTag, F::ErrorCode, "getOffice365Username");
    if (!page.seal(Item::Office365UserCredential, AgentPage::credentialRecord(0, value),
                   "Failed to EncryptData for office365UserName"))
        return false;
    on = false;
    agent.isSQLDBHostedRemoteSQLSrv(on);
    page.items.addInt(Item::SqlDatabaseOnRemoteServer, on ? 1 : 0);
    value.clear();
    pageRead(instance.getUserName(value), kTag, F::ErrorCode, "getUserName");
    return page.seal(Item::FsUserCredential, AgentPage::credentialRecord(0, value));
}

long sharePointDocItems(AgentPage& page) {
    SingleInstance single;
    if (!resolveSingleInstance(page.halvornId, page.clientId, page.appType, kTag, single)) return 0;
    if (!AppTypeSet::sharePointDocAgents(page.appType)) return 1;
    const bool document = page.appType == AppType::SharePointDocument;
    MsSharePointDocInstance instance(single.instanceId);
    if (!loadPageInstance(instance, kTag, kQualifiedTag)) return 0;
    std::string user;
    if (document) {
        if (!pageRead(instance.getUserName(user), kTag, F::Error, "getUserName")) return 0;
        if (!page.seal(Item::ExchangeUserCredential, AgentPage::credentialRecord(4, user), nullptr)) return 0;
        return serverName(page, instance, F::Error) ? 1 : 0;
    }
    ApplicationTypeSharePointV2Doc agent(page.clientId, page.appType);
    if (!pageRead(agent.getRemoteSQLSrvUserName(user), kTag, F::ErrorCode, "getRemoteSQLSrvUserName")) return 0;
    if (!page.seal(Item::ExchangeUserCredential, AgentPage::credentialRecord(0, user), nullptr)) return 0;
    if (!serverName(page, instance, F::ErrorCode)) return 0;
    if (page.appType == AppType::SharePointArchiver && isClientAtOrAboveRelease(page.clientId, kRelease13, nullptr)) {
        unsigned long retention = 0;
        ApplicationTypeSharePointDM(page.clientId, page.appType).getStubRetentionTime(retention);
        page.items.addInt(Item::StubRetentionTime, static_cast<uint32_t>(retention));
    }
    if (page.appType == AppType::SharePoint && isClientAtOrAboveRelease(page.clientId, kRelease13, nullptr))
        return releaseThirteenItems(page, single.instanceId) ? 1 : 0;
    return 1;
}

}  // namespace

long EntityBrowseHandlers::lookupSharepointDocProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                         unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::SharePointDocument, sharePointDocItems);
}
