// The clients with an agent of one application type, with the caller's
// access to each.

#include "Db/Proc/AppClientList.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"

namespace {

struct MsgGetAppClients {
    uint32_t requestValue[2];
    uint32_t appType, capOperationType1, capOperationType2, selector;
};

constexpr auto kGetAppClients =
    LegacyFrame<MsgGetAppClients>::tagged("onGetAppClients").replies(ReplyCode::AppClientList).checksSession();

}  // namespace

bool EntityBrowseHandlers::onGetAppClients(MessageInfo* info) {
    return runLegacyFrame(*this, kGetAppClients, info, [&](LegacyCall& call, const MsgGetAppClients& r) {
               unsigned long capability = 0;
               GetCapabilityBits(r.capOperationType1, r.capOperationType2, capability);
               AppClientList clients(nullptr);
               clients.setValues(static_cast<int>(r.appType), static_cast<int>(call.userId()),
                                 static_cast<int>(r.capOperationType1), static_cast<long long>(capability),
                                 static_cast<int>(r.selector));
               LegacyItems& items = call.items();
               int rows = 0, rc;
               while ((rc = getNextRow(&clients, &rows, -1, 0)) == 0) {
                   const AppClientList_t& row = *clients.getDataPtr();
                   items.addRecord(Item::ClientEntry, static_cast<uint32_t>(row.clientId), row.clientName);
                   items.addCapability(static_cast<unsigned long long>(row.accessFlag));
                   const uint32_t type = static_cast<uint32_t>(row.appTypeType);
                   items.addBytes(Item::AgentEntry, &type, sizeof type);
                   items.addEnd(0);
               }
               if (rc != 100)
                   call.event().Error(call.tag(), "Problem fetching clients for appType[%d], error[%s]",
                                      static_cast<int>(r.appType), clients.getErrorStr(rc).c_str());
               return 1L;
           }) == 1;
}
