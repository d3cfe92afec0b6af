// The discovery of a DAG: its member servers behind a name server (with the
// account the request gives, else a DAG pseudo client's stored one, else
// the name server's directory provider's), the member servers of a DAG
// pseudo client and its Exchange databases. The discovery itself is the
// Exchange discovery library's; no transaction is held while it runs.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/ExchangeDiscovery.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/DagPseudoClients.h"
#include "topology/TopologyHandlers.h"

#include <string>
#include <vector>

namespace {

namespace Entity = KzEntities::ClientEntityFields;
namespace Account = Common::UserPasswordFields;
namespace Discover = Jov::DAGDiscoverReqFields;
namespace Update = Jov::UpdateDAGMemberServersReqFields;

constexpr const char* kDiscoverTag = "discoverDAGMemberServers";
constexpr const char* kUpdateTag = "::updateDAGMemberServers";
constexpr const char* kDatabasesTag = "::discoverDAGDB";
constexpr const char* kByNameServerTag = "discoverByNameServer";
constexpr const char* kByDagNameTag = "discoverByDAGName";

constexpr unsigned long kHalvorn = 2;

// The frame of a discovery: no transaction of the request's own, as the
// discovery may take long.
constexpr XmlFrame discoveryFrame(const char* tag, const char* initializeLine, const char* decodeLine) {
    return XmlFrame::console(tag)
        .sets(Jov::RegisterSubsystem)
        .lines({initializeLine, decodeLine, "ErrorCode [%d] returned from errorResponse serialize"});
}

constexpr XmlFrame kDiscover = discoveryFrame(kDiscoverTag, "ErrorCode [%d] returned from deObj.initialize()",
                                              "ErrorCode [%d] returned from unserialize.");
constexpr XmlFrame kUpdate = discoveryFrame(kUpdateTag, "ErrorCode [%d] returned from XMLDecoder::Initialize",
                                            "ErrorCode [%d] returned from unserialize");
constexpr XmlFrame kDatabases = discoveryFrame(kDatabasesTag, "ErrorCode [%d] returned from XMLDecoder::Initialize",
                                               "ErrorCode [%d] returned from unserialize");

unsigned long idOf(const KzEntities::ClientEntity* entity) {
    return static_cast<unsigned long>(entity ? entity->getint64(Entity::clientId) : 0);
}

// The proxy client's name when the request asks for a proxy.
std::string proxyNameOf(FkMessageBase& request, const FkField& useProxy, const FkField& proxyClient) {
    if (!request.isSet(useProxy) || request.getint64(useProxy) == 0) return std::string();
    const auto* proxy = request.getObjectAccessor<KzEntities::ClientEntity>(false, proxyClient);
    return proxy ? proxy->getstring(Entity::clientName) : std::string();
}

// The account of a discovery request. A DAG pseudo client's stored account
// completes the given one for a caller who may manage it; without a given
// account the name server's directory provider's is taken, for a caller
// who may install clients. 0, or the failure's answer.
long accountOf(TopologyHandlers& manager, XmlCall& call, Jov::DAGDiscoverReq& request, std::string& userName,
               std::string& password) {
    auto* account = request.getObjectAccessor<Common::UserPassword>(false, Discover::credentials);
    if (!account) {
        if (!dag::mayInstallClients(call, kDiscoverTag)) return call.fail(Msg::InstallClientNotAllowed);
        std::string stored;
        if (long rc = manager.getNameServerParameters(request.getstring(Discover::nameServer), userName, stored)) {
            EvDebug::Error(kDiscoverTag, "ErrorCode [%d] returned from unserialize.", static_cast<int>(rc));
            return call.fail(static_cast<unsigned long>(rc));
        }
        if (!openPassword(stored, password)) {
            EvDebug::Error(kDiscoverTag, "The password of the directory provider of [%s] does not decrypt",
                           request.getstring(Discover::nameServer).c_str());
            return call.fail(Msg::NameServerProviderNotFound);
        }
        return 0;
    }
    userName = account->getstring(Account::userName);
    // A password that does not decrypt is not the empty one a stored
    // password completes: the discovery fails unasked.
    if (!dag::plainPassword(account->getpstringobjectByRef(Account::password), password)) {
        EvDebug::Error(kDiscoverTag, "The name-server password of the request for [%s] does not decrypt",
                       request.getstring(Discover::nameServer).c_str());
        return call.fail(Msg::DAGDiscoveryFailed);
    }
    const unsigned long dagClientId =
        idOf(request.getObjectAccessor<KzEntities::ClientEntity>(false, Discover::dagClient));
    if (dagClientId == 0 || (!userName.empty() && !password.empty())) return 0;
    KZClient client(dagClientId);
    if (client.lookup() != 0) {
        EvDebug::Error(kDiscoverTag, "%s", "Lookup failed.");
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    bool dagClient = false;
    if (client.isDAGClient(dagClient) != 0 || !dagClient) return 0;
    if (call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(dagClientId)) != 1)
        return call.refused();
    ClientProperties& properties = client.getClientProperties();
    if (userName.empty()) properties.getAssociatedNameServerUserName(userName);
    if (password.empty()) properties.getAssociatedNameServerPassword(password, false);
    return 0;
}

long discoverMembers(TopologyHandlers& manager, XmlCall& call, Jov::DAGDiscoverReq& request) {
    EvDebug::DebugLvl(kDiscoverTag, 3, "Received discoverDAGMemberServers Request XML blob [%s]",
                      request.logXML().c_str());
    std::string userName, password;
    if (long failed = accountOf(manager, call, request, userName, password)) return failed;
    std::string response;
    if (long rc =
            manager.discoverByNameServer(request.getstring(Discover::nameServer), userName, password,
                                         proxyNameOf(request, Discover::useProxy, Discover::proxyClient), response)) {
        EvDebug::Error(kDiscoverTag, "ErrorCode [%d] returned from unserialize.", static_cast<int>(rc));
        return call.fail(static_cast<unsigned long>(rc));
    }
    call.xml = response;
    return 0;
}

// What the update of a DAG pseudo client's member servers discovers with.
struct Connection {
    std::string nameServer, userName, password, dagName;
};

// Stores the connection settings the request gives, all or none, and reads
// back what the discovery uses; 0, or the failure's answer.
long storeAndRead(XmlCall& call, Jov::UpdateDAGMemberServersReq& request, unsigned long clientId,
                  Connection& connection) {
    if (call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(clientId)) != 1) {
        EvDebug::Error(kUpdateTag, "User [%s] does not have permissions to manage the client", call.info->userName);
        return call.fail(call.security.getResponseString());
    }
    KZClient client(clientId);
    if (client.lookup() != 0) {
        EvDebug::Error(kUpdateTag, "%s", "Lookup failed.");
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    bool dagClient = false;
    if (client.isDAGClient(dagClient) != 0 || !dagClient) {
        EvDebug::Error(kUpdateTag, "%s", "Not a dag client.");
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    dag::ConnectionChange change;
    const std::string nameServer = request.getstring(Update::nameServer);
    if (request.isSet(Update::nameServer)) change.nameServer = &nameServer;
    change.storeEqualNameServer = true;
    change.account = request.getObjectAccessor<Common::UserPassword>(false, Update::credentials);
    if (request.isSet(Update::useProxy)) change.useProxy = request.getint64(Update::useProxy) != 0;
    auto* proxy = request.getObjectAccessor<KzEntities::ClientEntity>(false, Update::proxyClient);
    if (proxy && proxy->isSet(Entity::clientId)) change.proxyClientId = idOf(proxy);

    std::string dbError;
    FrameTransaction& tran = call.transaction();
    const TransactionScope scope(tran);
    if (tran.startOwned(&dbError) != 0) {
        EvDebug::Error(kUpdateTag, "%s", dbError.c_str());
        return call.fail(dbError);
    }
    ClientProperties& properties = client.getClientProperties();
    if (unsigned long message = dag::storeConnection(kUpdateTag, clientId, properties, change))
        return call.fail(message);
    if (tran.commitOwned(&dbError) != 0) {
        EvDebug::Error(kUpdateTag, "%s", dbError.c_str());
        return call.fail(dbError);
    }
    properties.getAssociatedNameServerName(connection.nameServer);
    properties.getAssociatedNameServerUserName(connection.userName);
    properties.getAssociatedNameServerPassword(connection.password, false);
    properties.getDAGName(connection.dagName);
    return 0;
}

long updateMembers(TopologyHandlers& manager, XmlCall& call, Jov::UpdateDAGMemberServersReq& request) {
    const unsigned long clientId = idOf(request.getObjectAccessor<KzEntities::ClientEntity>(false, Update::client));
    Connection connection;
    if (clientId != 0)
        if (long failed = storeAndRead(call, request, clientId, connection)) return failed;
    EvDebug::DebugLvl(kUpdateTag, 7, "Received ClientId :[%lu] Name Server:[%s] User Name:[%s] DagName[%s]", clientId,
                      connection.nameServer.c_str(), connection.userName.c_str(), connection.dagName.c_str());
    std::string response;
    if (long rc = manager.discoverByDAGName(static_cast<int>(clientId), connection.nameServer, connection.userName,
                                            connection.password, connection.dagName,
                                            proxyNameOf(request, Update::useProxy, Update::proxyClient), response)) {
        EvDebug::Error(kUpdateTag, "ErrorCode [%d] returned from unserialize.", static_cast<int>(rc));
        return call.fail(static_cast<unsigned long>(rc));
    }
    call.xml = response;
    return 0;
}

long discoverDatabases(XmlCall& call, Jov::DAGDBResp& request) {
    const auto clientId = static_cast<unsigned int>(
        idOf(request.getObjectAccessor<KzEntities::ClientEntity>(false, Jov::DAGDBRespFields::client)));
    // The discovery reaches the DAG with the client's stored account.
    if (clientId != 0 && call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(clientId)) != 1)
        return call.refused();
    const bool unassociatedOnly = request.isSet(Jov::DAGDBRespFields::unassociatedOnly) &&
                                  request.getint64(Jov::DAGDBRespFields::unassociatedOnly) != 0;
    Jov::DAGDBResp response;
    const bool discovered = unassociatedOnly ? DiscoverUnassociatedExDatabase(kHalvorn, clientId, response)
                                             : DiscoverExDatabase(kHalvorn, clientId, 0, response, 0);
    if (!discovered) {
        EvDebug::Error(kDatabasesTag, "%s", "DiscoverExDatabase() call failed.");
        return call.fail(Msg::DAGDiscoveryFailed);
    }
    return call.respond(response);
}

}  // namespace

long TopologyHandlers::discoverByNameServer(std::string nameServer, std::string userName, std::string password,
                                            std::string proxyClientName, std::string& response) {
    EvDebug::DebugLvl(kByNameServerTag, 7, "Received Name Server:[%s] User Name:[%s]", nameServer.c_str(),
                      userName.c_str());
    Jov::DAGDiscoverResp discovered;
    if (!DiscoverDagWithProxy(nameServer.c_str(), userName.c_str(), password.c_str(), proxyClientName.c_str(),
                              discovered)) {
        EvDebug::Error(kByNameServerTag, "%s", "DiscoverDagWithProxy fails");
        return Msg::DAGDiscoveryFailed;
    }
    if (int rc = discovered.serialize(response, false)) {
        EvDebug::Error(kByNameServerTag, "ErrorCode [%d] returned from errorResponse serialize", rc);
        return Msg::GUIMSG_XML_SERIAL_FAILED_ERR;
    }
    return 0;
}

long TopologyHandlers::discoverByDAGName(int dagClientId, std::string nameServer, std::string userName,
                                         std::string password, std::string dagName, std::string proxyClientName,
                                         std::string& response) {
    EvDebug::DebugLvl(kByDagNameTag, 7, "Received Name Server:[%s] User Name:[%s]DagName[%s]", nameServer.c_str(),
                      userName.c_str(), dagName.c_str());
    Jov::DAGMemberServersResp discovered;
    if (!DiscoverDagWithProxy(nameServer.c_str(), userName.c_str(), password.c_str(), dagName.c_str(),
                              proxyClientName.c_str(), discovered)) {
        EvDebug::Error(kByDagNameTag, "%s", "DiscoverDagWithProxy fails");
        return Msg::DAGDiscoveryFailed;
    }
    // Without a DAG pseudo client no member server is stored.
    ClientProperties properties(static_cast<unsigned long>(dagClientId));
    std::vector<DAGMemberServerProperty> stored;
    if (dagClientId != 0 && dag::readMemberServers(properties, stored) != 0) {
        EvDebug::Error(kByDagNameTag, "%s", "Client Properties lookup failed.");
        return Msg::GUIMSG_CLIENTLOOKUP_FAILED;
    }
    namespace Resp = Jov::DAGMemberServersRespFields;
    auto* members = discovered.getlistobject<Jov::DAGMemberServer>(Resp::memberServers, true);
    for (Jov::DAGMemberServer& member : dag::listedMembers(stored)) members->push_back(std::move(member));
    if (int rc = discovered.serialize(response, false)) {
        EvDebug::Error(kByDagNameTag, "ErrorCode [%d] returned from errorResponse serialize", rc);
        return Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;
    }
    return 0;
}

int TopologyHandlers::discoverDAGMemberServers(MessageInfo* info, std::string& xml) {
    Jov::DAGDiscoverReq request;
    const long result = runXmlFrame(kDiscover, info, xml, &request,
                                    [&](XmlCall& call) { return discoverMembers(*this, call, request); });
    // Not even the failure could be answered.
    return result != 0 && xml.empty() ? -1 : 0;
}

long TopologyHandlers::updateDAGMemberServers(MessageInfo* info, std::string& xml) {
    Jov::UpdateDAGMemberServersReq request;
    runXmlFrame(kUpdate, info, xml, &request, [&](XmlCall& call) { return updateMembers(*this, call, request); });
    return 0;
}

long TopologyHandlers::discoverDAGDB(MessageInfo* info, std::string& xml) {
    Jov::DAGDBResp request;
    runXmlFrame(kDatabases, info, xml, &request, [&](XmlCall& call) { return discoverDatabases(call, request); });
    return 0;
}
