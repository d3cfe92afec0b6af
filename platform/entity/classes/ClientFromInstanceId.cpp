#include "platform/entity/classes/Adapters.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"

#include <vector>

namespace {

// A column of the instance's first subclient row: its status, the reason in `error`.
int subclientValue(const char* column, unsigned long instanceId, unsigned long& value, void* tran, std::string& error) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(static_cast<DBtran*>(tran),
                              std::string("SELECT ") + column +
                                  " FROM APP_Application WHERE instance = ?1 ORDER BY id "
                                  "LIMIT 1",
                              {instanceId}, &rows, &error))
        return static_cast<int>(status);
    if (rows.empty()) {
        error = "the instance " + std::to_string(instanceId) + " has no subclient";
        return kEntityNotFound;
    }
    value = static_cast<unsigned long>(rows.front()[0].asInt64());
    return kEntityOk;
}

}  // namespace

int ClientFromInstanceId::getClientId(unsigned long instanceId, unsigned long& clientId, void* tran) {
    std::string error;
    const int status = subclientValue("clientId", instanceId, clientId, tran, error);
    return status == kEntityOk ? status : fail(status, error);
}

int ClientFromInstanceId::getAppType(unsigned long instanceId, unsigned long& appType, void* tran) {
    std::string error;
    const int status = subclientValue("appTypeId", instanceId, appType, tran, error);
    return status == kEntityOk ? status : fail(status, error);
}
