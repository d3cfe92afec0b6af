#pragma once
// The records of the legacy browse and property requests: 32-bit words in
// host byte order after the 64-bit request value.

#include <cstdint>

namespace browse {

struct MsgGetHalvorns {
    uint32_t requestValue[2], unused;
    uint32_t capOperationType1, capOperationType2;
};

struct MsgGetClients {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, capOperationType1, capOperationType2, alertType;
    uint32_t clientFlagA, clientFlagB, clientSelectorC;
};

struct MsgGetAppTypes {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId, capOperationType1, capOperationType2;
};

struct MsgGetInstances {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId, appType, capOperationType1, capOperationType2, racFlag;
};

struct MsgGetBackupSets {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId, appType, instanceId, capOperationType1, capOperationType2;
};

// The property requests share one record; each reads the prefix its level needs.
struct MsgGetHalvornProperties {
    uint32_t requestValue[2];
    uint32_t halvornId;
};

struct MsgGetClientProperties {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId;
};

static_assert(sizeof(MsgGetHalvorns) == 20 && sizeof(MsgGetClients) == 40 && sizeof(MsgGetAppTypes) == 28 &&
              sizeof(MsgGetInstances) == 36 && sizeof(MsgGetBackupSets) == 36 &&
              sizeof(MsgGetHalvornProperties) == 12 && sizeof(MsgGetClientProperties) == 16);

}  // namespace browse
