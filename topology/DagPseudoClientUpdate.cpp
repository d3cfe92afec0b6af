// The update of a DAG pseudo client: refused while jobs run on it; stores
// the settings that differ, associates the newly selected member servers
// that may serve it and releases those it no longer has.

#include "Db/Proc/archCheckDataAcessNodeConfigurationAllowed.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/XmlCall.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/DagPseudoClients.h"
#include "topology/PseudoClientRecords.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Req = Jov::UpdateDAGPsuedoClientPropsFields;
namespace Entity = KzEntities::ClientEntityFields;
namespace Setup = Jov::DAGSetupFields;
namespace Proxy = Jov::ProxyDetailFields;

constexpr const char* kUpdateTag = "::updateDAGPseudoClientProperties";
constexpr const char* kCheckTag = "EvAppMgr::checkForIncompatibleDAGMemberServersForPellacor";
constexpr XmlFrame kUpdate = dag::frame(kUpdateTag, "Error [%d] returned from errorResponse serialize");

constexpr unsigned long kHalvorn = 2;
constexpr int kClientEntityType = 3;
constexpr int kNoMoreRows = 100;

using Names = std::vector<std::string>;

// The member servers an update moves: those to associate, those to release,
// and the properties it writes and removes.
struct MemberChanges {
    Names associate, release;
    PropertiesList set, remove;
};

MemberChanges memberChanges(TopologyHandlers& manager, Jov::DAGSetup* setup, unsigned long clientId,
                            const std::vector<DAGMemberServerProperty>& stored) {
    MemberChanges changes;
    for (const DAGMemberServerProperty& property : stored)
        if (property.isSelectedForDAGClient() && !property.getName().empty())
            changes.release.push_back(property.getName());
    for (const dag::MemberServerEntry& member : dag::memberServersOf(setup)) {
        if (!member.selected) {
            changes.remove.add(DAGMemberServerProperty(member.hostName, member.agentInstalled, false));
        } else if (manager.checkForIncompatibleDAGMemberServersForPellacor(member.hostName,
                                                                           static_cast<int>(clientId))) {
            changes.associate.push_back(member.hostName);
            changes.set.add(DAGMemberServerProperty(member.hostName, member.agentInstalled, true));
        }
    }
    // A member server both kept and selected again is left as it is.
    for (auto kept = changes.release.begin(); kept != changes.release.end();) {
        auto again = std::find(changes.associate.begin(), changes.associate.end(), *kept);
        if (again == changes.associate.end()) {
            ++kept;
            continue;
        }
        changes.associate.erase(again);
        kept = changes.release.erase(kept);
    }
    return changes;
}

// The name server, its account and the proxy where the request differs
// from what is stored; 0, or the message of the setting that failed.
unsigned long storeConnection(Jov::UpdateDAGPsuedoClientProps& request, unsigned long clientId,
                              ClientProperties& properties) {
    dag::ConnectionChange change;
    const std::string nameServer = request.getstring(Req::nameServer);
    if (request.isSet(Req::nameServer)) change.nameServer = &nameServer;
    change.account = request.getObjectAccessor<Common::UserPassword>(false, Req::credentials);
    if (auto* proxy = request.getObjectAccessor<Jov::ProxyDetail>(false, Req::proxy)) {
        if (proxy->isSet(Proxy::useProxy)) change.useProxy = proxy->getint64(Proxy::useProxy) != 0;
        auto* client = proxy->getObjectAccessor<KzEntities::ClientEntity>(false, Proxy::proxyClient);
        if (client && client->isSet(Entity::clientId))
            change.proxyClientId = static_cast<unsigned long>(client->getint64(Entity::clientId));
    }
    return dag::storeConnection(kUpdateTag, clientId, properties, change);
}

// The DAG name, with the agent's name, version and Exchange version.
void storeDagName(Jov::DAGSetup& setup, unsigned long clientId, ClientProperties& properties) {
    const std::string dagName = setup.getstring(Setup::dagName);
    properties.setDAGName(dagName);
    ApplicationTypeDunvaryDB agent(clientId, dag::kExchangeDatabaseAgent);
    if (agent.lookup() != 0) {
        EvDebug::Error(kUpdateTag, "Lookup AppType [%lu] failed for clientId [%lu]", dag::kExchangeDatabaseAgent,
                       clientId);
    } else {
        agent.setDAGName(dagName);
        agent.setJOVversion(dag::kAgentVersion);
        if (setup.isSet(Setup::exchangeVersion))
            agent.setDAGExchVersion(static_cast<unsigned long>(setup.getint64(Setup::exchangeVersion)));
    }
    agent.update();
}

// Whether jobs run on the client; 0 when none do, else the message.
unsigned long jobsRunning(unsigned long clientId, const std::string& clientName) {
    KZJobQuery jobs;
    if (!jobs.init()) {
        EvDebug::Error(kUpdateTag,
                       "Unable to init with Job Manager to check if jobs are running for the PseudoClient [%s]",
                       clientName.c_str());
        return Msg::GUIMSG_APPMGRSET_INIT_JM;
    }
    const bool running = jobs.areJobsRunningForClient(clientId, false);
    jobs.closeConnection();
    if (!running) return 0;
    EvDebug::Error(kUpdateTag, "Cannot modify Member servers. Jobs are running on client [%s]", clientName.c_str());
    return Msg::DAGClientJobsRunning;
}

long updateDagClient(TopologyHandlers& manager, XmlCall& call, Jov::UpdateDAGPsuedoClientProps& request) {
    auto* entity = request.getObjectAccessor<KzEntities::ClientEntity>(false, Req::client);
    const auto clientId = static_cast<unsigned long>(entity ? entity->getint64(Entity::clientId) : 0);
    const std::string clientName = entity ? entity->getstring(Entity::clientName) : std::string();
    if (clientId == 0) {
        EvDebug::Error(kUpdateTag, "Lookup Failed. clientId [%lu] NOT A DAG CLIENT", clientId);
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    if (call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(clientId)) != 1) {
        EvDebug::Error(kUpdateTag, "User [%s] does not have permissions to manage the client", call.info->userName);
        return call.fail(call.security.getResponseString());
    }
    KZClient client(clientId);
    bool dagClient = false;
    if (client.lookup() != 0 || client.isDAGClient(dagClient) != 0 || !dagClient) {
        EvDebug::Error(kUpdateTag, "Lookup Failed. clientId [%lu] NOT A DAG CLIENT", clientId);
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    if (unsigned long message = jobsRunning(clientId, clientName)) return call.fail(message);
    ClientProperties& properties = client.getClientProperties();
    std::vector<DAGMemberServerProperty> stored;
    if (dag::readMemberServers(properties, stored) != 0) {
        EvDebug::Error(kUpdateTag, "%s", "Client Properties lookup failed.");
        return call.fail(Msg::GUIMSG_CLIENTLOOKUP_FAILED);
    }
    auto* setup = request.getObjectAccessor<Jov::DAGSetup>(false, Req::dagSetup);
    MemberChanges changes = memberChanges(manager, setup, clientId, stored);
    Names moved = changes.associate;
    moved.insert(moved.end(), changes.release.begin(), changes.release.end());
    if (!dag::mayManageMembers(call, kUpdateTag, moved)) return call.refused();

    if (unsigned long message = storeConnection(request, clientId, properties)) return call.fail(message);
    if (setup && setup->isSet(Setup::dagName)) storeDagName(*setup, clientId, properties);
    for (const std::string& hostName : changes.associate) dag::moveMemberServer(kUpdateTag, hostName, true);
    for (const std::string& hostName : changes.release) dag::moveMemberServer(kUpdateTag, hostName, false);
    properties.removeProperties(changes.remove);
    properties.setProperties(changes.set);
    auditPseudoClient(call, clientName);
    return call.respondGeneric();
}

// The compatibility request of one member server for the DAG's subclients.
std::string compatibilityRequest(unsigned long memberId, int dagClientId) {
    KzEntities::SubClientEntity subclient;
    subclient.setint64(KzEntities::SubClientEntityFields::clientId, dagClientId);
    KzEntities::GenericEntity node;
    node.setint64(KzEntities::GenericEntityFields::clientId, static_cast<long long>(memberId));
    node.setint64(KzEntities::GenericEntityFields::entityType, kClientEntityType);
    App::DataAccessNodeConfig config;
    config.setObjectAccessor(App::DataAccessNodeConfigFields::subclient, subclient);
    config.setObjectAccessor(App::DataAccessNodeConfigFields::accessNode, node);
    App::DataAccessNodeConfigAllowedCheck check;
    check.setlistobject(App::DataAccessNodeConfigAllowedCheckFields::configs,
                        std::vector<App::DataAccessNodeConfig>{config});
    std::string text;
    check.serialize(text, false);
    return text;
}

}  // namespace

bool TopologyHandlers::checkForIncompatibleDAGMemberServersForPellacor(std::string hostName, int dagClientId) {
    KZClient member(hostName, true, 0);
    unsigned long memberId = 0;
    if (member.lookup() != 0 || member.getClientId(memberId) != 0) {
        EvDebug::Error(kCheckTag, "Lookup failed for client [%s]", hostName.c_str());
        return false;
    }
    const std::string text = compatibilityRequest(memberId, dagClientId);
    ArchCheckDataAcessNodeConfigurationAllowed check(nullptr);
    check.setValues(text.c_str());
    bool allowed = true;
    int rc = 0;
    while ((rc = getNextRow(&check, nullptr, 0, 0)) == 0) {
        if (check.getDataPtr()->o_isAllowed != 0) continue;
        allowed = false;
        EvDebug::Error(kCheckTag, "Cannot associate member server[%s] as the client has subclients on non-Default DDB",
                       hostName.c_str());
    }
    if (rc == kNoMoreRows) return allowed;
    EvDebug::Error(kCheckTag,
                   "Error [%d] returned when checking compatibility of Subclients on Pellacor enabled copies", rc);
    return false;
}

long TopologyHandlers::updateDAGPseudoClientProperties(MessageInfo* info, std::string& xml) {
    Jov::UpdateDAGPsuedoClientProps request;
    runXmlFrame(kUpdate, info, xml, &request, [&](XmlCall& call) { return updateDagClient(*this, call, request); });
    return 0;
}
