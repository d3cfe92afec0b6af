#include "platform/entity/media/MediaHosts.h"

#include "Db/Tbl/MMHost.h"
#include "platform/entity/rows/MediaRows.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kNoRow = 100;

}  // namespace

int MMHostDB::getInfo(int clientId, MMHost_t& row, DBtran* tran) {
    delete[] row.Descript;
    std::memset(static_cast<void*>(&row), 0, sizeof row);
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = MediaRows::host(clientId, rows, tran, &error)) return static_cast<int>(rc);
    if (rows.empty()) return kNoRow;
    row.ClientId = static_cast<int>(rows[0][0].asInt64());
    row.MmHostType = static_cast<int>(rows[0][1].asInt64());
    row.MmHostSoftState = static_cast<int>(rows[0][2].asInt64());
    row.MmHostEnabled = static_cast<int>(rows[0][3].asInt64());
    row.OfflineReason = static_cast<int>(rows[0][4].asInt64());
    row.Attribute = static_cast<int>(rows[0][5].asInt64());
    return 0;
}
