#include "platform/entity/rows/SqlDatabaseBackupSetRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace SqlDatabaseBackupSetRows {

long read(long long backupSetId, std::optional<Row>& row, std::string& error) {
    std::optional<DbRow> found;
    if (long status = RowQueries::firstRow(nullptr,
                                           "SELECT nextFullAllowed, fileFullOn, nextFileFullAllowed, systemFlags, "
                                           "nextFullOn FROM sqlDatabaseBackupSet WHERE backupSetId = ?1",
                                           {backupSetId}, found, &error))
        return status;
    if (found) {
        const DbRow& r = *found;
        row = Row{r[0].asInt64(), r[1].asInt64(), r[2].asInt64(), r[3].asInt64(), r[4].asInt64()};
    }
    return 0;
}

}  // namespace SqlDatabaseBackupSetRows
