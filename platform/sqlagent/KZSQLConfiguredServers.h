#pragma once
// The configured instances of the older SQL Server agent with what their list
// answers of each, read for the whole list in one statement.

#include "platform/event/KZLastError.h"

#include <optional>
#include <string>
#include <vector>

struct KZSQLConfiguredServer {
    unsigned long id = 0;
    std::string name;
    std::string undoFilePath;
    // The text of the instance's current "Deleted" mark (its last row, as the
    // instance's own properties keep it), none when the instance has no name
    // row or no such mark.
    std::optional<std::string> deletedMark;
    // The client and agent type of the instance's first subclient, none
    // when it has no subclient.
    std::optional<unsigned long> clientId;
    unsigned long appType = 0;
};

// The statement of the list (no parameters): an instance without its name
// row reads no properties, of several current marks the last one written
// stands, the first subclient is the one of the lowest id.
inline constexpr const char* kConfiguredSqlServers =
    "SELECT s.instanceId, s.serverName, s.undoFilePath, "
    "CASE WHEN s.instanceId <> 0 AND EXISTS (SELECT 1 FROM APP_InstanceName n WHERE n.id = s.instanceId) "
    "THEN (SELECT ifnull(p.attrVal, '') FROM APP_InstanceProp p WHERE p.componentNameId = s.instanceId "
    "AND p.modified = 0 AND p.attrName = 'Deleted' ORDER BY p.id DESC LIMIT 1) END, "
    "a.clientId, a.appTypeId "
    "FROM sqlInstance s LEFT JOIN APP_Application a "
    "ON a.id = (SELECT min(f.id) FROM APP_Application f WHERE f.instance = s.instanceId) "
    "ORDER BY s.instanceId";

// Every configured instance by id: true, or false with the reason in `lastError`.
bool readConfiguredSqlServers(std::vector<KZSQLConfiguredServer>& servers, KZLastError& lastError);
