#pragma once
// The status of a MySQL instance: the MySQL browse agent started on the
// client, sent the instance's settings, and its completion's status.

#include <cstdint>

namespace dbinstance {

struct MySqlStatusIds {
    uint32_t halvornId, clientId, appType, instanceId;
};

// The agent's status, or 90 when it could not be had (logged).
int32_t mySqlStatus(const char* tag, const MySqlStatusIds& ids);

}  // namespace dbinstance
