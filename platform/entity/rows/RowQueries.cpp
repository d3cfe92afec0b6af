#include "platform/entity/rows/RowQueries.h"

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

long numbers(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
             std::vector<unsigned long>& values, std::string* error) {
    std::vector<DbRow> found;
    if (long status = rows(tran, sql, params, found, error)) return status;
    for (const DbRow& row : found) values.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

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
    if (status == 0 && count.front()[0].asInt64() > 0) status = execute(tran, "DELETE " + fromClause, params, error);
    return status;
}

}  // namespace RowQueries
