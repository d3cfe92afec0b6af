#include "catalogue/Item.h"
#include "entity/subclient/EditorItems.h"
#include "entity/subclient/EvSubClient.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyFrame.h"

namespace {

// The dispatcher checks no session itself: each handler it routes to does.
constexpr LegacyFrame<NoRecord> kPropertyRequest{"EvAppMgr::onMsgGUIDataClient", kStatusReply,
                                                 LegacySession::NotChecked};
constexpr uint32_t kSubclientItemsCode = 8004, kSubclientRequestCode = 9009;

// Whether an item hands the request to the subclient editor.
bool routesToSubclientEditor(unsigned id, const char* value, unsigned length) {
    if (id == itemId(Item::SubclientRequestOption) || id == itemId(Item::SubclientRequest) ||
        id == itemId(Item::SubclientRequestKind))
        return true;
    if (id != itemId(Item::PropertyRequest)) return false;
    uint32_t code = 0;
    std::memcpy(&code, value, length < 4 ? length : 4);
    return code == kSubclientItemsCode || code == kSubclientRequestCode;
}

}  // namespace

bool EvAppMgr::onMsgGUIDataClient(void* context, MessageInfo* info) {
    return runLegacyFrame(*this, kPropertyRequest, info, [&](LegacyCall& call, const NoRecord&) {
               unsigned id = 0, length = 0;
               for (char* item = call.firstItem(&id, &length); item; item = call.nextItem(&id, &length)) {
                   if (!routesToSubclientEditor(id, item, length)) {
                       call.event().Error(call.tag(), "Has received an unprocessed element type [%d-%s]",
                                          static_cast<int>(id), getMessageName(static_cast<int>(id)));
                       continue;
                   }
                   EvSubClient subclient;
                   const bool result = subclient.onMsgGUIDataSubClient(context, info, call.event());
                   subclient.checkToSendResponse(result, call.requestValue(), info->socket);
                   return result ? 1L : 0L;
               }
               return 0L;
           }) == 1;
}
