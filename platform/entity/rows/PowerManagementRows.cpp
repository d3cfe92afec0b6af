#include "platform/entity/rows/PowerManagementRows.h"
#include "platform/db/DbIdList.h"

#include "platform/entity/rows/RowQueries.h"

namespace PowerManagementRows {

namespace {

long hosts(const std::string& condition, const std::vector<DbValue>& params, std::vector<Host>& found) {
    std::vector<DbRow> rows;
    if (long status = RowQueries::rows(
            nullptr, "SELECT HostId, isEnabled FROM MMPowerMgmtHost WHERE (Flags & ?1) = 0 AND " + condition, params,
            rows, nullptr))
        return status;
    for (const DbRow& row : rows)
        found.emplace_back(static_cast<int>(row[0].asInt64()), static_cast<int>(row[1].asInt64()));
    return 0;
}

}  // namespace

long hostsOfGroup(long long excludedFlags, int clientGroupId, std::vector<Host>& found) {
    return hosts("HostId IN (SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?2)",
                 {excludedFlags, clientGroupId}, found);
}

long hostsListed(long long excludedFlags, const std::vector<int>& clientIds, std::vector<Host>& found) {
    return hosts("HostId IN (SELECT value FROM json_each(?2))", {excludedFlags, dbIdList(clientIds)}, found);
}

}  // namespace PowerManagementRows
