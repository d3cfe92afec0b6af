#pragma once
// The records of the agent, instance and backup-set property requests: the property
// request's shared record, read as far as the level needs.

#include <cstdint>

namespace browse {

struct MsgGetAppTypeProperties {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId, appType;
};

struct MsgGetBackupSetProperties {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId, appType, instanceId, backupSetId;
};

struct MsgGetInstanceProperties {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId, appType, instanceId;
};

static_assert(sizeof(MsgGetAppTypeProperties) == 20 && sizeof(MsgGetBackupSetProperties) == 28 &&
              sizeof(MsgGetInstanceProperties) == 24);

// The default of both: Halvorn id 0 becomes the local Halvorn.
template <class Record>
void localHalvornPage(Record& record) {
    constexpr uint32_t kLocalHalvorn = 2;
    if (record.halvornId == 0) record.halvornId = kLocalHalvorn;
}

}  // namespace browse
