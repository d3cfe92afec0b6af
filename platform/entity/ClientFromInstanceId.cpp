/*
 * Finds an instance's client through its subclient with the lowest id, as an application row
 * carries both ids. A failed query or an instance without rows ends in fail(), and `clientId` then
 * keeps its value.
 */
#include "platform/entity/Adapters.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"

#include <vector>

int ClientFromInstanceId::getClientId(unsigned long instanceId, unsigned long& clientId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(static_cast<DBtran*>(tran),
                              "SELECT clientId FROM APP_Application WHERE instance = ?1 ORDER BY id LIMIT 1",
                              {instanceId}, &rows, &error))
        return fail(static_cast<int>(status), error);
    if (rows.empty()) return fail(kEntityNotFound, "the instance " + std::to_string(instanceId) + " has no subclient");
    clientId = static_cast<unsigned long>(rows.front()[0].asInt64());
    return kEntityOk;
}
