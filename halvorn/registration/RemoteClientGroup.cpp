// The client group of the Halvorn a remote client came from.

#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "platform/entity/classes/ClientGroupAssoc.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/log/EvDebug.h"

#include <list>
#include <string>

namespace {

const char* const kTag = "EvAppMgr::addClientToRemoteOQClientGroup";
constexpr unsigned long kLocalHalvorn = 2;

}  // namespace

int HalvornRegistrationHandlers::addClientToRemoteOQClientGroup(int clientId, DBtran* tran) {
    KZClient client(static_cast<unsigned long>(clientId));
    if (int rc = client.lookup(tran)) {
        EvDebug::Error(kTag, "Client with id[%d] does not exist in Rarazize database.", clientId);
        return rc;
    }
    unsigned long halvornId = 0;
    std::string clientName, halvornName;
    client.getName(clientName, tran);
    client.getOrigHJId(halvornId, tran);
    KZHalvorn(halvornId).getAliasName(halvornName, tran);
    const std::string groupName = halvornName + "_clients";

    KZClientGroup group(kLocalHalvorn, groupName);
    if (group.lookup(tran) != 0) {
        EvDebug::Debug(kTag, "Creating new client group [%s].", groupName.c_str());
        group.create(tran);
    } else {
        EvDebug::Debug(kTag, "Client group [%s] already exists, Skip creating client group.", groupName.c_str());
    }
    unsigned long groupId = 0;
    group.getClientGroupId(groupId, tran);
    EvDebug::Debug(kTag, "Adding client [%s] to client group [%s].", clientName.c_str(), groupName.c_str());
    const int rc = ClientGroupAssoc().setClientList(groupId, {static_cast<unsigned long>(clientId)}, 1, tran);
    if (rc != 0)
        EvDebug::Error(kTag, "failed to add client [%s] to client group [%s]", clientName.c_str(), groupName.c_str());
    return rc;
}
