// The database software of proxy clients: for each proxy the request names,
// the home or binary directory and the version of every instance of its
// database agent, one entry per directory; and the cloud-database proxy list,
// which the proxy-list service answers whole.

#include "agents/DatabaseSoftware.h"

#include "agents/AgentsHandlers.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/CloudDbProxyList.h"

#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "onMsgFetchDBSoftwareConfigReq";
constexpr unsigned long kHalvorn = 2;
constexpr long kFailed = 1;

void trimTrailing(std::string& path) {
    const size_t kept = path.find_last_not_of(" /\\");
    path.erase(kept == std::string::npos ? 0 : kept + 1);
}

// One agent's instance class, its getters and how its directory is read.
template <class Instance>
struct SoftwareSource {
    const char* tag;
    int (Instance::*version)(std::string&, void*);
    int (Instance::*directory)(std::string&, void*);
    void (*directoryRule)(std::string&);
    const char* versionFailure;
    const char* directoryFailure;
};

template <class Instance>
int fetchSoftware(const SoftwareSource<Instance>& source, unsigned long instanceId, std::string& directory,
                  std::string& version) {
    Instance instance(instanceId);
    if (int rc = (instance.*source.version)(version, nullptr)) {
        EvDebug::DebugLvl(source.tag, 3, source.versionFailure, instanceId, rc);
        return rc;
    }
    if (int rc = (instance.*source.directory)(directory, nullptr)) {
        EvDebug::DebugLvl(source.tag, 3, source.directoryFailure, instanceId, rc);
        return rc;
    }
    if (source.directoryRule) source.directoryRule(directory);
    return 0;
}

constexpr SoftwareSource<OracleInstance> kOracle{"::FetchDBSoftConfigForOracle",
                                                 &OracleInstance::getOracleVersion,
                                                 &OracleInstance::getOracleHome,
                                                 nullptr,
                                                 "Failed to fetch Oracle version for instance [%lu], Error code [%d]",
                                                 "Failed to fetch Oracle Home for instance [%lu], Error code [%d]"};
constexpr SoftwareSource<PostgreSQLInstance> kPostgres{
    "::FetchDBSoftConfigForPostgres",
    &PostgreSQLInstance::getPostgreSQLVersion,
    &PostgreSQLInstance::getBinaryDirectory,
    getParentDir,
    "Failed to fetch PostgreSQL version for instance [%lu], Error code [%d]",
    "Failed to fetch PostgreSQL binary directory for instance [%lu], Error code [%d]"};
constexpr SoftwareSource<MySqlInstance> kMySql{
    "::FetchDBSoftConfigForMySQL",
    &MySqlInstance::getMySqlVersion,
    &MySqlInstance::getMySqlBinaryFilePath,
    trimTrailing,
    "Failed to fetch MySQL version for instance [%lu], Error code [%d]",
    "Failed to fetch MySQL binary directory for instance [%lu], Error code [%d]"};

// The agents served, by application type.
struct SoftwareAgent {
    unsigned long appType;
    int (*fetch)(unsigned long instanceId, std::string& directory, std::string& version);
};
constexpr SoftwareAgent kAgents[] = {{AppType::Oracle, FetchDBSoftConfigForOracle},
                                     {AppType::PostgreSql, FetchDBSoftConfigForPostgres},
                                     {AppType::MySql, FetchDBSoftConfigForMySQL}};

const SoftwareAgent* agentOf(unsigned long appType) {
    for (const SoftwareAgent& agent : kAgents)
        if (agent.appType == appType) return &agent;
    return nullptr;
}

// Every answer, a failure's too, is the response; the handler returns what
// its encoding returned.
constexpr auto kFetchDbSoftware =
    XmlFrame::ownResponse(
        kTag, encodeNestedGenericAnswer<App::FetchDbSoftwareConfigResp, App::FetchDbSoftwareConfigRespFields::response>)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kErrorLines.withEncode("Error [%d] returned from serialize response."))
        .zeroWhenAnswered();

// The cloud-database proxy list with its generic response.
App::CloudDBProxyListResp proxyList(const std::vector<KzEntities::ClientEntity>& proxies, long code,
                                    const std::string& text) {
    App::CloudDBProxyListResp response;
    response.setlistobject(App::CloudDBProxyListRespFields::proxies, proxies);
    setNestedAppGenericResponse(response, App::CloudDBProxyListRespFields::response, code, text);
    return response;
}

int encodeNoProxies(long code, const std::string& text, std::string& xml) {
    return proxyList({}, code, text).serialize(xml, false);
}

constexpr const char* kNotDecodedText = "The cloud database proxy request could not be decoded.";
constexpr auto kCloudDbProxies =
    XmlFrame::ownCode("EvAppMgr::onMsgFetchCloudDBProxyList", encodeNoProxies)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .onLayerFailure({static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), kNotDecodedText});

std::string numbersText(const char* format, uint32_t clientId, uint32_t appType) {
    char text[256];
    std::snprintf(text, sizeof text, format, static_cast<int>(clientId), static_cast<int>(kHalvorn),
                  static_cast<int>(appType));
    return text;
}

// Fills each proxy's configurations in order; stops at the first failure,
// which goes into {code, text}. False when the walk stopped.
bool fillProxies(std::vector<App::DBProxyClient>& proxies, long& code, std::string& text) {
    for (App::DBProxyClient& proxy : proxies) {
        auto* entity = proxy.getObjectAccessor<KzEntities::GenericEntity>(false, App::DBProxyClientFields::entity);
        const uint32_t clientId =
            entity ? static_cast<uint32_t>(entity->getint64(KzEntities::GenericEntityFields::clientId)) : 0;
        const uint32_t appType =
            entity ? static_cast<uint32_t>(entity->getint64(KzEntities::GenericEntityFields::appTypeId)) : 0;
        if (clientId < 1 || appType < 1) {
            text =
                numbersText("Invalid XML input - Client Id [%d] , Halvorn ID [%d] , App Type [%d]", clientId, appType);
            EvDebug::Error(kTag, "%s", text.c_str());
            code = kFailed;
            return false;
        }
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (ClientApplicationList::getInstanceList(ids, names, kHalvorn, clientId, appType, nullptr, 1) != 0) {
            text = numbersText(
                "ClientApplicationList::getInstanceList modules failed for Client Id [%d] , Halvorn ID [%d] , App "
                "Type [%d]",
                clientId, appType);
            EvDebug::Error(kTag, "%s", text.c_str());
            code = kFailed;
            return false;
        }
        const SoftwareAgent* agent = agentOf(appType);
        if (!agent && !ids.empty()) {
            text = "App Type [" + std::to_string(appType) + "] is not supported";
            EvDebug::Error(kTag, "%s", text.c_str());
            code = kFailed;
            return false;
        }
        std::map<std::string, std::string> versionByDirectory;
        for (unsigned long instanceId : ids) {
            std::string directory, version;
            if (agent->fetch(instanceId, directory, version) == 0) versionByDirectory[directory] = version;
        }
        std::vector<App::DBSoftwareConfig> configs;
        for (const auto& [directory, version] : versionByDirectory) {
            App::DBSoftwareConfig config;
            config.setstring(App::DBSoftwareConfigFields::directory, directory);
            config.setstring(App::DBSoftwareConfigFields::version, version);
            configs.push_back(config);
        }
        proxy.setlistobject(App::DBProxyClientFields::softwareConfigs, configs);
    }
    return true;
}

}  // namespace

int FetchDBSoftConfigForOracle(unsigned long instanceId, std::string& directory, std::string& version) {
    return fetchSoftware(kOracle, instanceId, directory, version);
}

int FetchDBSoftConfigForPostgres(unsigned long instanceId, std::string& directory, std::string& version) {
    return fetchSoftware(kPostgres, instanceId, directory, version);
}

int FetchDBSoftConfigForMySQL(unsigned long instanceId, std::string& directory, std::string& version) {
    return fetchSoftware(kMySql, instanceId, directory, version);
}

void getParentDir(std::string& path) {
    trimTrailing(path);
    const size_t separator = path.find_last_of("/\\");
    if (separator != std::string::npos) path.erase(separator);
}

long AgentsHandlers::onMsgFetchDBSoftwareConfigReq(MessageInfo* info, std::string& xml) {
    App::FetchDbSoftwareConfigReq request;
    return runXmlFrame(kFetchDbSoftware, info, xml, &request, [&](XmlCall& call) {
        long code = 0;
        std::string text;
        std::vector<App::DBProxyClient> proxies;
        if (auto* list =
                request.getlistobject<App::DBProxyClient>(App::FetchDbSoftwareConfigReqFields::proxyClients, false)) {
            proxies = *list;
            fillProxies(proxies, code, text);
        } else {
            EvDebug::Error(kTag, "Invalid XML request, proxy client list is missing in the XML [%s]", call.xml.c_str());
            code = kFailed;
            text = call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        App::FetchDbSoftwareConfigResp response;
        response.setlistobject(App::FetchDbSoftwareConfigRespFields::proxyClients, proxies);
        setNestedAppGenericResponse(response, App::FetchDbSoftwareConfigRespFields::response, code, text);
        return call.respond(response);
    });
}

long AgentsHandlers::onMsgFetchCloudDBProxyList(MessageInfo* info, std::string& xml) {
    App::CloudDBProxyListReq request;
    return runXmlFrame(kCloudDbProxies, info, xml, &request, [&](XmlCall& call) -> long {
        std::vector<KzEntities::ClientEntity> proxies;
        if (readCloudDbProxies(proxies, call.text) != 0) return Msg::GUIMSG_GENERIC_FAILURE;
        return call.respond(proxyList(proxies, 0, std::string()));
    });
}
