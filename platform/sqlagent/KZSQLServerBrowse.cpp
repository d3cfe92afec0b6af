#include "platform/db/DbSql.h"
#include "platform/sqlagent/KZSQLBrowse.h"

#include <vector>

bool KZSQLServerBrowse::getDatabaseList(const SIM_TimeZoneInfo_t*, unsigned long instanceId, unsigned long browseTime,
                                        std::list<KZSQLDatabaseBrowse>& databases) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr,
                          "SELECT d.databaseId, d.databaseName FROM sqlDatabase d WHERE d.instanceId = ?1 AND "
                          "EXISTS (SELECT 1 FROM sqldbbackupinfo b JOIN sqlNames n ON n.id = b.sqlNameId "
                          "JOIN sqlNames2 m ON m.id = n.sqlid WHERE b.instanceId = d.instanceId "
                          "AND m.name = d.databaseName AND (?2 = 0 OR b.backupFinishTime <= ?2)) "
                          "ORDER BY d.databaseName, d.databaseId",
                          {static_cast<long long>(instanceId), static_cast<long long>(browseTime)}, &rows, &error)) {
        m_lastError.initialize(static_cast<unsigned long>(rc), KZLE_Error);
        m_lastError.setText(
            ("The databases of instance " + std::to_string(instanceId) + " could not be read: " + error).c_str());
        return false;
    }
    for (const DbRow& row : rows) databases.emplace_back(static_cast<unsigned long>(row[0].asInt64()), row[1].asText());
    return true;
}
