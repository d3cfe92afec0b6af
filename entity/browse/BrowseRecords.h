#pragma once
// The records of the legacy browse and property requests: 32-bit words in
// host byte order after the 64-bit request value.

#include <cstdint>

namespace browse {

constexpr uint32_t kLocalHalvorn = 2;

// The default of every browse record: Halvorn id 0 becomes the local Halvorn.
template <class Record>
void localHalvorn(Record& record) {
    if (record.halvornId == 0) record.halvornId = kLocalHalvorn;
}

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

// The subclient list: the words every console sends, then the command-line
// flag of the current record (48 bytes).
struct MsgGetSubClientsBase {
    uint32_t requestValue[2];
    uint32_t refTime;  // Unix seconds; 0 = the current state
    uint32_t halvornId, clientId, appType, instanceId, backupSetId, capOperationType1, capOperationType2;
};

struct MsgGetSubClients : MsgGetSubClientsBase {
    uint32_t includeCommandLine;  // 1 = list command-line subclients too
    uint32_t unused;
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

struct MsgGetSubClientProperties {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId, appType, instanceId, backupSetId, subclientId;
};

static_assert(sizeof(MsgGetSubClientsBase) == 40 && sizeof(MsgGetSubClients) == 48 &&
              sizeof(MsgGetSubClientProperties) == 32);
static_assert(sizeof(MsgGetHalvorns) == 20 && sizeof(MsgGetClients) == 40 && sizeof(MsgGetAppTypes) == 28 &&
              sizeof(MsgGetInstances) == 36 && sizeof(MsgGetBackupSets) == 36 &&
              sizeof(MsgGetHalvornProperties) == 12 && sizeof(MsgGetClientProperties) == 16);

}  // namespace browse
