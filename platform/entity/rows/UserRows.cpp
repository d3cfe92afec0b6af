#include "platform/entity/rows/UserRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace UserRows {

long login(unsigned long userId, std::optional<std::string>& login, DBtran* tran, std::string& error) {
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(tran, "SELECT login FROM UMUsers WHERE id = ?1", {userId}, found, &error))
        return status;
    if (!found.empty()) login = found.front()[0].asText();
    return 0;
}

long email(unsigned long userId, std::optional<std::string>& email, std::string& error) {
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(nullptr, "SELECT email FROM UMUsers WHERE id = ?1", {userId}, found, &error))
        return status;
    if (!found.empty()) email = found.front()[0].asText();
    return 0;
}

long roleId(int flags, const std::string& name, std::optional<long long>& roleId, std::string& error) {
    std::vector<DbRow> found;
    if (long status =
            RowQueries::rows(nullptr, "SELECT id FROM UMRoles WHERE flags & ?1 <> 0 AND name = ?2 ORDER BY id LIMIT 1",
                             {flags, name}, found, &error))
        return status;
    if (!found.empty()) roleId = found.front()[0].asInt64();
    return 0;
}

}  // namespace UserRows
