// The clients of an endpoint (EDC) group removed with the group: each one by
// a forced clean-up of the whole client.

#include "catalogue/messages/Common.h"
#include "entity/deletion/CleanClient.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "deleteEDCClients";
constexpr unsigned long kEndpointInstanceType = 1;
constexpr long long kEndpointHalvornType = 100;

// Every agent row of the client comes from a backup set and a Halvorn that
// exist; the walk ends at the first Halvorn of another type. False at a
// missing backup set or Halvorn.
bool agentOriginsKnown(unsigned long clientId, long long expectedType, DBtran& tran) {
    std::vector<ClientRows::AgentOrigin> origins;
    if (ClientRows::agentOrigins(clientId, origins, &tran, nullptr) != 0) return false;
    for (const ClientRows::AgentOrigin& origin : origins) {
        if (!origin.backupSetKnown || !origin.halvornKnown) return false;
        if (origin.halvornType != expectedType) break;
    }
    return true;
}

}  // namespace

int EntityDeletionHandlers::deleteEDCClients(unsigned long groupId, unsigned long halvornId, unsigned long userId,
                                             unsigned long requestValue, std::string& errorText, DBtran& tran) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    const int listed = ClientApplicationList::getClientList(ids, names, halvornId, groupId, &tran, 4);
    if (listed != 0 && listed != 100) {
        errorText = "the clients of the group could not be read (" + std::to_string(listed) + ")";
        EvDebug::DebugLvl(kTag, 7,
                          "Error getting client list for the server group [%ld] halvornId [%ld]. ErrorString [%s]",
                          static_cast<long>(groupId), static_cast<long>(halvornId), errorText.c_str());
        return -1;
    }
    KZClientGroup group(groupId);
    if (group.lookup(&tran) != 0) {
        EvDebug::DebugLvl(kTag, 7, "Look up failed for server group [%ld].", static_cast<long>(groupId));
        return -1;
    }
    unsigned long instanceType = 0;
    group.getAssociatedEDCInstanceType(instanceType, &tran);
    // Only an endpoint instance of type 1 names the Halvorn type its clients come from.
    const long long expectedType = instanceType == kEndpointInstanceType ? kEndpointHalvornType : -1;

    EvEvent event;
    event.setLocaleId(static_cast<long long>(requestValue));
    EvSecurityCheck security(static_cast<long long>(requestValue));
    std::vector<std::string> clientNames;
    // Every client is checked before any is cleaned.
    for (const unsigned long clientId : ids) {
        char name[1024] = {};
        EvExternal(0).getClientName(static_cast<int>(clientId), name, nullptr, &tran);
        clientNames.push_back(name);
        if (!agentOriginsKnown(clientId, expectedType, tran)) return -1;
        if (security.canManageClient(userId, static_cast<long>(halvornId), static_cast<long>(clientId)) != 1) {
            errorText = security.getResponseString();
            EvDebug::Error(kTag, "%s", errorText.c_str());
            return -1;
        }
        KZJobQuery jobs;
        if (!jobs.init(0)) {
            EvDebug::Error(kTag, "Unable to init with Job Manager for Re-Configure %s", name);
            errorText = event.evPrintf(Msg::GUIMSG_APPMGRSET_INIT_JM);
            return -1;
        }
        const bool running = jobs.areJobsRunningForClient(clientId, false);
        jobs.closeConnection();
        if (running) {
            EvDebug::Error(kTag, "Cannot Force De-Configure %s, jobs are running on client [%s]", name, name);
            errorText.clear();
            return -1;
        }
    }
    size_t index = 0;
    for (const unsigned long clientId : ids) {
        const char* name = clientNames[index++].c_str();
        EvDebug::DebugLvl(kTag, 7, "Started Forced De-Configure for [%s]", name);
        CleanClient cleanUp(clientId, halvornId, CleanClient::kClientOrAgent, event, 0, 0, 1);
        cleanUp.setSeqNum(static_cast<long long>(requestValue));
        std::string buffer(CleanClient::kErrorSize, '\0');
        char* error = buffer.data();
        if (!cleanUp.Clean(&error)) {
            errorText = buffer.c_str();
            EvDebug::DebugLvl(kTag, 7, "failed Forced De-Configure for [%s]", errorText.c_str());
            return -1;
        }
        EvDebug::DebugLvl(kTag, 7, "Succeed Forced De-Configure for [%s]", name);
    }
    return 0;
}
