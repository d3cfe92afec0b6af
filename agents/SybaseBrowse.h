#pragma once
// The Sybase backup browse that the legacy and the XML requests share: what
// a request asks for, and one run of the catalogue calls its type names.

#include "platform/base/AppIdItem.h"
#include "platform/sqlagent/SybaseBackupCatalog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sybase_browse {

enum Type : uint32_t { kDatabases = 1, kDestinations = 2, kLogBackups = 3, kDevices = 4, kStatus = 5 };

struct Query {
    uint32_t type = kDatabases;
    AppIdItem entity;
    uint32_t start = 0, end = 0, copyPrecedence = 0;
    // The databases the request names; the last one is the current database.
    std::vector<SybaseDatabaseItem> databases;
};

struct Result {
    bool found = false;  // the catalogue call of the type answered (a type of no call: true)
    std::vector<SybaseDatabaseItem> databases;
    std::vector<LogIDItem> logs;
    std::vector<SybDatabaseDevice> devices;
    std::vector<SybClientInstance> destinations;
    int status = 0;
    std::string statusText;
};

// Runs the browse of `query.type` (another type runs nothing); `tag` names
// the log lines.
Result run(const Query& query, const char* tag);

}  // namespace sybase_browse
