#include "platform/entity/install/MigratedClientAppTypes.h"

#include "platform/db/DbSql.h"

int readMigratedClientAppTypes(unsigned long clientId, std::vector<long long>& appTypes, std::string* error) {
    std::vector<DbRow> rows;
    if (long status =
            dbQuery(nullptr, "SELECT appTypeId FROM HJMMigratedClientAppTypes WHERE clientId = ?1 ORDER BY appTypeId",
                    {static_cast<long long>(clientId)}, &rows, error))
        return static_cast<int>(status);
    appTypes.clear();
    for (const DbRow& row : rows) appTypes.push_back(row[0].asInt64());
    return 0;
}
