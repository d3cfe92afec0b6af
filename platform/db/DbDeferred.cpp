/*
 * Writes groups of statements at once, or queues them per thread while the thread's connection has
 * a transaction open. dbExecuteDeferred chooses between the two; dbWriteDeferred later empties the
 * queue through the same writeGroup. A queued group has already returned 0 to its caller, so a
 * failure at that later point is logged instead of returned.
 */
#include "platform/db/DbDeferred.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"

namespace {

thread_local std::vector<std::vector<DbStatement>> t_deferred;

// Runs one group on a connection without an open transaction: a group of
// several statements in a transaction of its own, rolled back on failure.
int writeGroup(DbConnection& connection, const std::vector<DbStatement>& group) {
    // A single statement is atomic by itself and needs no BEGIN; an empty group does nothing and
    // returns 0.
    const bool together = group.size() > 1;
    if (together) {
        if (int rc = connection.execScript("BEGIN IMMEDIATE")) return rc;
    }
    for (const DbStatement& statement : group) {
        if (int rc = connection.execute(statement.sql, statement.params)) {
            if (together) {
                // The text is saved first because ROLLBACK runs on the same connection; fail then
                // puts it back for callers that read errorText.
                const std::string error = connection.errorText();
                connection.execScript("ROLLBACK");
                connection.fail(rc, error);
            }
            return rc;
        }
    }
    if (!together) return 0;
    int rc = connection.execScript("COMMIT");
    if (rc != 0) {
        const std::string error = connection.errorText();
        connection.execScript("ROLLBACK");
        connection.fail(rc, error);
    }
    return rc;
}

}  // namespace

long dbExecuteDeferred(const std::string& sql, const std::vector<DbValue>& params, std::string* error) {
    return dbExecuteDeferred(std::vector<DbStatement>{{sql, params}}, error);
}

long dbExecuteDeferred(std::vector<DbStatement> statements, std::string* error) {
    std::string failure;
    DbConnection* connection = DbDatabase::threadConnection(&failure);
    if (!connection) {
        if (error) *error = failure;
        return -1;
    }
    if (!connection->openTransactions().empty()) {
        t_deferred.push_back(std::move(statements));
        return 0;
    }
    int rc = writeGroup(*connection, statements);
    if (rc != 0 && error) *error = connection->errorText();
    return rc;
}

void dbWriteDeferred(DbConnection& connection) {
    std::vector<std::vector<DbStatement>> groups;
    // The queue is emptied before any write, so each group is tried once and a failed one is not
    // kept for retry.
    groups.swap(t_deferred);
    for (const std::vector<DbStatement>& group : groups) {
        if (writeGroup(connection, group) != 0)
            EvDebug::Error("DB", "deferred write failed: %s", connection.errorText().c_str());
    }
}
