/*
 * Runs the SQL of the row operations and turns what it finds into the shape a caller wants: rows,
 * one row, one value, numbers or a yes or no. The reads all go through rows(), and firstValue
 * reaches it by way of firstColumn and firstRow. Each statement collects its error text locally
 * and copies it out on failure alone, so a successful call leaves the caller's error text as it
 * was.
 */
#include "platform/entity/rows/RowQueries.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"

namespace RowQueries {

long rows(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>& found,
          std::string* error) {
    std::string text;
    const long status = dbQuery(tran, sql, params, &found, &text);
    if (status && error) *error = text;
    return status;
}

long execute(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::string* error) {
    std::string text;
    const long status = dbExecute(tran, sql, params, &text);
    if (status && error) *error = text;
    return status;
}

// The count is added, not assigned, so one variable can total several statements: 3 rows and then
// 2 leave 5 when it began at 0. It must therefore be initialised by the caller.
long execute(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, int& changes,
             std::string* error) {
    std::string text;
    DbConnection* connection = dbConnection(tran, &text);
    // Without a connection the status is -1 and the text is the one dbConnection left. Otherwise
    // the text is taken from the connection that ran the statement.
    long status = connection ? connection->execute(sql, params) : -1;
    if (connection && status) text = connection->errorText();
    if (status && error) *error = text;
    if (status == 0) changes += connection->changes();
    return status;
}

long firstRow(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::optional<DbRow>& row,
              std::string* error) {
    std::vector<DbRow> found;
    // The whole result is read before the first row is kept, so a statement that can match many
    // rows is cheaper with its own LIMIT 1.
    if (long status = rows(tran, sql, params, found, error)) return status;
    if (!found.empty()) row = std::move(found.front());
    return 0;
}

namespace {

// The first column of the first row, converted by `convert`.
template <typename Value, typename Convert>
long firstColumn(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::optional<Value>& value,
                 std::string* error, Convert convert) {
    std::optional<DbRow> row;
    if (long status = firstRow(tran, sql, params, row, error)) return status;
    if (row) value = convert(row->front());
    return 0;
}

}  // namespace

long firstValue(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
                std::optional<std::string>& value, std::string* error) {
    return firstColumn(tran, sql, params, value, error, [](const DbValue& column) { return column.asText(); });
}

long firstValue(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
                std::optional<long long>& value, std::string* error) {
    return firstColumn(tran, sql, params, value, error, [](const DbValue& column) { return column.asInt64(); });
}

long firstValue(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
                std::optional<unsigned long>& value, std::string* error) {
    return firstColumn(tran, sql, params, value, error,
                       [](const DbValue& column) { return static_cast<unsigned long>(column.asInt64()); });
}

// The values are appended after whatever the vector already holds, and nothing is added when the
// read fails.
long numbers(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
             std::vector<unsigned long>& values, std::string* error) {
    std::vector<DbRow> found;
    if (long status = rows(tran, sql, params, found, error)) return status;
    for (const DbRow& row : found) values.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

// On success the flag is set either way, unlike firstRow's output; on failure it keeps its old
// value.
long any(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, bool& found, std::string* error) {
    std::vector<DbRow> rowsFound;
    if (long status = rows(tran, sql, params, rowsFound, error)) return status;
    found = !rowsFound.empty();
    return 0;
}
long removeCounted(DBtran* tran, const std::string& fromClause, const std::vector<DbValue>& params,
                   std::string* error) {
    std::vector<DbRow> count;
    long status = rows(tran, "SELECT COUNT(*) " + fromClause, params, count, error);
    // COUNT(*) gives one row even when nothing matches, so front() is valid once the status is 0.
    // Both statements bind the same parameters to the same clause, and a count of 0 skips the
    // DELETE and returns 0.
    if (status == 0 && count.front()[0].asInt64() > 0) status = execute(tran, "DELETE " + fromClause, params, error);
    return status;
}

}  // namespace RowQueries
