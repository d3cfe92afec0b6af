// Cloud connectors: the existing cloud-connector pseudo clients of an
// instance type that the caller may see, and the machines with the packages
// of that instance type that can serve one as member servers.

#include "Db/Proc/AppGetCloudAppsPseudoClients.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/log/EvDebug.h"
#include "topology/MemberServerCandidates.h"
#include "topology/TopologyHandlers.h"

#include <string>
#include <vector>

namespace {

namespace Entity = KzEntities::ClientEntityFields;

constexpr const char* kPseudoTag = "EvAppMgr::discoverCloudConnectorPseudoClients";
constexpr const char* kServersTag = "EvAppMgr::discoverCloudConnectorServers";
constexpr const char* kKindProperty = "Cloud Connector Client";
constexpr const char* kKindFailure = "isCloudConnectorClient returned error";

constexpr XmlFrame discoveryFrame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines({"ErrorCode [%d] return from FkMessageBase::Initialize.", "ErrorCode [%d] returned from unserialize",
                "ErrorCode [%d] returned from serialize."});
}
constexpr XmlFrame kPseudoClients = discoveryFrame(kPseudoTag);
constexpr XmlFrame kServers = discoveryFrame(kServersTag);

// Bit 19 leaves out the clients marked deleted, bit 21 the cloud-apps
// instances marked deleted (the procedure's flags).
constexpr long long kLiveClientsAndInstances = 0x280000;
constexpr int kNoMoreRows = 100;

// Member servers: clients of the instance type's packages that the caller
// may manage, no cloud connectors themselves, newer than release 15.
constexpr member_servers::CandidateList kServerCandidates{
    kServersTag, "Failed to get package Table . Error [%d ...\n%s].", kKindProperty, kKindFailure, true, 15, false};

// The packages a member server of the instance type has one of.
member_servers::Packages packagesOf(const App::CloudConnectorProxyDiscoverReq& request) {
    if (!request.isSet(App::CloudConnectorProxyDiscoverReqFields::instanceType)) return {{730}};
    switch (request.getint64(App::CloudConnectorProxyDiscoverReqFields::instanceType)) {
    case 3: return {{1140}};
    case 5:
    case 6:
    case 14:
    case 15:
    case 20:
    case 21:
    case 24:
    case 25: return {{1140, 730}};
    case 8: return {{713}};
    default: return {{730}};
    }
}

long listPseudoClients(XmlCall& call, const App::CloudConnectorPseudoDiscoverReq& request) {
    if (!request.isSet(App::CloudConnectorPseudoDiscoverReqFields::instanceType)) {
        EvDebug::Error(kPseudoTag, "%s", "Instance type not set in input xml");
        return call.fail(std::string());
    }
    // The caller is the envelope's user; a user named in the request header is not taken.
    if (call.userId == 0) {
        EvDebug::Error(kPseudoTag, "%s", "User Id not set in input xml");
        return call.fail(std::string());
    }
    AppGetCloudAppsPseudoClients procedure(nullptr);
    procedure.setValues(static_cast<int>(request.getint64(App::CloudConnectorPseudoDiscoverReqFields::instanceType)),
                        static_cast<int>(call.userId), kLiveClientsAndInstances);
    std::vector<unsigned long> clients;
    int fetched = 0;
    while ((fetched = getNextRow(&procedure, nullptr, 0, 0)) == 0)
        clients.push_back(static_cast<unsigned long>(procedure.getDataPtr()->Client_id));
    // A procedure that fails answers the failure, not the rows read before it.
    if (fetched != kNoMoreRows) {
        EvDebug::Error(kPseudoTag, "AppGetCloudAppsPseudoClients returned error [%d]: %s", fetched,
                       procedure.getErrorStr(fetched).c_str());
        return call.fail(Msg::GUIMSG_DBERROR);
    }
    std::vector<KzEntities::ClientEntity> entries;
    for (const member_servers::Candidate& client :
         member_servers::ofKind(kPseudoTag, kKindProperty, kKindFailure, clients)) {
        KzEntities::ClientEntity& entry = entries.emplace_back();
        entry.setint64(Entity::clientId, static_cast<long long>(client.id));
        entry.setstring(Entity::clientName, client.name);
        EvDebug::DebugLvl(kPseudoTag, 7, "PseudoClient found = [%s]", client.name.c_str());
    }
    App::CloudConnectorPseudoDiscoverResp response;
    response.setlistobject(App::CloudConnectorPseudoDiscoverRespFields::clients, entries);
    return member_servers::respond(call, response);
}

long listServers(XmlCall& call, const App::CloudConnectorProxyDiscoverReq& request) {
    std::vector<member_servers::Candidate> found;
    if (long failed = member_servers::read(call, kServerCandidates, packagesOf(request), found)) return failed;
    App::CloudConnectorProxyDiscoverResp response;
    member_servers::listMemberServers(found, *response.getlistobject<KzEntities::MemberServerEntity>(
                                                 App::CloudConnectorProxyDiscoverRespFields::memberServers, true));
    return member_servers::respond(call, response);
}

}  // namespace

int TopologyHandlers::discoverCloudConnectorPseudoClients(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kPseudoTag, 6, "Input request [%s]", xml.c_str());
    App::CloudConnectorPseudoDiscoverReq request;
    return runXmlFrame(kPseudoClients, info, xml, &request,
                       [&](XmlCall& call) { return listPseudoClients(call, request); }) != 0
               ? 1
               : 0;
}

int TopologyHandlers::discoverCloudConnectorServers(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kServersTag, 6, "Input request [%s]", xml.c_str());
    App::CloudConnectorProxyDiscoverReq request;
    return runXmlFrame(kServers, info, xml, &request, [&](XmlCall& call) { return listServers(call, request); }) != 0
               ? 1
               : 0;
}
