#pragma once
// The payload of item 6996 (AppIdentity): the entity a browse, restore or
// setter request works on, six 32-bit numbers in host byte order.

#include <cstdint>

struct AppIdItem {
    uint32_t halvornId = 0;
    uint32_t clientId = 0;
    uint32_t appType = 0;
    uint32_t instanceId = 0;
    uint32_t backupSetId = 0;
    uint32_t subclientId = 0;
};
static_assert(sizeof(AppIdItem) == 24, "the item's payload");
