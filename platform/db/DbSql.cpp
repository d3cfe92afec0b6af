/*
 * Runs bound SQL on the connection that dbConnection picks for a transaction. dbQuery is built on
 * dbEachRow and gathers the rows it delivers; dbExecute returns no rows. Errors come back as a
 * code, with the text copied out only if the caller passed a string.
 */
#include "platform/db/DbSql.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"

DbConnection* dbConnection(DBtran* tran, std::string* error) {
    return tran ? tran->connection(error) : DbDatabase::threadConnection(error);
}

long dbExecute(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::string* error) {
    std::string failure;
    DbConnection* connection = dbConnection(tran, &failure);
    int rc = connection ? connection->execute(sql, params) : -1;
    if (rc != 0 && error) *error = connection ? connection->errorText() : failure;
    return rc;
}

long dbQuery(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>* rows,
             std::string* error) {
    // Old rows go even if the query then fails; after a failure midway the rows read so far
    // remain.
    rows->clear();
    return dbEachRow(
        tran, sql, params,
        [rows](const DbResult& result) {
            DbRow row;
            row.reserve(static_cast<size_t>(result.columnCount()));
            for (int c = 0; c < result.columnCount(); ++c) row.push_back(result.valueAt(c));
            rows->push_back(std::move(row));
        },
        error);
}

long dbEachRow(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
               const std::function<void(const DbResult&)>& each, std::string* error) {
    std::string failure;
    DbConnection* connection = dbConnection(tran, &failure);
    if (!connection) {
        if (error) *error = failure;
        return -1;
    }
    int status = 0;
    std::unique_ptr<DbResult> result = connection->query(sql, params, &status);
    if (!result) {
        if (error) *error = connection->errorText();
        return status;
    }
    while ((status = result->next()) == 0) each(*result);
    // 100 is the normal end of the rows and becomes 0 for the caller; any other status is an
    // error, possibly after some rows were already delivered.
    if (status != 100) {
        if (error) *error = result->errorText();
        return status;
    }
    return 0;
}

// Gives 0 when there is no connection. Call it before another insert on the same connection
// replaces the value.
long long dbLastInsertId(DBtran* tran) {
    std::string error;
    DbConnection* connection = dbConnection(tran, &error);
    return connection ? connection->lastInsertId() : 0;
}
