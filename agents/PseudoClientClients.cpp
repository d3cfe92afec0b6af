// The real clients behind a database pseudo client: the nodes of an Oracle
// RAC instance or the partition clients of a Db2 instance, each with its
// client's name.

#include "agents/AgentsHandlers.h"
#include "catalogue/AppType.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/agents/Db2PartitionText.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/services/DatabaseAgentRecords.h"

#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "onMsgGetOmbrelClientsForPseudoClient";

constexpr auto kOmbrelClients = XmlFrame::console(kTag)
                                    .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                    .lines(kErrorLines.withEncode("Error [%d] returned from serialize."));

EVGui::Clients clientEntry(unsigned long clientId) {
    EVGui::Clients entry;
    entry.setint64(EVGui::ClientsFields::clientId, static_cast<uint32_t>(clientId));
    std::string name;
    KZClient(clientId).getName(name, nullptr);
    entry.setstring(EVGui::ClientsFields::clientName, name);
    return entry;
}

std::vector<unsigned long> clientsBehind(unsigned long appType, unsigned long instanceId) {
    std::vector<unsigned long> ids;
    if (appType == AppType::OracleRac) {
        std::list<OracleRacInstanceInfo> nodes;
        OracleRacInstance().getRacInstanceList(instanceId, nodes, nullptr);
        for (const OracleRacInstanceInfo& node : nodes) ids.push_back(static_cast<uint32_t>(node.clientId));
    } else if (appType == AppType::Db2Partitioned) {
        std::string text;
        if (int rc = DB2Instance(instanceId).getPartitionClients(text, nullptr))
            EvDebug::Error(kTag, "Error [%d] returned from getPartitionClients.", rc);
        for (const Db2PartitionClient& partition : db2PartitionClients(text, kTag)) ids.push_back(partition.clientId);
    }
    return ids;
}

}  // namespace

long AgentsHandlers::onMsgGetOmbrelClientsForPseudoClient(MessageInfo* info, std::string& xml) {
    EVGui::OmbrelClientsForPseudoClientReq request;
    return runXmlFrame(kOmbrelClients, info, xml, &request, [&](XmlCall& call) {
        namespace F = EVGui::OmbrelClientsForPseudoClientReqFields;
        std::vector<EVGui::Clients> entries;
        for (unsigned long clientId : clientsBehind(static_cast<uint32_t>(request.getint64(F::appType)),
                                                    static_cast<uint32_t>(request.getint64(F::instanceId))))
            entries.push_back(clientEntry(clientId));
        EVGui::OmbrelClientsForPseudoClientResp response;
        response.setlistobject(EVGui::OmbrelClientsForPseudoClientRespFields::clients, entries);
        return call.respond(response);
    });
}
