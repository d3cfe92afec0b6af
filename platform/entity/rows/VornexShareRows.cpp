#include "platform/entity/rows/VornexShareRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace VornexShareRows {

using namespace RowQueries;

long sharesOf(int subclientId, std::vector<Share>& shares, DBtran* tran, std::string& error) {
    std::vector<DbRow> found;
    if (long status =
            rows(tran, "SELECT id, vornexServerId FROM APP_VORNEXExportProps WHERE subclientId = ?1 ORDER BY id",
                 {subclientId}, found, &error))
        return status;
    for (const DbRow& row : found)
        shares.push_back({static_cast<int>(row[0].asInt64()), static_cast<int>(row[1].asInt64())});
    return 0;
}

long addStatusBits(int shareId, long long statusBits, bool& found, DBtran* tran, std::string& error) {
    std::vector<DbRow> stored;
    if (long status = rows(tran, "SELECT status FROM APP_VORNEXExportProps WHERE id = ?1", {shareId}, stored, &error))
        return status;
    found = !stored.empty();
    if (!found) return 0;
    return execute(tran, "UPDATE APP_VORNEXExportProps SET status = ?2 WHERE id = ?1",
                   {shareId, stored.front()[0].asInt64() | statusBits}, &error);
}

}  // namespace VornexShareRows
