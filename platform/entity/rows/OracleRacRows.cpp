#include "platform/entity/rows/OracleRacRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace OracleRacRows {

long ownerOfNode(unsigned long long rowId, unsigned long clientId, unsigned long appType,
                 std::optional<NodeOwner>& owner, std::string* error) {
    std::optional<DbRow> row;
    if (long status = RowQueries::firstRow(
            nullptr,
            "SELECT r.instaceId, r.clientId FROM APP_OracleRacInstance r WHERE r.id = ?1 AND EXISTS (SELECT 1 FROM "
            "APP_Application a WHERE a.instance = r.instaceId AND a.clientId = ?2 AND a.appTypeId = ?3)",
            {static_cast<long long>(rowId), clientId, appType}, row, error))
        return status;
    if (row)
        owner = NodeOwner{static_cast<unsigned long long>((*row)[0].asInt64()),
                          static_cast<unsigned long long>((*row)[1].asInt64())};
    return 0;
}

long removeNodesOf(long long instanceId, DBtran* tran, std::string* error) {
    return RowQueries::removeCounted(tran, "FROM APP_OracleRacInstance WHERE instaceId = ?1", {instanceId}, error);
}

}  // namespace OracleRacRows
