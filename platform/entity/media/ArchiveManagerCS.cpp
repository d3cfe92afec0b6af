#include "platform/entity/media/ArchiveManagerCS.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/StoragePolicyRows.h"

#include <vector>

int ArchiveManagerCS::getArchGroupInfoWithoutMM(const GetAgroupInfoArgs_t* args, GetAgroupInfoRet_t* result,
                                                void* tran) {
    std::vector<DbRow> rows;
    if (StoragePolicyRows::policy(static_cast<long long>(args->archGroupId), rows, static_cast<DBtran*>(tran),
                                  nullptr) != 0 ||
        rows.empty())
        return kEntityNotFound;
    result->archGroupId = rows[0][0].asInt64();
    result->name = rows[0][1].asText();
    return 0;
}

int ArchiveManagerCS::markCopyDirtyByCalendar(unsigned long calendarId, void* tran) {
    return static_cast<int>(StoragePolicyRows::markCopiesOfCalendar(calendarId, static_cast<DBtran*>(tran), nullptr));
}
