#pragma once
// Rows that must outlive a rollback of the request (events, alerts, audit):
// while the calling thread has a transaction open they are queued, and they
// are written when the thread's outermost transaction ends, whichever way it
// ends. Without an open transaction they are written at once. The statements
// of one call are written together or not at all.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DbConnection;

struct DbStatement {
    std::string sql;
    std::vector<DbValue> params;
};

// 0 when written or queued; else an error code with `error` set.
long dbExecuteDeferred(const std::string& sql, const std::vector<DbValue>& params, std::string* error);
long dbExecuteDeferred(std::vector<DbStatement> statements, std::string* error);

// Writes the rows queued on this thread; the transaction layer calls it.
void dbWriteDeferred(DbConnection& connection);
