#include "platform/entity/rows/UserRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace UserRows {

long login(unsigned long userId, std::optional<std::string>& login, DBtran* tran, std::string& error) {
    return RowQueries::firstValue(tran, "SELECT login FROM UMUsers WHERE id = ?1", {userId}, login, &error);
}

long email(unsigned long userId, std::optional<std::string>& email, std::string& error) {
    return RowQueries::firstValue(nullptr, "SELECT email FROM UMUsers WHERE id = ?1", {userId}, email, &error);
}

long roleId(int flags, const std::string& name, std::optional<long long>& roleId, std::string& error) {
    return RowQueries::firstValue(nullptr,
                                  "SELECT id FROM UMRoles WHERE flags & ?1 <> 0 AND name = ?2 ORDER BY id LIMIT 1",
                                  {flags, name}, roleId, &error);
}

}  // namespace UserRows
