#include "entity/browse/SealedItem.h"

#include "catalogue/ItemId.h"
#include "framework/LegacyFrame.h"
#include "platform/log/EvDebug.h"

bool sendSealedItem(LegacyItems& items, const MessageInfo* request, const char* tag, ItemId id,
                    const std::string& plaintext, size_t limit, const char* failureLine) {
    if (!request || !browserSessionOpen(request, tag)) return false;
    if (!items.addSealed(id, request, plaintext, limit) && failureLine) EvDebug::Error(tag, "%s", failureLine);
    return true;
}
