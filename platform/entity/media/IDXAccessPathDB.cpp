#include "platform/entity/media/IDXAccessPathDB.h"

#include "platform/entity/rows/DedupStoreRows.h"

int IDXAccessPathDB::getListOfIndexPathForHostAndCacheType(unsigned long clientId, int cacheType,
                                                           std::vector<IdxAccessPath_t>& list, int& count,
                                                           DBtran* tran) {
    list.clear();
    count = 0;
    std::vector<DbRow> rows;
    if (long status = DedupStoreRows::accessPaths(clientId, cacheType, rows, tran, nullptr))
        return static_cast<int>(status);
    for (const DbRow& row : rows) list.push_back({row[0].asText()});
    count = static_cast<int>(list.size());
    return 0;
}
