#include "catalogue/Item.h"
#include "entity/subclient/EditorItems.h"
#include "entity/subclient/EvSubClient.h"
#include "framework/EvAppMgr.h"
#include "framework/MessageWalker.h"
#include "platform/event/EvEvent.h"
#include "platform/net/sendResponse.h"

#include <array>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgGUIDataClient";
constexpr unsigned long kSucceeded = 1;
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

long EvAppMgr::onMsgGUIDataClient(void* context, MessageInfo* info) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    std::array<char, EvSubClient::kTextSize> copy{};
    MessageWalker walker;
    walker.setBuffer(info->items(), MessageInfo::kWalkedItemsSize, copy.data(), copy.size(), info->itemCount(), false);
    unsigned id = 0, length = 0;
    for (char* item = walker.getFirst(&id, &length); item; item = walker.getNext(&id, &length)) {
        if (!routesToSubclientEditor(id, item, length)) {
            event.Error(kTag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                        getMessageName(static_cast<int>(id)));
            continue;
        }
        EvSubClient subclient;
        const bool result = subclient.onMsgGUIDataSubClient(context, info, event);
        subclient.checkToSendResponse(result, static_cast<long long>(info->requestValue()), info->socket);
        if (result)
            sendResponse(static_cast<long long>(info->requestValue()), &info->socket, kSucceeded, nullptr, nullptr);
        return result ? 1 : 0;
    }
    return 0;
}
