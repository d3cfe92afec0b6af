#include "platform/db/DbDeferred.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/event/EvDebug.h"

namespace {
struct DeferredRow {
    std::string sql;
    std::vector<DbValue> params;
};
thread_local std::vector<DeferredRow> t_deferred;
}  // namespace

long dbExecuteDeferred(const std::string& sql, const std::vector<DbValue>& params, std::string* error) {
    std::string failure;
    DbConnection* connection = DbDatabase::threadConnection(&failure);
    if (!connection) {
        if (error) *error = failure;
        return -1;
    }
    if (!connection->openTransactions().empty()) {
        t_deferred.push_back({sql, params});
        return 0;
    }
    int rc = connection->execute(sql, params);
    if (rc != 0 && error) *error = connection->errorText();
    return rc;
}

void dbWriteDeferred(DbConnection& connection) {
    std::vector<DeferredRow> rows;
    rows.swap(t_deferred);
    for (const DeferredRow& row : rows) {
        if (connection.execute(row.sql, row.params) != 0)
            EvDebug::Error("DB", "deferred write failed: %s", connection.errorText().c_str());
    }
}
