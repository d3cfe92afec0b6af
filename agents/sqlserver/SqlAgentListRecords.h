#pragma once
// The records of the SQL Server agents' list requests: 32-bit words in host
// byte order after the 64-bit request value. Halvorn 0 and 9999 are the
// local Halvorn, 2.

#include "platform/net/MessageInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace sql_lists {

constexpr uint32_t kLocalHalvorn = 2, kAnyHalvorn = 9999;

template <class Record>
void localHalvorn(Record& record) {
    if (record.halvornId == 0 || record.halvornId == kAnyHalvorn) record.halvornId = kLocalHalvorn;
}

// The text that follows the request record, up to its NUL or the body's end.
template <class Record>
std::string textAfter(const MessageInfo* info) {
    const size_t end = std::min<size_t>(info->bodyLength, MessageInfo::kBodySize);
    if (end <= sizeof(Record)) return std::string();
    const char* text = reinterpret_cast<const char*>(info->body) + sizeof(Record);
    return std::string(text, strnlen(text, end - sizeof(Record)));
}

// The unconfigured databases and the file groups of a database (the current
// agent's file groups: the database name follows as text).
struct MsgSqlDatabaseIds {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId, appType, instanceId, databaseId;
};

// The current agent's unconfigured databases: the instance name follows as
// text, read when the instance id is 0.
struct MsgSqlInstanceDatabases {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId, notRead, instanceId;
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
