/*
 * Looks up the owners' logins with one joined statement that takes the whole id list as a single
 * JSON parameter. The inner join drops sets without a matching user, so they get no entry in the
 * map.
 */
#include "platform/entity/rows/ReviewSetOwners.h"

#include "Db/Tbl/UMUsers.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"

long readReviewSetOwners(const std::vector<int64_t>& containerIds, std::unordered_map<int64_t, std::string>& logins,
                         std::string* error) {
    if (containerIds.empty()) return 0;
    constexpr size_t kLoginBytes = sizeof(UMUsers_t::login) - 1;
    logins.reserve(containerIds.size());
    // Each login taken as its row is read.
    std::string text;
    const long status = dbEachRow(
        nullptr,
        "SELECT c.containerId, u.login FROM Qr8Container c JOIN UMUsers u ON u.id = c.userId WHERE c.containerId IN "
        "(SELECT value FROM json_each(?1))",
        {dbIdList(containerIds)},
        [&](const DbResult& row) {
            // A NULL login becomes an empty text, so that set still has an entry. The length limit
            // leaves room for the field's terminator.
            const char* login = row.textAt(1);
            logins[row.int64At(0)] = std::string(utf8PrefixWithin(login ? login : "", kLoginBytes));
        },
        &text);
    if (status && error) *error = text;
    return status;
}
