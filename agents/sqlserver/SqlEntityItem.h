#pragma once
// The entity item (6996) of the older SQL Server agent's lookups.

#include "platform/base/AppIdItem.h"
#include "platform/log/EvDebug.h"

#include <cstring>

namespace sql_entity_item {

// True with the item's six numbers in `entity`, logged at level 7 under
// `tag`; false, with an error line, for an item shorter than six numbers.
inline bool read(const char* tag, const char* value, unsigned int length, AppIdItem& entity) {
    if (length < sizeof entity) {
        EvDebug::Error(tag, "The APPID_ITEM of %u bytes is shorter than its six numbers, so it is left out", length);
        return false;
    }
    std::memcpy(&entity, value, sizeof entity);
    EvDebug::DebugLvl(tag, 7,
                      "Received halvornId=%lu clientId=%lu appTypeId=%lu instanceId=%lu backupSetId=%lu "
                      "subClientId=%lu",
                      static_cast<unsigned long>(entity.halvornId), static_cast<unsigned long>(entity.clientId),
                      static_cast<unsigned long>(entity.appType), static_cast<unsigned long>(entity.instanceId),
                      static_cast<unsigned long>(entity.backupSetId), static_cast<unsigned long>(entity.subclientId));
    return true;
}

}  // namespace sql_entity_item
