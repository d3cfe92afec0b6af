// The console's property page of one client: one row of the client
// property query and the client's further settings, appended to the reply
// that the caller began.

#include "Db/Cursor/getClientProps.h"
#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/AppGetVMorPMAssociation.h"
#include "catalogue/OsId.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/items/Common.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/SealedItem.h"
#include "framework/LegacyFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/entity/ClientShortName.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/ClientListRows.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZGlobalParam.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace browse;

constexpr uint32_t kDefaultDiskFullThreshold = 20;
constexpr uint32_t kDefaultCacheAgingThreshold = 30;
constexpr uint32_t kDefaultJobResultsThresholdMB = 500;
constexpr size_t kSealedBufferSize = 1024;
constexpr int kClientOwnerType = 2009;

constexpr const char* kTag = "lookupClientProperties";
// The search portal, whose installation brings the search addresses.
constexpr unsigned long kSearchPortalPackage = 255;
// The content-indexing web service, whose installation brings its addresses.
constexpr unsigned long kContentIndexingWebServicePackage = 252;
// The central server's client, whose current node its properties report.
constexpr unsigned long kCentralServerClient = 2;
// An update agent of this release is never offered to a client of the release before it.
constexpr unsigned long kUnofferedAgentRelease = 13;
constexpr int kNoClientRow = 100;

// The name of a client, empty when it cannot be read.
std::string clientName(unsigned long id) {
    std::string name;
    if (id == 0 || KZClient(id).getName(name) != 0) return "";
    return name;
}

// The short name of a client, empty when it cannot be read.
std::string shortName(unsigned long id) {
    std::string name;
    if (id == 0 || KZClient(id).getShortName(name) != 0) return "";
    return name;
}

unsigned long releaseOf(unsigned long client) {
    unsigned long release = 0;
    KZClient(client).getReleaseId(release);
    return release;
}

// The update agent of the client's software cache, then the agents the
// client may take instead: those not marked deleted whose release is not
// below the client's.
void updateAgents(EvEvent& event, LegacyItems& items, unsigned long client) {
    int agent = 0, agentClient = 0, unusedA = 0, unusedB = 0;
    if (!CKZPatchesUpdateDBServer().GetCacheSourceForClient(static_cast<int>(client), agent, agentClient, unusedA,
                                                            unusedB, nullptr)) {
        event.DebugLvl(kTag, 0, "Unable to retrieve UA ID for clientId=%lu", client);
        agent = agentClient = 0;
    }
    items.addRecord(Item::UpdateAgent, static_cast<uint32_t>(agent),
                    agent != 0 ? shortName(static_cast<unsigned long>(agentClient)) : std::string());

    // The agents first, then their clients' rows in one read.
    std::vector<std::pair<uint32_t, unsigned long>> offered;
    GetPatchUpdateAgentInfo agents(nullptr);
    agents.setValues(0, 0);
    int rows = 0;
    while (getNextRow(&agents, &rows, -1, 0) == 0) {
        const GetPatchUpdateAgentInfo_t& row = *agents.getDataPtr();
        if (row.isDeleted != 1)
            offered.emplace_back(static_cast<uint32_t>(row.id), static_cast<unsigned long>(row.clientId));
    }
    std::vector<unsigned long> agentClients;
    agentClients.reserve(offered.size());
    for (const auto& agentRow : offered) agentClients.push_back(agentRow.second);
    ClientListRows::Clients clients;
    std::string error;
    if (!offered.empty() && ClientListRows::clients(agentClients, clients, &error) != 0)
        event.Error(kTag, "Could not read the clients of the update agents. %s", error.c_str());

    const unsigned long release = releaseOf(client);
    for (const auto& [agentId, agentClientId] : offered) {
        const auto found = agentClientId != 0 ? clients.find(agentClientId) : clients.end();
        const unsigned long agentRelease = found != clients.end() ? found->second.releaseId : 0;
        if (agentRelease < release || (agentRelease == kUnofferedAgentRelease && release == kUnofferedAgentRelease - 1))
            continue;
        items.addRecord(Item::OfferedUpdateAgent, agentId,
                        found != clients.end() ? clientShortName(found->second.name) : std::string());
    }
}

// The node a client runs on when no association names one; the central
// server's client, when virtual, reports its current node itself.
void physicalNode(EvEvent& event, LegacyItems& items, unsigned long client, const GetClientProps_t& row) {
    unsigned long node = static_cast<unsigned long>(row.r_physicalNode);
    if (node == 0) {
        event.Error(kTag, "Invalid physical node [%lu] for clientId [%lu]", node, client);
        return;
    }
    if (client == kCentralServerClient && row.r_isVitualClient) {
        KZClient central(client);
        central.getClientProperties().getCurrentPhysicalNode(node, nullptr);
    }
    items.addRecord(Item::PhysicalNode, static_cast<uint32_t>(node), shortName(node));
}

// The host name and search address of the client's content-indexing web
// service, when that service is installed on the client.
void contentIndexingWebService(LegacyItems& items, unsigned long client) {
    bool installed = false;
    if (ClientProperties(client).isInstalled(kContentIndexingWebServicePackage, installed, nullptr) != 0 || !installed)
        return;
    ClientProperties settings(client);
    unsigned long serviceClient = 0, port = 0;
    std::string alias, host;
    settings.getQr8ClientWebServiceClientId(serviceClient, nullptr);
    settings.getQr8WebServiceWebSitePort(port, nullptr);
    settings.getQr8WebServiceSearchSvcWebAlias(alias, nullptr);
    if (serviceClient != 0) KZClient(serviceClient).getNetworkHostname(host);
    items.addText(Item::WebServerForWebclient, host);
    items.addText(Item::WebServiceUrlForWebclient, "http://" + host + ":" + std::to_string(port) + "/" + alias);
}

// The host name of an object-server client's first member server.
void objectServerMember(EvEvent& event, LegacyItems& items, unsigned long client) {
    ClientProperties settings(client);
    bool objectServer = false;
    if (browse::storedOrDefault(settings.isObjectServerClient(objectServer, nullptr)) != 0) {
        event.Error(kTag, "isObjectServerClient failed for client id [%lu]", client);
        return;
    }
    if (!objectServer) return;
    std::list<unsigned long> members;
    if (settings.getObjServerMemberServers(members, nullptr) != 0 || members.empty()) {
        event.Error(kTag, "getObjServerMemberServers failed for client id [%lu]", client);
        return;
    }
    std::string host;
    if (KZClient(members.front()).getNetworkHostname(host) != 0) {
        event.Error(kTag, "While retrieving memberserver getNetworkHostname failed for client id [%lu]", client);
        return;
    }
    items.addText(Item::ObjectServerMemberHost, host);
}

template <class Value>
using Getter = int (ClientProperties::*)(Value&, void*);

// A value of the client's settings; preset when it cannot be read.
template <class Value>
Value setting(ClientProperties& settings, Getter<Value> get) {
    Value value{};
    return (settings.*get)(value, nullptr) == 0 ? value : Value{};
}

// A throttling value of the client; a read that fails (a value not stored
// is no failure) is logged and keeps the preset.
template <class Value>
Value throttleSetting(ClientProperties& settings, Getter<Value> get, const char* getter) {
    Value value{};
    if (int rc = browse::storedOrDefault((settings.*get)(value, nullptr))) {
        EvDebug::Error(kTag, "Error : %s failed with error code [%d]", getter, rc);
        return Value{};
    }
    return value;
}

// The login names of the client's enabled owners, each followed by a comma,
// cut so that the text fits the scratch buffer.
std::string ownersOf(unsigned long client, size_t limit) {
    std::vector<std::string> logins;
    std::string error, owners;
    if (ClientRows::enabledOwners(client, kClientOwnerType, logins, &error) != 0)
        EvDebug::Debug(kTag, "Could not get Owners list. %s\n", error.c_str());
    for (const std::string& login : logins) {
        std::string next = login + ",";
        if (owners.size() + next.size() > limit) break;
        owners += next;
    }
    return owners;
}

std::string settingsDocument(EntityBrowseHandlers& manager, unsigned long client, ClientProperties& settings) {
    EVGui::GenericXMLClientProperty document;
    namespace Fields = EVGui::GenericXMLClientPropertyFields;
    if (KZSimSystemOS(1).getClientOS(client) == OsId::Windows) {
        auto* rms = document.getObjectAccessor<EVGui::RightManagementService>(true, Fields::rmsProperties);
        rms->setint64(EVGui::RightManagementServiceFields::decryptDocumentsForCI,
                      setting<bool>(settings, &ClientProperties::isDecryptRMSDocumentForCI) ? 1 : 0);
        rms->getObjectAccessor<Common::UserPassword>(true, EVGui::RightManagementServiceFields::decryptUser)
            ->setstring(Common::UserPasswordFields::userName,
                        setting<std::string>(settings, &ClientProperties::getRMSDocumentDecryptUserName));
        rms->setstring(EVGui::RightManagementServiceFields::smtpAddress,
                       setting<std::string>(settings, &ClientProperties::getRmsSmtpAddress));
    }
    namespace DeDup = EVGui::DeDuplicationPropertyFields;
    auto* dedup = document.getObjectAccessor<EVGui::DeDuplicationProperty>(true, Fields::deDupProperty);
    dedup->setint64(DeDup::enableDeDuplication, setting<bool>(settings, &ClientProperties::isDeDupEnabled) ? 1 : 0);
    dedup->setint64(DeDup::bufferCacheSize,
                    static_cast<int32_t>(setting<long long>(settings, &ClientProperties::getBufferCacheSize)));
    dedup->setint64(DeDup::intelligentBlockAlignment,
                    setting<bool>(settings, &ClientProperties::isIntelligentBlockAlignmentEnabled) ? 1 : 0);
    dedup->setint64(DeDup::clientSideSignatureCache,
                    setting<bool>(settings, &ClientProperties::isClientSideSignatureCacheEnabled) ? 1 : 0);
    dedup->setint64(DeDup::maxCacheDBSize, setting<long long>(settings, &ClientProperties::getMaxCacheDBSize));

    namespace Throttle = EVGui::ThrottleJobOptionFields;
    auto* throttle = document.getObjectAccessor<EVGui::ThrottleJobOption>(true, Fields::throttleJobOption);
    throttle->setint64(Throttle::throttleEnabled, 0);
    bool throttling = false;
    if (int rc = KZGlobalParam().IsThrottleJobsEnabled(throttling); rc != 0 && rc != KZGP_NOT_FOUND)
        EvDebug::Error(kTag, "Error : IsThrottleJobsEnabled failed with error code [%d]", rc);
    if (throttling && manager.isOracleInstalledOnClient(static_cast<uint32_t>(client))) {
        throttle->setint64(Throttle::throttleEnabled, 1);
        throttle->setint64(
            Throttle::limitRunningJobs,
            throttleSetting<bool>(settings, &ClientProperties::isLimitRunningJobs, "isLimitRunningJobs") ? 1 : 0);
        throttle->setint64(
            Throttle::dataThreshold,
            throttleSetting<int>(settings, &ClientProperties::getThrottleDataThreshold, "getThrottleDataThreshold"));
        throttle->setint64(
            Throttle::logThreshold,
            throttleSetting<int>(settings, &ClientProperties::getThrottleLogThreshold, "getThrottleLogThreshold"));
        throttle->setint64(Throttle::excludeImmediateJobs,
                           throttleSetting<bool>(settings, &ClientProperties::isExcludeImmediateJobsForThrottle,
                                                 "isExcludeImmediateJobsForThrottle")
                               ? 1
                               : 0);
    }
    std::string xml;
    if (document.serialize(xml) != 0) xml.clear();
    return xml;
}

// The client that holds the SharePoint RBS store, when one is named and
// its name can be read (a client not found has an empty name).
void sharePointRbsStore(EvEvent& event, LegacyItems& items, unsigned long client) {
    unsigned long store = 0;
    if (int rc = browse::storedOrDefault(ClientProperties(client).getSharepointRBSClientId(store, nullptr))) {
        event.Error(kTag, "Error [%d] returned from getSharepointRBSClientId", rc);
        return;
    }
    if (store == 0) return;
    std::string name;
    const int rc = KZClient(store).getName(name);
    if (rc != 0 && rc != kEntityNotFound && rc != kNoClientRow) {
        event.Error(kTag, "errCode[%d] returned from getClientName(%lu, ...)", rc, store);
        return;
    }
    items.addRecord(Item::SharePointRbsClient, static_cast<uint32_t>(store), rc == 0 ? name : std::string());
}

constexpr auto kLookupClientProperties =
    LegacyLookup<>::tagged("lookupClientProperties").replies(ReplyCode::ClientList).checksSession();

}  // namespace

long EntityBrowseHandlers::lookupClientProperties(MessageInfo* info, unsigned long halvorn, unsigned long client) {
    return runLegacyLookup(*this, kLookupClientProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        browse::Filter filter(info, 0, 0);
        const bool hide = filter.hideEnabled();
        if (filter.failed()) return filter.failList(call);
        GetClientProps props(nullptr);
        props.setValues(static_cast<int>(halvorn), static_cast<int>(client), hide ? static_cast<int>(info->userId) : 0);
        LegacyItems& items = call.items();
        int rows = 0, rc;
        while ((rc = getNextRow(&props, &rows, -1, 0)) == 0) {
            const GetClientProps_t& row = *props.getDataPtr();
            const uint32_t id = static_cast<uint32_t>(client);
            ClientProperties settings(client);
            items.addRecord(Item::ClientHostName, id, row.r_netHostName);
            items.addRecord(Item::OqHostName, id, row.r_OqHostName);
            items.addRecord(Item::ClockSkew, static_cast<uint32_t>(row.r_OqClockSkew), "");
            items.addRecord(Item::InstallDir, id, row.r_SarrowenInstallDir);
            items.addRecord(Item::TimeZone, id, row.r_timezone);
            if (row.r_contentProxy)
                items.addRecord(Item::ContentProxy, static_cast<uint32_t>(row.r_contentProxy),
                                clientName(row.r_contentProxy));
            if (row.r_proxyFSClientId)
                items.addRecord(Item::ProxyFsClient, static_cast<uint32_t>(row.r_proxyFSClientId),
                                clientName(row.r_proxyFSClientId));
            items.addRecord(Item::CacheLowWaterMark,
                            row.r_diskFull ? static_cast<uint32_t>(row.r_diskFull) : kDefaultDiskFullThreshold,
                            "Cache Low Water Mark");
            items.addRecord(Item::CacheAgingThreshold,
                            row.r_cacheAging ? static_cast<uint32_t>(row.r_cacheAging) : kDefaultCacheAgingThreshold,
                            "Cache Aging Threshold");
            items.addRecord(Item::NetworkInterface, 0, row.r_interface);
            items.addRecord(Item::CenteraResourceFile, 0, row.r_resourceFileName);
            items.addText(Item::PatchLocation, row.r_patchLoc);
            items.addInt(Item::PatchLocationFlag, row.r_patchLocFlag == 1 ? 1 : 0);
            items.addInt(Item::RestoreAccess, static_cast<uint32_t>(row.r_restoreAccess));
            items.addInt(Item::DrToolAccess, static_cast<uint32_t>(row.r_drtoolAccess));
            const int32_t cipher[] = {row.r_cipher, row.r_keylen};
            items.addBytes(Item::CipherSettings, cipher, sizeof cipher);
            items.addText(Item::AltCachePartition, row.r_AltCachePrt);
            items.addText(Item::JobResultsDir, row.r_JobResultsDir);
            items.addInt(Item::JobResultsThreshold, row.r_jobResultsThresholdMB
                                                        ? static_cast<uint32_t>(row.r_jobResultsThresholdMB)
                                                        : kDefaultJobResultsThresholdMB);
            items.addInt(Item::KzdPort, static_cast<uint32_t>(row.r_kzdPort));
            items.addInt(Item::EvmgrcPort, static_cast<uint32_t>(row.r_evmgrcPort));

            if (!sendSealedItem(items, info, kTag, Item::JobResultsUser, row.r_JRusername, kSealedBufferSize)) return 0;

            items.addInt(Item::ContentIndexingEnabled, static_cast<uint32_t>(row.r_contentIndexingEnabled));
            items.addInt(Item::SnapBackupsEnabled, static_cast<uint32_t>(row.r_snapBackupsEnabled));
            items.addInt(Item::SnapBackupsBzInstalled, static_cast<uint32_t>(row.r_snapBackupsBZInstalled));
            items.addText(Item::CdrLogLocation, row.r_CDRLogLocation);
            updateAgents(event, items, client);
            const int32_t retry[] = {row.r_nwErrRetryFlag, row.r_nwErrRetryFreq, row.r_nwErrRetryCount};
            items.addBytes(Item::NetworkErrorRetry, retry, sizeof retry);

            AppGetVMorPMAssociation associated(nullptr);
            associated.setValues(static_cast<int>(client), row.r_isVitualClient ? 0 : 1);
            int associations = 0, arc;
            while ((arc = getNextRow(&associated, &associations, -1, 0)) == 0)
                items.addRecord(Item::AssociatedClient, static_cast<uint32_t>(associated.getDataPtr()->o_ClientId),
                                associated.getDataPtr()->o_ClientName);
            if (arc != 100)
                event.Debug(kTag, "Could not locate any Virtual/Physical Client List. %s\n",
                            associated.getErrorStr(arc).c_str());
            if (associations == 0) physicalNode(event, items, client, row);
            bool searchPortal = false;
            if (ClientProperties(client).isInstalled(kSearchPortalPackage, searchPortal, nullptr) == 0 &&
                searchPortal) {
                items.addRecord(Item::SearchUrl, 0, row.r_complianceSearchURL);
                items.addRecord(Item::SearchUrl, 1, row.r_endUserSearchURL);
                items.addRecord(Item::SearchUrl, 2, row.r_AdminURL);
            }
            if (row.r_webServerForSearch)
                items.addRecord(Item::WebServerForSearch, static_cast<uint32_t>(row.r_webServerForSearch),
                                clientName(row.r_webServerForSearch));
            if (row.r_proxyForExchange)
                items.addRecord(Item::ProxyForExchange, static_cast<uint32_t>(row.r_proxyForExchange),
                                shortName(row.r_proxyForExchange));
            items.addInt(Item::CollectDelegateInfo, static_cast<uint32_t>(row.r_collectDelegateInfo));
            items.addInt(Item::NoSingleInstance, static_cast<uint32_t>(row.r_donotSingleInstance));
            items.addText(Item::ExchangeMiningToolPath,
                          setting<std::string>(settings, &ClientProperties::getExchangeMiningToolPath));
            items.addText(Item::SharePointWebServiceUrl,
                          setting<std::string>(settings, &ClientProperties::getSharePointWebServiceURL));
            items.addText(Item::SharePointWebServiceUser,
                          setting<std::string>(settings, &ClientProperties::getSharePointWebServiceUserName));
            items.addInt(Item::SharePointOnlineContentIndexing,
                         setting<bool>(settings, &ClientProperties::isSharePointOnlineContentIndexingEnabled) ? 1 : 0);
            items.addRecord(
                Item::SqlSpecialSubclientType,
                static_cast<uint32_t>(setting<unsigned long>(settings, &ClientProperties::getSQLSpecialSubclientType)),
                "");
            sharePointRbsStore(event, items, client);
            contentIndexingWebService(items, client);
            const std::string xml = settingsDocument(*this, client, settings);
            event.DebugLvl(kTag, 7, "sending xml Client Property [%s]", xml.c_str());
            items.addBig(Item::XmlText, xml);
            objectServerMember(event, items, client);
            if (row.r_globalZoneHostId)
                items.addRecord(Item::GlobalZoneHost, static_cast<uint32_t>(row.r_globalZoneHostId),
                                shortName(row.r_globalZoneHostId));
            items.addInt(Item::ArchiverEnabled, static_cast<uint32_t>(row.r_ArchiverEnabled));
            items.addText(Item::Owners, ownersOf(client, 2047));
            items.addInt(Item::ClientArchived, setting<bool>(settings, &ClientProperties::isClientArchived) ? 1 : 0);
        }
        if (rc == 100) {
            if (rows == 0) event.DebugLvl(kTag, 7, "no row found for client [%lu]", client);
            return 0;
        }
        event.DebugLvl(kTag, 7, "Error fetching client props for client [%lu]. Error [%s]", client,
                       props.getErrorStr(rc).c_str());
        return -1;
    });
}
