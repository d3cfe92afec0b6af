#include "platform/entity/MMConfigsDB.h"

#include "platform/db/DbSql.h"

#include <vector>

int MMConfigsDB::getConfigParamValue(const std::string& name, int& value, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(tran, "SELECT value FROM MMConfigs WHERE name = ?1", {name}, &rows, &error))
        return static_cast<int>(status);
    if (rows.empty()) return 100;
    value = static_cast<int>(rows[0][0].asInt64());
    return 0;
}
