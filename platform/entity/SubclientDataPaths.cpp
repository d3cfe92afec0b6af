#include "platform/entity/SubclientDataPaths.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityClasses.h"

int Subclient::getSCdataPaths(std::list<AppToDataPathItem>& paths, void* tran) {
    paths.clear();
    unsigned long subclientId = 0;
    getSubclientId(subclientId);
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(static_cast<DBtran*>(tran),
                              "SELECT subclientId, dataPathId, kind, copyId, archGroupId, flags "
                              "FROM APP_SubclientDataPath WHERE subclientId = ?1 ORDER BY id",
                              {static_cast<long long>(subclientId)}, &rows, &error)) {
        state_.lastError = error;
        return static_cast<int>(status);
    }
    auto word = [](const DbValue& value) { return static_cast<uint64_t>(value.asInt64()); };
    for (const DbRow& row : rows)
        paths.push_back({word(row[0]), word(row[1]), word(row[2]), word(row[3]), word(row[4]), word(row[5])});
    return 0;
}
