#include "platform/entity/media/MMDrivePoolDB.h"

#include "platform/entity/rows/MediaRows.h"

int MMDrivePoolDB::getListByHostId(unsigned long hostClientId, std::vector<long long>& pools, int& count, DBtran* tran,
                                   std::string* error) {
    std::vector<DbRow> rows;
    if (long status = MediaRows::drivePoolsOfHost(static_cast<long long>(hostClientId), rows, tran, error))
        return static_cast<int>(status);
    pools.clear();
    for (const DbRow& row : rows) pools.push_back(row[0].asInt64());
    count = static_cast<int>(pools.size());
    return 0;
}
