#pragma once
// The request to ignore (or include again) the operation-window rules of
// the levels above an entity: 40 bytes in host byte order; in the legacy
// request it is the fixed body, from the request value on.

#include <cstdint>

struct MsgSetIgnoreHJOpwinRulesItem {
    uint64_t requestValue;  // the locale in its top 16 bits; 0 from XML
    uint32_t halvornId;
    uint32_t clientId;
    uint32_t appTypeId;
    uint32_t instanceId;
    uint32_t backupSetId;
    uint32_t subclientId;
    uint32_t flag;  // non-zero: ignore the higher-level rules
    uint32_t reserved;
};
static_assert(sizeof(MsgSetIgnoreHJOpwinRulesItem) == 40, "the record's size on the wire");
