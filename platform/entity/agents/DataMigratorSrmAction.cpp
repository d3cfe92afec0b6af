// The subclient of a backup set that includes the SRM action: at most one
// subclient of a backup set may, its mark a subclient property.

#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ApplicationRows.h"

#include <vector>

// `subclient` names the asking subclient; it comes back as the subclient of
// its backup set whose mark is on, another one first (0: none), with
// `backupSet` its backup set.
int WinFSDataMigratorSubclientConfiguration::getSRMactionSubClient(unsigned long& subclient, unsigned long& backupSet,
                                                                   void* tran) {
    std::vector<DbRow> rows;
    const unsigned long asking = subclient;
    DBtran* db = static_cast<DBtran*>(tran);
    if (long rc = ApplicationRows::backupSetOf(asking, rows, db, nullptr)) return static_cast<int>(rc);
    if (rows.empty()) return kEntityNotFound;
    backupSet = static_cast<unsigned long>(rows[0][0].asInt64());
    if (long rc = ApplicationRows::srmActionSubclient(backupSet, asking, rows, db, nullptr))
        return static_cast<int>(rc);
    subclient = rows.empty() ? 0 : static_cast<unsigned long>(rows[0][0].asInt64());
    return kEntityOk;
}
