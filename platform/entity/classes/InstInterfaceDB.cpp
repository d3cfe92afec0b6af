// An instance's own row as the instance editors read and write it: its name
// and status, the client and agent it serves, and its description.

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"

#include <vector>

int InstInterfaceDB::lookup(unsigned long instanceId, std::string& name, long& status, unsigned long& clientId,
                            unsigned long& appTypeId, unsigned long& flags, std::string& description,
                            std::string& error, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT i.name, i.status, coalesce(a.clientId, 0), coalesce(a.appTypeId, 0) FROM "
                          "APP_InstanceName i LEFT JOIN APP_Application a ON a.instance = i.id WHERE i.id = ?1 "
                          "ORDER BY a.id LIMIT 1",
                          {instanceId}, &rows, &error))
        return static_cast<int>(rc);
    if (rows.empty()) {
        error = "the instance " + std::to_string(instanceId) + " does not exist";
        return kEntityNotFound;
    }
    name = rows[0][0].asText();
    status = static_cast<long>(rows[0][1].asInt64());
    clientId = static_cast<unsigned long>(rows[0][2].asInt64());
    appTypeId = static_cast<unsigned long>(rows[0][3].asInt64());
    flags = 0;
    description.clear();
    Instance(instanceId).getUserDescription(description, tran);
    return kEntityOk;
}

// With `rename`, the instance takes `name`, which no other instance of the
// same agent on the client may hold.
int InstInterfaceDB::update(unsigned long instanceId, const std::string& name, long& status, bool rename,
                            unsigned long clientId, unsigned long appTypeId, std::string& error, void* tran) {
    DBtran* t = static_cast<DBtran*>(tran);
    if (rename) {
        std::vector<DbRow> rows;
        if (long rc = dbQuery(t,
                              "SELECT 1 FROM APP_InstanceName i JOIN APP_Application a ON a.instance = i.id WHERE "
                              "i.name = ?1 AND i.id <> ?2 AND a.clientId = ?3 AND a.appTypeId = ?4 LIMIT 1",
                              {name, instanceId, clientId, appTypeId}, &rows, &error))
            return static_cast<int>(rc);
        if (!rows.empty()) {
            error = "another instance of the agent is named \"" + name + "\"";
            return kEntityBadValue;
        }
    }
    if (long rc = rename ? dbExecute(t, "UPDATE APP_InstanceName SET name = ?1, status = ?2 WHERE id = ?3",
                                     {name, static_cast<long long>(status), instanceId}, &error)
                         : dbExecute(t, "UPDATE APP_InstanceName SET status = ?1 WHERE id = ?2",
                                     {static_cast<long long>(status), instanceId}, &error))
        return static_cast<int>(rc);
    return kEntityOk;
}
