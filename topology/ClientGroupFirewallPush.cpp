#include "topology/ClientGroupFirewallPush.h"

#include "Db/Proc/AppGetFWPushClientList.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "topology/TopologyHandlers.h"

#include <memory>
#include <string>

namespace {
constexpr const char* kTag = "pushFireWallForClientGroupChange";
constexpr int kEndOfRows = 100;
}  // namespace

long TopologyHandlers::pushFireWallForClientGroupChange(void* data) {
    std::unique_ptr<ClientGroupChangeData> change(static_cast<ClientGroupChangeData*>(data));
    if (!change) return 0;
    while (!change->groupIds->empty()) {
        const unsigned long groupId = change->groupIds->front();
        change->groupIds->pop_front();
        EvDebug::DebugLvl(kTag, 6, "Checking changes for firewall config for ClientGroupId [%d]",
                          static_cast<int>(groupId));
        SprocWrapper<AppGetFWPushClientList, AppGetFWPushClientList_t> clients(kTag, change->tran);
        clients.getCursor()->setValues(static_cast<int>(groupId));
        TopologyHandlers manager;
        int rows = 0, rc;
        while ((rc = getNextRow(clients.getCursor(), &rows, -1, 0)) == 0) {
            const int clientId = clients.getCursor()->getDataPtr()->o_clientId;
            EvDebug::DebugLvl(kTag, 7, "Pushing firewall config for clientid [%d]", clientId);
            EvMessageContainer message;
            if (!manager.pushFirewallConfig(clientId, &message)) {
                const std::string text = message.render().substr(0, 1023);
                EvDebug::Error(kTag,
                               "push firewall config for client [%d] failed with error [%s]...however continuing!!!",
                               clientId, text.c_str());
            }
        }
        if (rc != kEndOfRows)
            EvDebug::Error(kTag,
                           "push firewall config for client [%d] failed with DB error [%d]...however continuing!!!",
                           clients.getCursor()->getDataPtr()->o_clientId, rc);
    }
    return 0;
}

extern "C" int pushFireWallForCGChangeWrapper(std::list<unsigned long>* groupIds, DBtran* tran) {
    EvDebug::DebugLvl("pushFireWallForCGChangeWrapper", 10, "%s", "pushFireWallForCGChangeWrapper called");
    if (!groupIds || groupIds->empty()) {
        EvDebug::Error("pushFireWallForCGChangeWrapper", "%s", "Client Group list is empty");
        return 1;
    }
    auto* change = new ClientGroupChangeData;
    *change->groupIds = *groupIds;
    change->tran = tran;
    TopologyHandlers::pushFireWallForClientGroupChange(change);
    return 0;
}
