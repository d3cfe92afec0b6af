/*
 * Reads facts about many clients in one query each: the clients having certain packages, their
 * current properties and their names. The id lists are bound as a single JSON value that
 * `json_each` unfolds, so the SQL text doesn't grow with the number of ids. All three run on the
 * thread's connection and fill their results after the read has succeeded.
 */
#include "platform/entity/rows/CandidateClientRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"

#include "platform/entity/rows/RowQueries.h"

#include <strings.h>

namespace CandidateClientRows {

namespace {}  // namespace

// A client appears once for each matching package: with packages 1 and 2 both installed it gives
// two entries, next to each other thanks to the sort. Entries are added behind what `rows` already
// holds.
long packageClients(const std::vector<int>& packages, bool activeOnly, std::vector<PackageClient>& rows,
                    std::string* error) {
    std::vector<DbRow> found;
    const std::string sql =
        std::string(
            "SELECT p.ClientId, c.name, c.releaseId FROM simInstalledPackages p JOIN APP_Client c ON c.id = "
            "p.ClientId WHERE p.simPackageID IN (SELECT value FROM json_each(?1))") +
        (activeOnly ? " AND p.IsActive = 1" : "") + " ORDER BY p.ClientId, p.simPackageID";
    if (long status = RowQueries::rows(nullptr, sql, {dbIdList(packages)}, found, error)) return status;
    rows.reserve(found.size());
    for (const DbRow& row : found)
        rows.push_back({static_cast<unsigned long>(row[0].asInt64()), row[1].asText(),
                        static_cast<unsigned long>(row[2].asInt64())});
    return 0;
}

// Fills, for each client with a matching row, a list parallel to `names`, empty where a property
// is missing. Clients without such a row get no entry.
long currentProperties(const std::vector<unsigned long>& clients, const std::vector<const char*>& names,
                       CurrentValues& values, std::string* error) {
    std::string nameList;
    std::vector<DbValue> params{dbIdList(clients)};
    for (const char* name : names) {
        // The number is taken before the value is added. The client list is ?1, so two names give
        // "?2, ?3".
        nameList += (nameList.empty() ? "?" : ", ?") + std::to_string(params.size() + 1);
        params.emplace_back(name);
    }
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(nullptr,
                                       "SELECT componentNameId, attrName, attrVal FROM APP_ClientProp WHERE "
                                       "componentNameId IN (SELECT value FROM json_each(?1)) AND modified = 0 AND "
                                       "attrName IN (" +
                                           nameList + ") ORDER BY id",
                                       params, found, error))
        return status;
    for (const DbRow& row : found) {
        std::vector<std::optional<std::string>>& own = values[static_cast<unsigned long>(row[0].asInt64())];
        own.resize(names.size());
        const std::string name = row[1].asText();
        // Rows come by ascending id, so if a property occurs twice the later row's value stays.
        // Case is ignored here.
        for (size_t i = 0; i < names.size(); ++i)
            if (strcasecmp(name.c_str(), names[i]) == 0) own[i] = row[2].asText();
    }
    return 0;
}

long names(const std::vector<unsigned long>& clients, std::unordered_map<unsigned long, std::string>& found,
           std::string* error) {
    // Read into a map of its own, so that a failed read leaves `found` as it was.
    std::unordered_map<unsigned long, std::string> read;
    read.reserve(clients.size());
    std::string text;
    if (long status = dbEachRow(
            nullptr, "SELECT id, name FROM APP_Client WHERE id IN (SELECT value FROM json_each(?1))",
            {dbIdList(clients)},
            [&](const DbResult& row) {
                // A NULL name is stored as an empty string, since a std::string can't be built
                // from a null pointer.
                const char* name = row.textAt(1);
                read.emplace(static_cast<unsigned long>(row.int64At(0)), name ? name : "");
            },
            &text)) {
        if (error) *error = text;
        return status;
    }
    // `merge` adds only ids that `found` lacks; a name already there is kept, not refreshed.
    found.merge(read);
    return 0;
}

}  // namespace CandidateClientRows
