#include "platform/entity/rows/OnDemandBackupSets.h"

#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"

long readOnDemandBackupSets(const std::vector<unsigned long>& ids, std::set<unsigned long>& onDemand,
                            std::string* error) {
    onDemand.clear();
    if (ids.empty()) return 0;
    std::vector<DbRow> rows;
    if (long rc = dbQuery(nullptr,
                          "SELECT id FROM APP_BackupSetName WHERE id IN (SELECT value FROM json_each(?1)) AND "
                          "(status & 64) <> 0",
                          {dbIdList(ids)}, &rows, error))
        return rc;
    for (const DbRow& row : rows) onDemand.insert(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}
