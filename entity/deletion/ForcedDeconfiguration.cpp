#include "entity/deletion/ForcedDeconfiguration.h"

#include "catalogue/messages/Common.h"
#include "framework/FrameTransaction.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/log/EvDebug.h"

#include <vector>

namespace {

constexpr const char* kTag = "ForcedDeconfiguration";
constexpr int kClientPlatform = 4;

int markAgent(unsigned long clientId, unsigned long appType, DBtran& tran) {
    KZApplicationType agent(clientId, appType);
    if (agent.lookup(&tran) != 0) return ForcedDeconfiguration::kAgentNotConfigured;
    if (agent.setDeleted(&tran) != 0 || agent.update(&tran) != 0) return Msg::GUIMSG_GENERIC_FAILURE;
    return 0;
}

int markClient(unsigned long clientId, DBtran& tran) {
    ClientProperties client(clientId);
    for (const std::string& name :
         {std::string("Deleted"), EntityAccess::keyed("Deleted Platform", std::to_string(kClientPlatform))})
        if (client.setProperty(ApplProperty(name, ApplProperty::kNumber, "1", 0), &tran) != 0)
            return Msg::GUIMSG_GENERIC_FAILURE;
    std::vector<unsigned long> agents;
    if (ClientRows::agentTypes(clientId, ClientRows::AgentOrder::ByType, agents, &tran, nullptr) != 0)
        return Msg::GUIMSG_GENERIC_FAILURE;
    for (const unsigned long agent : agents)
        if (int rc = markAgent(clientId, agent, tran)) return rc;
    return 0;
}

int deactivatePackage(unsigned long clientId, unsigned long package, DBtran& tran) {
    return ClientRows::deactivatePackage(clientId, package, &tran, nullptr) == 0 ? 0 : Msg::GUIMSG_GENERIC_FAILURE;
}

}  // namespace

namespace ForcedDeconfiguration {

int deconfigure(const std::string& clientName, unsigned long type, int) {
    KZClient client(clientName, false, 0);
    unsigned long clientId = 0;
    if (client.lookup() != 0 || client.getClientId(clientId) != 0) return kClientNotKnown;
    FrameTransaction tran(kTag);
    if (tran.start() != 0) return Msg::GUIMSG_GENERIC_FAILURE;
    int rc;
    if (type == kWholeClient)
        rc = markClient(clientId, tran);
    else if (type == kMediaServerRole || type == kNdmpRemoteServer)
        rc = deactivatePackage(clientId, type, tran);
    else
        rc = markAgent(clientId, type, tran);
    if (rc == 0 && tran.commit() != 0) rc = Msg::GUIMSG_GENERIC_FAILURE;
    if (rc != 0) {
        tran.rollback();
        EvDebug::Error(kTag, "Deconfiguring [%lu] of client [%s] failed: [0x%X].", type, clientName.c_str(),
                       static_cast<unsigned>(rc));
    }
    return rc;
}

}  // namespace ForcedDeconfiguration
