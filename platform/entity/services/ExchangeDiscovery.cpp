#include "platform/entity/services/ExchangeDiscovery.h"

#include "msg/Jov.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/password/KZPassword.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kTag = "ExchangeDiscovery";

// What a discovery asks of the peer.
struct Discovery {
    ExchangeDiscovery::Operation operation = ExchangeDiscovery::kDagOfNameServer;
    unsigned long halvornId = 0, dagClientId = 0;
    std::string nameServer, userName, storedPassword, dagName;
    // The host that answers: the proxy's, else the name server.
    std::string peer;
};

// The network host name of a client; empty (logged) when it has none.
std::string hostOf(KZClient& client, const std::string& shown) {
    std::string host;
    if (client.lookup() != 0 || client.getNetworkHostname(host) != 0 || host.empty())
        EvDebug::Error(kTag, "Proxy client [%s] has no network host name", shown.c_str());
    return host;
}

// The peer's answer into `response`, a message of the class asked.
bool ask(const Discovery& discovery, FkMessageBase& response) {
    if (discovery.peer.empty()) {
        EvDebug::Error(kTag, "No discovery peer for DAG [%s] of name server [%s]", discovery.dagName.c_str(),
                       discovery.nameServer.c_str());
        return false;
    }
    uint32_t status = 0;
    std::string answer;
    if (!ClientStatusExchange::askService(
            discovery.peer.c_str(), ExchangeDiscovery::kRequest,
            {discovery.operation, discovery.halvornId, discovery.dagClientId},
            {discovery.nameServer, discovery.userName, discovery.storedPassword, discovery.dagName},
            ExchangeDiscovery::kTimeoutSeconds, status, answer)) {
        EvDebug::Error(kTag, "%s", answer.c_str());
        return false;
    }
    if (status != 0) {
        EvDebug::Error(kTag, "Discovery [%u] through [%s] failed with [%u]: %s", discovery.operation,
                       discovery.peer.c_str(), status, answer.c_str());
        return false;
    }
    if (int rc = response.unserialize(answer)) {
        EvDebug::Error(kTag, "Error [%d] returned from unserialize of the discovery answer", rc);
        return false;
    }
    return true;
}

Discovery ofNameServer(ExchangeDiscovery::Operation operation, const char* nameServer, const char* userName,
                       const char* password, const char* dagName, const char* proxyClientName) {
    Discovery discovery;
    discovery.operation = operation;
    discovery.nameServer = nameServer ? nameServer : "";
    discovery.userName = userName ? userName : "";
    discovery.storedPassword = sealPassword(password ? password : "");
    discovery.dagName = dagName ? dagName : "";
    const std::string proxy = proxyClientName ? proxyClientName : "";
    if (proxy.empty()) {
        discovery.peer = discovery.nameServer;
    } else {
        KZClient client(proxy, false, 0);
        discovery.peer = hostOf(client, proxy);
    }
    return discovery;
}

// A discovery of the databases, with the DAG client's stored settings.
bool discoverDatabases(ExchangeDiscovery::Operation operation, unsigned int halvornId, unsigned int dagClientId,
                       Jov::DAGDBResp& response) {
    KZClient client(dagClientId);
    bool dagClient = false;
    if (client.lookup() != 0 || client.isDAGClient(dagClient) != 0 || !dagClient) {
        EvDebug::Error(kTag, "Client [%u] is not a DAG client", dagClientId);
        return false;
    }
    Discovery discovery;
    discovery.operation = operation;
    discovery.halvornId = halvornId;
    discovery.dagClientId = dagClientId;
    ClientProperties& properties = client.getClientProperties();
    bool useProxy = false;
    unsigned long proxyId = 0;
    // A setting never stored reads as its default.
    auto unread = [](int rc) { return rc != kEntityOk && rc != kEntityNotFound; };
    if (unread(properties.getAssociatedNameServerName(discovery.nameServer)) ||
        unread(properties.getAssociatedNameServerUserName(discovery.userName)) ||
        unread(properties.getAssociatedNameServerPassword(discovery.storedPassword, true)) ||
        unread(properties.getDAGName(discovery.dagName)) || unread(properties.isUseProxyForDAGSet(useProxy)) ||
        unread(properties.getDAGProxyClient(proxyId))) {
        EvDebug::Error(kTag, "The DAG settings of client [%u] could not be read", dagClientId);
        return false;
    }
    if (useProxy && proxyId != 0) {
        KZClient proxy(proxyId);
        discovery.peer = hostOf(proxy, std::to_string(proxyId));
    } else {
        discovery.peer = discovery.nameServer;
    }
    return ask(discovery, response);
}

}  // namespace

bool DiscoverDagWithProxy(const char* nameServer, const char* userName, const char* password,
                          const char* proxyClientName, Jov::DAGDiscoverResp& response) {
    return ask(ofNameServer(ExchangeDiscovery::kDagOfNameServer, nameServer, userName, password, "", proxyClientName),
               response);
}

bool DiscoverDagWithProxy(const char* nameServer, const char* userName, const char* password, const char* dagName,
                          const char* proxyClientName, Jov::DAGMemberServersResp& response) {
    return ask(
        ofNameServer(ExchangeDiscovery::kMemberServers, nameServer, userName, password, dagName, proxyClientName),
        response);
}

bool DiscoverExDatabase(unsigned int halvornId, unsigned int dagClientId, unsigned int, Jov::DAGDBResp& response,
                        long long) {
    return discoverDatabases(ExchangeDiscovery::kDatabases, halvornId, dagClientId, response);
}

bool DiscoverUnassociatedExDatabase(unsigned int halvornId, unsigned int dagClientId, Jov::DAGDBResp& response) {
    return discoverDatabases(ExchangeDiscovery::kUnassociatedDatabases, halvornId, dagClientId, response);
}
