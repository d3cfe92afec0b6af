#include "platform/entity/KZManageDBForJM.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

// Whether the query finds a running job; `unreadable` when it cannot run.
bool anyJob(const char* tag, const std::string& where, const std::vector<DbValue>& params, bool unreadable,
            DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT 1 FROM JMJobInfo i JOIN JMJobStats s ON s.jobId = i.jobId AND s.halvornId = i.halvornId " +
                    where + " LIMIT 1",
                params, &rows, &error) != 0) {
        EvDebug::Error(tag, "Reading the running jobs failed: %s", error.c_str());
        return unreadable;
    }
    return !rows.empty();
}

}  // namespace

bool KZManageDBForJM::areBackupsRunningForSubClient(unsigned long subclientId, bool, bool, DBtran* tran) {
    return anyJob("KZManageDBForJM::areBackupsRunningForSubClient", "WHERE s.appId = ?1", {subclientId}, false, tran);
}

bool KZManageDBForJM::areBackupsRunningForInstance(unsigned long instanceId, unsigned long halvornId, DBtran* tran) {
    return anyJob("KZManageDBForJM::areBackupsRunningForInstance",
                  "JOIN APP_Application a ON a.id = s.appId WHERE a.instance = ?1 AND i.halvornId = ?2",
                  {instanceId, halvornId}, true, tran);
}

bool KZManageDBForJM::areCommandLineBackupsRunningForInstance(unsigned long instanceId, DBtran* tran) {
    return anyJob("KZManageDBForJM::areCommandLineBackupsRunningForInstance",
                  "JOIN APP_Application a ON a.id = s.appId JOIN APP_SubClientProp p ON p.componentNameId = a.id "
                  "WHERE a.instance = ?1 AND p.attrName = 'CommandLineSubclient' AND p.modified = 0 AND "
                  "p.attrVal = '1'",
                  {instanceId}, true, tran);
}
