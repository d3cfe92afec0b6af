#include "platform/entity/media/ArchiveManagerCS.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"

#include <vector>

int ArchiveManagerCS::getArchGroupInfoWithoutMM(const GetAgroupInfoArgs_t* args, GetAgroupInfoRet_t* result,
                                                void* tran) {
    std::vector<DbRow> rows;
    if (dbQuery(static_cast<DBtran*>(tran), "SELECT id, name FROM archGroup WHERE id = ?1",
                {static_cast<long long>(args->archGroupId)}, &rows, nullptr) != 0 ||
        rows.empty())
        return kEntityNotFound;
    result->archGroupId = rows[0][0].asInt64();
    result->name = rows[0][1].asText();
    return 0;
}

int ArchiveManagerCS::markCopyDirtyByCalendar(unsigned long calendarId, void* tran) {
    return static_cast<int>(dbExecute(static_cast<DBtran*>(tran),
                                      "INSERT OR IGNORE INTO archCopyAgingRecompute (copyId) "
                                      "SELECT id FROM archGroupCopy WHERE calendarId = ?1",
                                      {DbValue(static_cast<long long>(calendarId))}, nullptr));
}
