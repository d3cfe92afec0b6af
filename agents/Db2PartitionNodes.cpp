// The partition nodes of a partitioned Db2 instance: the agent's discovery
// tool runs on the instance's host client and reports each node with the
// client that serves it; the answer is one entry per node with the client's
// name. Another part of the server may cancel a discovery through the named
// event "Cancel Discovery".

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/AgentRecords.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/thread/FXEvent.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgDb2DPFNodesReq";
constexpr const char* kCancelEvent = "Cancel Discovery";
constexpr const char* kNotConnected = "Failed to connect to remote client";
constexpr const char* kNotReceived = "Could not receive discover response from the DB2 client.";
constexpr size_t kInstancePathMax = 1023;
constexpr long kFailed = 1;

using Request = App::Db2DPFNodesReq;
namespace Fields = App::Db2DPFNodesReqFields;

unsigned long hostClientOf(Request& request) {
    auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(false, Fields::client);
    return client ? static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0;
}

// Running a program on the client is managing it.
bool mayManageHostClient(XmlCall& call) {
    return call.security.canManageClient(call.userId, 2, static_cast<long>(hostClientOf(call.requestAs<Request>())));
}

constexpr auto kDb2DPFNodes =
    XmlFrame::ownResponse(kTag, encodeNestedGenericAnswer<App::Db2DPFNodesResp, App::Db2DPFNodesRespFields::response>)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .rights(mayManageHostClient)
        .lines(kDefaultLines.withEncode("Error [%d] returned from serialize response."));

// The tool's answer: its node list, in a record the size of any a session receives.
union Db2discover_t {
    AgentNumberPairs nodes;
    kzsReceiveRecord room;
};

bool cancelled(FXEvent& cancel) { return cancel.WaitForSet(0) != FXEvent::kTimedOut; }

App::DB2PartitionClients nodeEntry(int32_t node, int32_t clientId) {
    App::DB2PartitionClients entry;
    entry.setint64(App::DB2PartitionClientsFields::nodeNumber, node);
    auto* client = entry.getObjectAccessor<KzEntities::ClientEntity>(true, App::DB2PartitionClientsFields::client);
    // The entity's id is unsigned: the tool's -1 goes as its 32-bit form.
    client->setint64(KzEntities::ClientEntityFields::clientId, static_cast<uint32_t>(clientId));
    std::string name = "UNKNOWN";
    if (clientId != -1) {
        name.clear();
        KZClient(static_cast<unsigned long>(clientId)).getShortName(name);
    }
    client->setstring(KzEntities::ClientEntityFields::clientName, name);
    return entry;
}

long discoverNodes(XmlCall& call) {
    Request& request = call.requestAs<Request>();
    FXEvent& cancel = FXEvent::Named(kCancelEvent);
    const std::string instance = request.getstring(Fields::instanceName);
    const std::string path = request.getstring(Fields::instancePath);
    // Both go on the tool's command line: one word each.
    if (!dbinstance::commandLineWord(instance) || !dbinstance::commandLineWord(path, kInstancePathMax, "/\\:_.-"))
        return call.answerFailure(kFailed, "The instance name or path is not one word of letters, digits and /\\:_.-");
    const unsigned long clientId = hostClientOf(request);
    const std::string arguments = "-path " + path + " -discover -inst " + instance;
    const std::string program = dbinstance::programOnClient("Db2InstBrowse", clientId);
    std::string host, error;
    dbinstance::BrowseAgentSession session;
    CYulError attached = dbinstance::clientHost(clientId, host, error)
                             ? session.attach(host, program, arguments)
                             : CYulError(0x80000404, FXCodeLocation(__FILE__, "discoverNodes", __LINE__), error);
    if (attached.IsError()) {
        EvDebug::Error(kTag, "CKzNetwork::Attach_RemoteCommand() to [%s] returned error %s", host.c_str(),
                       attached.AsString().c_str());
        return call.answerFailure(kFailed, kNotConnected);
    }
    App::Db2DPFNodesResp response;
    if (!cancelled(cancel)) {
        Db2discover_t discovered{};
        unsigned long type = 0;
        const CYulError received = session.receive(type, &discovered, sizeof discovered);
        const AgentNumberPairs& nodes = discovered.nodes;
        if (received.IsError() || type != AgentRecords::kDb2DiscoveredNodes) {
            EvDebug::Error(kTag, "%s", "Could not receive discover response from the DB2 client. Terminating.");
            session.close();
            return call.answerFailure(kFailed, kNotReceived);
        }
        EvDebug::DebugLvl(kTag, 1, "Received NODE list len = %d.", static_cast<int>(nodes.count));
        std::vector<App::DB2PartitionClients> entries;
        for (uint32_t n = 0; n < nodes.count; ++n) {
            const int32_t node = nodes.pairs[n][0], client = nodes.pairs[n][1];
            EvDebug::DebugLvl(kTag, 1, "Received client [%d], NODE000%d.", client, node);
            entries.push_back(nodeEntry(node, client));
        }
        response.setlistobject(App::Db2DPFNodesRespFields::nodes, entries);
    }
    session.close();
    cancelled(cancel);
    return call.respond(response);
}

}  // namespace

long AgentsHandlers::onMsgDb2DPFNodesReq(MessageInfo* info, std::string& xml) {
    Request request;
    runXmlFrame(kDb2DPFNodes, info, xml, &request, [](XmlCall& call) { return discoverNodes(call); });
    return 0;
}
