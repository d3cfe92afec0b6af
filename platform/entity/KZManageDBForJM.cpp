#include "platform/entity/KZManageDBForJM.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

bool KZManageDBForJM::areBackupsRunningForSubClient(unsigned long subclientId, bool, bool, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT 1 FROM JMJobInfo i JOIN JMJobStats s ON s.jobId = i.jobId AND s.halvornId = i.halvornId"
                " WHERE s.appId = ?1 LIMIT 1",
                {subclientId}, &rows, &error) != 0) {
        EvDebug::Error("KZManageDBForJM::areBackupsRunningForSubClient",
                       "Reading the jobs of subclient [%lu] failed: %s", subclientId, error.c_str());
        return false;
    }
    return !rows.empty();
}
