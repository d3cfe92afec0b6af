// The properties of one search-engine server: its search settings, operating
// system, query URL, index space and counts, version and update status.

#include "Db/Proc/RptGetUpdateBaseline.h"
#include "Db/Tbl/Qr8SearchServerCoreInfo.h"
#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlCall.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"

#include <cstdio>
#include <string>

namespace {

namespace Req = EVGui::FASTCloudServerPropsReqFields;
namespace Server = EVGui::Record61Fields;
namespace Update = EVGui::ClientUpdateInfoFields;
namespace AgentUpdate = EVGui::AppTypeUpdateInfoFields;
namespace Status = EVGui::Record184Fields;

constexpr auto kServerProperties = searchEngineReading("getFASTCloudServerProperties");

constexpr int kNoRow = 100, kManyRows = 1004;
constexpr int kSearchPackage = 1064, kAnyPackageType = -1;
constexpr int kIndexingRole = 8, kSearchRole = 16;
constexpr size_t kQueryUrlCapacity = 200;

// A search setting kept as a client property, and the line that logs a failed read.
struct SearchSetting {
    const char* property;
    const FkField& field;
    const char* failureLine;
};

const SearchSetting kHostName{"FAST_hostname", Server::hostName,
                              "ErrorCode [%d] returned from getStrProperty for FAST_hostname."};
// Read after the operating system, in this order.
const SearchSetting kSettings[] = {
    {"FAST_username", Server::userName, "ErrorCode [%d] returned from getStrProperty for FAST_username."},
    {"FAST_install-dir", Server::installDir, "ErrorCode [%d] returned from getStrProperty for FAST_installDir."},
    {"FAST_index-dir", Server::indexDir, "ErrorCode [%d] returned from getStrProperty for FAST_indexDir."},
    {"FAST_temp-dir", Server::tempDir, "ErrorCode [%d] returned from getStrProperty for FAST_tempDir."},
    {"FAST_remote-cmd", Server::remoteCmd, "ErrorCode [%d] returned from getStrProperty for FAST_remoteCmd."},
    {"FAST_baseport", Server::basePort, "Error [%d] returned from getStrProperty for FAST_basePort."},
};

bool readSetting(XmlCall& call, ClientProperties& client, const SearchSetting& setting, EVGui::Record61& server) {
    std::string value;
    if (int rc = client.getStrProperty(setting.property, value, nullptr)) {
        EvDebug::Error(call.frame.tag, setting.failureLine, rc);
        return false;
    }
    server.setstring(setting.field, value);
    return true;
}

// "system:-architecture": the system before the first ":-", the platform
// after the last ':' or '-'.
void setOperatingSystem(const std::string& text, EVGui::Record61& server) {
    if (const size_t end = text.find(":-"); end != std::string::npos)
        server.setstring(Server::operatingSystem, text.substr(0, end));
    if (const size_t last = text.find_last_of(":-"); last != std::string::npos)
        server.setstring(Server::platform, text.substr(last + 1));
}

bool usesHttps() {
    int useHttps = 0;
    return KZPlatformInfo().getNumber("Base", "nUseHttps", &useHttps) && useHttps > 0;
}

// The space and counts of the server's first indexing or search core of a
// cloud that is not a content-analysis cloud; without one, the client's own
// counters.
bool readIndexSpace(XmlCall& call, unsigned long clientId, EVGui::Record61& server) {
    Qr8SearchServerCoreInfo cores(nullptr);
    cores.setWhere(
        "clientid = %ld and ((CoreRoles & %d != 0) OR (CoreRoles & %d != 0)) AND CloudId NOT IN (SELECT CloudId "
        "FROM Qr8cloud (NOLOCK))",
        static_cast<long>(clientId), kIndexingRole, kSearchRole);
    const int rc = getOneRow(&cores, false, -1, 0);
    if (rc == 0 || rc == kManyRows) {
        const Qr8SearchServerCoreInfo_t& core = *cores.getDataPtr();
        server.setint64(Server::freeSpace, core.FreeSpace);
        server.setint64(Server::indexSize, core.OccupiedSpace);
        server.setint64(Server::collectionSize, core.CollectionSize);
        server.setint64(Server::failedItems, core.failedItems);
        server.setint64(Server::skippedItems, core.skippedItems);
        server.setint64(Server::totalItems, core.CollectionSize + core.skippedItems + core.failedItems);
        return true;
    }
    if (rc != kNoRow) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from reading Qr8SearchServerCoreInfo.", rc);
        return false;
    }
    ClientProperties client(clientId);
    long long freeSpace = 0, indexSize = 0;
    if (int status = client.getFastFreeSpace(freeSpace, nullptr)) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from getFastFreeSpace.", status);
        return false;
    }
    server.setint64(Server::freeSpace, freeSpace);
    if (int status = client.getFastIndexSize(indexSize, nullptr)) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from getFastIndexSize.", status);
        return false;
    }
    server.setint64(Server::indexSize, indexSize);
    return true;
}

EVGui::Record184 updateStatus(long long status) {
    EVGui::Record184 record;
    record.setint64(Status::status, status);
    return record;
}

// An agent's status with its baseline difference: "SP" and the service-pack
// difference, else the update difference, else the empty text.
EVGui::Record184 agentUpdateStatus(const RptGetUpdateBaseline_t& row) {
    EVGui::Record184 record = updateStatus(row.o_status);
    const std::string servicePack = row.o_baselineDeltaSP ? row.o_baselineDeltaSP : "";
    const std::string updateDelta = row.o_baselineDeltaUpdate ? row.o_baselineDeltaUpdate : "";
    record.setstring(Status::text, !servicePack.empty() ? "SP" + servicePack : updateDelta);
    return record;
}

// The client's update information and baseline status, and each agent's
// baseline difference; what cannot be read stays empty.
void GetUpdateStatusForClient(int clientId, EVGui::ClientUpdateInfo& update) {
    update.setint64(Update::clientId, clientId);
    CKZPatchesUpdateDBServer updates;
    std::string information;
    updates.GetUpdateInfo(clientId, information, 0, false);
    update.setstring(Update::updateInfo, information);
    _BaselineStatus baseline;
    updates.GetUpdateStatus(static_cast<unsigned long>(clientId), baseline, false);
    update.setObjectAccessor(Update::status, updateStatus(baseline.status));

    auto* agents = update.getlistobject<EVGui::AppTypeUpdateInfo>(Update::agentTypes, true);
    RptGetUpdateBaseline rows(nullptr);
    rows.setValues(clientId);
    EVGui::AppTypeUpdateInfo agent;
    while (getNextRow(&rows, nullptr, -1, 0) == 0) {
        const RptGetUpdateBaseline_t& row = *rows.getDataPtr();
        agent.setint64(AgentUpdate::appTypeId, row.o_appTypeId);
        agent.setstring(AgentUpdate::appTypeName, row.o_appTypeName);
        agent.setObjectAccessor(AgentUpdate::status, agentUpdateStatus(row));
        agents->push_back(agent);
    }
}

EVGui::ClientUpdateInfo versionAndUpdates(unsigned long clientId) {
    EVGui::ClientUpdateInfo update;
    std::string release, build, version, patches;
    long servicePack = 0, releaseId = 0;
    if (KZSimDb::GetVersionInfo(release, build, version, servicePack, releaseId, patches, static_cast<int>(clientId),
                                kSearchPackage, kAnyPackageType, nullptr) == 0)
        update.setstring(Update::version, version);
    GetUpdateStatusForClient(static_cast<int>(clientId), update);
    return update;
}

}  // namespace

std::string ReportsSearchHandlers::getQueryUrl(const char* host, const char* port, const char* path, bool useHttps) {
    char url[kQueryUrlCapacity];
    const int length =
        std::snprintf(url, sizeof url, useHttps ? "https://%s:%s/%s" : "http://%s:%s/%s", host, port, path);
    if (length < 0 || static_cast<size_t>(length) >= sizeof url) return {};
    return url;
}

long ReportsSearchHandlers::getFASTCloudServerProperties(MessageInfo* info, std::string& xml) {
    EVGui::FASTCloudServerPropsReq request;
    return runXmlFrame(kServerProperties, info, xml, &request, [&](XmlCall& call) -> long {
        const auto clientId = static_cast<unsigned long>(request.getint64(Req::clientId));
        ClientProperties client(clientId);
        EVGui::Record61 server;
        if (!readSetting(call, client, kHostName, server))
            return call.fail(Msg::ContentIndexingClientPropertiesNotRead);
        std::string system;
        if (int rc = client.getSimOSInfo(system, nullptr)) {
            EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from getSimOSInfo.", rc);
            return call.fail(Msg::ContentIndexingClientPropertiesNotRead);
        }
        setOperatingSystem(system, server);
        for (const SearchSetting& setting : kSettings)
            if (!readSetting(call, client, setting, server))
                return call.fail(Msg::ContentIndexingClientPropertiesNotRead);

        const std::string host = server.getstring(Server::hostName), port = server.getstring(Server::basePort);
        const std::string queryUrl = getQueryUrl(host.c_str(), port.c_str(), "solr/admin/ping", usesHttps());
        if (queryUrl.empty()) {
            EvDebug::Error(call.frame.tag, "The query URL of [%s:%s] does not fit in %zu bytes.", host.c_str(),
                           port.c_str(), kQueryUrlCapacity);
            return call.fail(Msg::ContentIndexingClientPropertiesNotRead);
        }
        server.setstring(Server::queryUrl, queryUrl);
        if (!readIndexSpace(call, clientId, server)) return call.fail(Msg::ContentIndexingClientPropertiesNotRead);
        server.setObjectAccessor(Server::update, versionAndUpdates(clientId));

        EVGui::FASTCloudServerPropsResp response;
        response.setObjectAccessor(EVGui::FASTCloudServerPropsRespFields::server, server);
        return call.respond(response);
    });
}
