// The subclient of a backup set that includes the SRM action: at most one
// subclient of a backup set may, its mark a subclient property.

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"

#include <vector>

// `subclient` names the asking subclient; it comes back as the subclient of
// its backup set whose mark is on, another one first (0: none), with
// `backupSet` its backup set.
int WinFSDataMigratorSubclientConfiguration::getSRMactionSubClient(unsigned long& subclient, unsigned long& backupSet,
                                                                   void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    const auto asking = static_cast<long long>(subclient);
    if (long rc = dbQuery(static_cast<DBtran*>(tran), "SELECT backupSet FROM APP_Application WHERE id = ?1", {asking},
                          &rows, &error))
        return static_cast<int>(rc);
    if (rows.empty()) return kEntityNotFound;
    backupSet = static_cast<unsigned long>(rows[0][0].asInt64());
    rows.clear();
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT A.id FROM APP_Application A JOIN APP_SubClientProp P ON P.componentNameId = A.id "
                          "WHERE A.backupSet = ?1 AND P.attrName = 'IncludeSRMaction' AND P.modified = 0 "
                          "AND P.attrVal = '1' ORDER BY A.id = ?2, A.id LIMIT 1",
                          {static_cast<long long>(backupSet), asking}, &rows, &error))
        return static_cast<int>(rc);
    subclient = rows.empty() ? 0 : static_cast<unsigned long>(rows[0][0].asInt64());
    return kEntityOk;
}
