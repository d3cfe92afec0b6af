#pragma once
// The records of the SQL Server agents' list requests: 32-bit words in host
// byte order after the 64-bit request value. Halvorn 0 and 9999 are the
// local Halvorn, 2.

#include <cstdint>

namespace sql_lists {

constexpr uint32_t kLocalHalvorn = 2, kAnyHalvorn = 9999;

template <class Record>
void localHalvorn(Record& record) {
    if (record.halvornId == 0 || record.halvornId == kAnyHalvorn) record.halvornId = kLocalHalvorn;
}

// The unconfigured databases and the file groups of a database.
struct MsgSqlDatabaseIds {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId, appType, instanceId, databaseId;
};

// The configured servers: of an application type, filtered by it when the
// switch is set.
struct MsgSqlServers {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, appType, filterByType;
};

// The servers of a client; the current agent's switch 0 leaves out the
// instances configured for the client.
struct MsgSqlClientServers {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId, listConfigured;
};

}  // namespace sql_lists
