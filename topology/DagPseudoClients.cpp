// DAG pseudo clients: the lookup of one with its member servers, and its
// creation with the name server's account (from the request, else from the
// name server's directory provider) and its selected member servers.

#include "topology/DagPseudoClients.h"

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "Db/Tbl/UMDSProviders.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/PseudoClientRights.h"
#include "platform/settings/JMActivityCtrl.h"
#include "topology/PseudoClientRecords.h"
#include "topology/TopologyHandlers.h"

#include <list>
#include <string>
#include <vector>

namespace {

namespace Entity = KzEntities::ClientEntityFields;
namespace Setup = Jov::DAGSetupFields;
namespace Member = Jov::DAGMemberServerFields;
namespace Proxy = Jov::ProxyDetailFields;
namespace Account = Common::UserPasswordFields;

constexpr const char* kLookupTag = "::lookupDAGClientProps";
constexpr const char* kCreateTag = "::createDAGPseudoClientRequest";
constexpr const char* kProvidersTag = "getNameServerParameters";

constexpr XmlFrame kLookup = dag::frame(kLookupTag, "ErrorCode [%d] returned from errorResponse serialize");
constexpr XmlFrame kCreate = dag::frame(kCreateTag, "ErrorCode [%d] returned from response serialize");

constexpr unsigned long kHalvorn = 2;
constexpr int kBackupActivity = 1;
constexpr int kClientEntityType = 3;
const char* const kInstanceName = "defaultInstance";

// The properties of a DAG pseudo client in its reply.
long answerProperties(XmlCall& call, unsigned long clientId) {
    KZClient client(clientId);
    bool dagClient = false;
    if (client.lookup() != 0 || client.isDAGClient(dagClient) != 0 || !dagClient) {
        EvDebug::Error(kLookupTag, "Client Id [%d] is not a DAG Client ", static_cast<int>(clientId));
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    ClientProperties& properties = client.getClientProperties();
    std::vector<DAGMemberServerProperty> stored;
    if (dag::readMemberServers(properties, stored) != 0) {
        EvDebug::Error(kLookupTag, "%s", "Client Properties lookup failed.");
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    std::string nameServer, dagName, userName;
    bool useProxy = false;
    unsigned long proxyClientId = 0;
    properties.getAssociatedNameServerName(nameServer);
    properties.getDAGName(dagName);
    properties.getAssociatedNameServerUserName(userName);
    properties.isUseProxyForDAGSet(useProxy);
    properties.getDAGProxyClient(proxyClientId);

    Jov::ProxyDetail proxy;
    if (proxyClientId != 0) {
        std::string proxyName;
        KZClient(proxyClientId).getName(proxyName);
        KzEntities::ClientEntity proxyClient;
        proxyClient.setint64(Entity::clientId, proxyClientId);
        proxyClient.setstring(Entity::clientName, proxyName);
        proxyClient.setint64(Entity::entityType, kClientEntityType);
        proxy.setint64(Proxy::useProxy, useProxy ? 1 : 0);
        proxy.setObjectAccessor(Proxy::proxyClient, proxyClient);
    }
    Jov::DAGSetup setup;
    setup.setstring(Setup::dagName, dagName);
    setup.setlistobject(Setup::memberServers, dag::listedMembers(stored));
    ApplicationTypeDunvaryDB agent(clientId, dag::kExchangeDatabaseAgent);
    unsigned long version = 0;
    if (agent.lookup() != 0 || agent.getDAGExchVersion(version) != 0)
        EvDebug::Error(kLookupTag, "Lookup AppType [%lu] failed for clientId [%lu]", dag::kExchangeDatabaseAgent,
                       clientId);
    else
        setup.setint64(Setup::exchangeVersion, static_cast<long long>(version));

    namespace Resp = Jov::DAGPseudoClientPropsRespFields;
    Jov::DAGPseudoClientPropsResp response;
    response.setstring(Resp::nameServer, nameServer);
    response.setObjectAccessor(Resp::dagSetup, setup);
    response.setstring(Resp::userName, userName);
    response.setObjectAccessor(Resp::proxy, proxy);
    return call.respond(response);
}

// The settings of the new pseudo client: its account, name server, DAG
// name, member servers and agent; false when one cannot be stored.
bool storeSettings(unsigned long clientId, Jov::DAGCreateClientReq& request, const std::string& userName,
                   const std::string& password, const std::vector<dag::MemberServerEntry>& members) {
    namespace Req = Jov::DAGCreateClientReqFields;
    auto* setup = request.getObjectAccessor<Jov::DAGSetup>(false, Req::dagSetup);
    const std::string dagName = setup ? setup->getstring(Setup::dagName) : std::string();
    const auto version = static_cast<unsigned long>(setup ? setup->getint64(Setup::exchangeVersion) : 0);
    PropertiesList list;
    for (const dag::MemberServerEntry& member : members)
        list.add(DAGMemberServerProperty(member.hostName, member.agentInstalled, true));
    ClientProperties properties(clientId);
    if (properties.setAssociatedNameServerUserName(userName) != 0 ||
        properties.setAssociatedNameServerPassword(password) != 0 ||
        properties.setAssociatedNameServerName(request.getstring(Req::nameServer)) != 0 ||
        properties.setDAGName(dagName) != 0 || properties.setProperties(list) != 0)
        return false;
    // The agent was just created: one that cannot be read is a failure, not
    // an agent stored without its DAG settings.
    ApplicationTypeDunvaryDB agent(clientId, dag::kExchangeDatabaseAgent);
    if (agent.lookup() != 0) {
        EvDebug::Error(kCreateTag, "Lookup AppType [%lu] failed for clientId [%lu]", dag::kExchangeDatabaseAgent,
                       clientId);
        return false;
    }
    agent.setDAGName(dagName);
    agent.setJOVversion(dag::kAgentVersion);
    agent.setDAGExchVersion(version);
    return agent.update() == 0;
}

// The refusal of the first text of the new client that its row cannot hold:
// the name in the client's row, the account, name server, DAG name and
// member host names in its properties; empty when every one fits.
std::string wideClientText(Jov::DAGCreateClientReq& request, const std::string& userName,
                           const std::vector<std::string>& memberNames) {
    namespace Req = Jov::DAGCreateClientReqFields;
    auto* setup = request.getObjectAccessor<Jov::DAGSetup>(false, Req::dagSetup);
    const std::string dagName = setup ? setup->getstring(Setup::dagName) : std::string();
    const std::string refusal = widthRefusal({
        {"client name", request.getstring(Req::clientName), sizeof APP_Client_t::name},
        {"user name", userName, sizeof APP_ClientProp_t::attrVal},
        {"name server", request.getstring(Req::nameServer), sizeof APP_ClientProp_t::attrVal},
        {"DAG name", dagName, sizeof APP_ClientProp_t::attrVal},
    });
    if (!refusal.empty()) return refusal;
    for (const std::string& hostName : memberNames)
        if (std::string wide =
                widthRefusal({{"member server's host name", hostName, sizeof APP_ClientProp_t::attrName}});
            !wide.empty())
            return wide;
    return {};
}

long createDagClient(TopologyHandlers& manager, XmlCall& call, Jov::DAGCreateClientReq& request) {
    namespace Req = Jov::DAGCreateClientReqFields;
    const std::string name = request.getstring(Req::clientName);
    auto* setup = request.getObjectAccessor<Jov::DAGSetup>(false, Req::dagSetup);
    std::vector<dag::MemberServerEntry> members;
    std::vector<std::string> memberNames;
    for (dag::MemberServerEntry& member : dag::memberServersOf(setup))
        if (member.selected) {
            members.push_back(member);
            memberNames.push_back(member.hostName);
        }

    std::string accountName, password;
    if (auto* account = request.getObjectAccessor<Common::UserPassword>(false, Req::credentials)) {
        accountName = account->getstring(Account::userName);
        // A password that does not decrypt is not stored as an empty one.
        if (!dag::plainPassword(account->getpstringobjectByRef(Account::password), password)) {
            EvDebug::Error(kCreateTag, "The name-server password of DAG client '%s' does not decrypt", name.c_str());
            return call.fail(Msg::NameServerPasswordNotStored);
        }
    }
    if (accountName.empty() && password.empty()) {
        const std::string nameServer = request.getstring(Req::nameServer);
        std::string storedPassword;
        if (long rc = manager.getNameServerParameters(nameServer, accountName, storedPassword)) {
            EvDebug::Error(kCreateTag, "ErrorCode [%d] returned from unserialize.", static_cast<int>(rc));
            return call.fail(static_cast<unsigned long>(rc));
        }
        if (!openPassword(storedPassword, password)) {
            EvDebug::Error(kCreateTag, "The password of the directory provider of [%s] does not decrypt",
                           nameServer.c_str());
            return call.fail(Msg::NameServerProviderNotFound);
        }
    }
    if (!dag::mayInstallClients(call, kCreateTag)) return call.fail(Msg::InstallClientNotAllowed);
    if (!dag::mayManageMembers(call, kCreateTag, memberNames)) return call.refused();
    if (const std::string refusal = wideClientText(request, accountName, memberNames); !refusal.empty()) {
        EvDebug::Error(kCreateTag, "%s", refusal.c_str());
        return call.fail(refusal);
    }
    if (KZClient(name, false, 0).lookup() == 0) {
        EvDebug::Error(kCreateTag, "Duplicate Client Name: ['%s']", name.c_str());
        return call.fail(Msg::ClientNameExists);
    }
    unsigned long long clientId = 0, backupSetId = 0, subclientId = 0;
    if (!EntityCommitHandlers::of(manager.app())
             .createPseudoClient(kHalvorn, name.c_str(), kInstanceName, clientId, backupSetId, subclientId,
                                 dag::kExchangeDatabaseAgent, nullptr, false, call.tran)) {
        EvDebug::Error(kCreateTag, "createPseudoClient failed for client '%s'", name.c_str());
        return call.fail(Msg::DAGPseudoClientNotCreated);
    }
    if (!storeSettings(static_cast<unsigned long>(clientId), request, accountName, password, members)) {
        EvDebug::Error(kCreateTag, "The settings of DAG client '%s' could not be stored", name.c_str());
        return call.fail(Msg::DAGPseudoClientNotCreated);
    }
    for (const std::string& hostName : memberNames)
        if (!dag::moveMemberServer(kCreateTag, hostName, true)) return call.fail(Msg::DAGPseudoClientNotCreated);
    auditPseudoClient(call, name);
    Jov::DAGCreateClientResp response;
    response.setObjectAccessor(Jov::DAGCreateClientRespFields::client, createdClientEntity(clientId, name));
    return call.respond(response);
}

}  // namespace

namespace dag {

int readMemberServers(ClientProperties& properties, std::vector<DAGMemberServerProperty>& members) {
    PropertiesList list;
    if (int status = properties.initProperties()) return status;
    if (int status = properties.getProperties(list)) return status;
    for (const ApplProperty* property : list)
        if (property->getType() == DAGMemberServerProperty::kTypeCode) members.emplace_back(*property);
    return 0;
}

std::vector<MemberServerEntry> memberServersOf(Jov::DAGSetup* setup) {
    std::vector<MemberServerEntry> entries;
    if (!setup) return entries;
    if (const auto* members = setup->getlistobject<Jov::DAGMemberServer>(Setup::memberServers, false))
        for (const Jov::DAGMemberServer& member : *members) {
            const std::string hostName = member.getstring(Member::hostName);
            if (hostName.empty()) continue;
            entries.push_back(
                {hostName, member.getint64(Member::selected) != 0, member.getint64(Member::agentInstalled) != 0});
        }
    return entries;
}

int memberServerId(const char* tag, const std::string& hostName, unsigned long& id) {
    id = 0;
    std::vector<DbRow> found;
    std::string error;
    if (const long status = ClientRows::firstNamed(hostName, true, found, nullptr, &error)) {
        EvDebug::Error(tag, "The client of member server [%s] could not be read: %s", hostName.c_str(), error.c_str());
        return static_cast<int>(status);
    }
    if (found.empty()) return kEntityNotFound;
    id = static_cast<unsigned long>(found[0][0].asInt64());
    return 0;
}

bool moveMemberServer(const char* tag, const std::string& hostName, bool associate) {
    unsigned long id = 0;
    if (const int status = memberServerId(tag, hostName, id)) {
        if (status != kEntityNotFound) return false;
        EvDebug::Error(tag, "Lookup failed for clientId [%s]", hostName.c_str());
        return true;
    }
    const int rc = associate
                       ? JMActivityCtrl::disableClientAppType(id, kBackupActivity, kExchangeDatabaseAgent, nullptr)
                       : JMActivityCtrl::enableClientAppType(id, kBackupActivity, kExchangeDatabaseAgent, nullptr);
    if (rc != 0)
        EvDebug::Error(tag,
                       associate ? "Unable to disable Backup Activity for AppType [%d] and clientId [%lu]"
                                 : "Unable to enable Backup Activity for AppType [%d] and clientId [%lu]",
                       static_cast<int>(kExchangeDatabaseAgent), id);
    KZClient client(id);
    if (associate)
        client.setDAGAssociatedClient();
    else
        client.clearDAGAssociatedClient();
    if (client.update() != 0) EvDebug::Error(tag, "The DAG association of client [%lu] could not be stored", id);
    return true;
}

bool mayManageMembers(XmlCall& call, const char* tag, const std::vector<std::string>& hostNames) {
    for (const std::string& hostName : hostNames) {
        unsigned long id = 0;
        if (const int status = memberServerId(tag, hostName, id)) {
            if (status == kEntityNotFound) continue;
            return false;
        }
        if (call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(id)) != 1) return false;
    }
    return true;
}

std::vector<Jov::DAGMemberServer> listedMembers(const std::vector<DAGMemberServerProperty>& stored) {
    std::vector<Jov::DAGMemberServer> members;
    for (const DAGMemberServerProperty& property : stored) {
        Jov::DAGMemberServer& member = members.emplace_back();
        member.setstring(Member::hostName, property.getName());
        member.setint64(Member::agentInstalled, property.isExchDBjOVInstalled() ? 1 : 0);
        member.setint64(Member::selected, property.isSelectedForDAGClient() ? 1 : 0);
    }
    return members;
}

bool mayInstallClients(XmlCall& call, const char* tag) {
    const char* userName = call.info->userName;
    const PseudoClientRight right = pseudoClientRight(call.userId, kHalvorn, nullptr);
    if (right.allowed) return true;
    if (right.newModel)
        EvDebug::Error(tag, "User [%s] does not have Install client permissions.", userName);
    else
        EvDebug::Error(tag, "User [%s] does not have Installation capability", userName);
    return false;
}

bool plainPassword(const FkProtectedText& password, std::string& plain) {
    constexpr int kPlain = 1;
    if (password.encryptionType != kPlain) return openPassword(password.value, plain);
    plain = password.value;
    return true;
}

}  // namespace dag

long TopologyHandlers::getNameServerParameters(std::string nameServer, std::string& userName, std::string& password) {
    EvDebug::DebugLvl(kProvidersTag, 3, "Received Name Server:[%s]", nameServer.c_str());
    UMDSProviders providers(nullptr);
    providers.setWhere("hostName = '%s'", nameServer.c_str());
    const int rc = getOneRow(&providers, false, -1, 0);
    if (rc != 0 && rc != 1004) {
        EvDebug::Error(kProvidersTag,
                       "Domain [%s] Could not be found, wasn't enabled, or other error occurred. DbErr[%d][%s]",
                       nameServer.c_str(), rc, providers.getErrorStr(rc).c_str());
        return Msg::NameServerProviderNotFound;
    }
    userName = providers.getDataPtr()->login;
    password = providers.getDataPtr()->password;
    return 0;
}

long TopologyHandlers::lookupDAGClientProps(MessageInfo* info, std::string& xml) {
    Jov::DAGPseudoClientPropsReq request;
    runXmlFrame(kLookup, info, xml, &request, [&](XmlCall& call) -> long {
        auto* client =
            request.getObjectAccessor<KzEntities::ClientEntity>(false, Jov::DAGPseudoClientPropsReqFields::client);
        const auto clientId = static_cast<unsigned long>(client ? client->getint64(Entity::clientId) : 0);
        if (clientId == 0) return call.respond(Jov::DAGPseudoClientPropsResp());
        return answerProperties(call, clientId);
    });
    return 0;
}

long TopologyHandlers::createDAGPseudoClientRequest(MessageInfo* info, std::string& xml) {
    Jov::DAGCreateClientReq request;
    runXmlFrame(kCreate, info, xml, &request, [&](XmlCall& call) { return createDagClient(*this, call, request); });
    return 0;
}
