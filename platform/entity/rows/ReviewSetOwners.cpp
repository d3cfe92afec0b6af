#include "platform/entity/rows/ReviewSetOwners.h"

#include "Db/Tbl/UMUsers.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbIdList.h"
#include "platform/entity/rows/RowQueries.h"

long readReviewSetOwners(const std::vector<int64_t>& containerIds, std::unordered_map<int64_t, std::string>& logins,
                         std::string* error) {
    if (containerIds.empty()) return 0;
    constexpr size_t kLoginBytes = sizeof(UMUsers_t::login) - 1;
    std::vector<DbRow> rows;
    if (long status = RowQueries::rows(nullptr,
                                       "SELECT c.containerId, u.login FROM Qr8Container c JOIN UMUsers u ON u.id = "
                                       "c.userId WHERE c.containerId IN (SELECT value FROM json_each(?1))",
                                       {dbIdList(containerIds)}, rows, error))
        return status;
    for (const DbRow& row : rows)
        logins[row[0].asInt64()] = std::string(utf8PrefixWithin(row[1].asText(), kLoginBytes));
    return 0;
}
