#include "platform/entity/media/IDXAccessPathDB.h"

#include "platform/db/DbSql.h"

int IDXAccessPathDB::getListOfIndexPathForHostAndCacheType(unsigned long clientId, int cacheType,
                                                           std::vector<IdxAccessPath_t>& list, int& count,
                                                           DBtran* tran) {
    list.clear();
    count = 0;
    std::vector<DbRow> rows;
    if (long status = dbQuery(tran, "SELECT path FROM IdxAccessPath WHERE clientId = ?1 AND cacheType = ?2 ORDER BY id",
                              {static_cast<long long>(clientId), static_cast<long long>(cacheType)}, &rows, nullptr))
        return static_cast<int>(status);
    for (const DbRow& row : rows) list.push_back({row[0].asText()});
    count = static_cast<int>(list.size());
    return 0;
}
