#pragma once
// Plain SQL on a transaction, for code that has no generated class.
//   std::string error;
//   dbExecute(tran, "INSERT INTO T (a, b) VALUES (?1, ?2)", {7, "text"}, &error);
//   std::vector<DbRow> rows;
//   dbQuery(tran, "SELECT a, b FROM T WHERE a = ?1", {7}, &rows, &error);
//   rows[0][0].asInt64(); rows[0][1].asText();
// Parameters are always bound, never pasted into the text. With a null or
// unstarted transaction the statement runs on the thread's connection (in
// autocommit, or inside the thread's open transaction). 0 on success, else
// an error code with the database's text in `error`.

#include "platform/db/DbValue.h"

#include <functional>
#include <string>
#include <vector>

class DBtran;
class DbConnection;
class DbResult;

long dbExecute(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::string* error);
long dbQuery(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>* rows,
             std::string* error);
// Calls `each` with every row as it is read, instead of gathering them.
long dbEachRow(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
               const std::function<void(const DbResult&)>& each, std::string* error);
// The rowid of the last insert on the connection of `tran`.
long long dbLastInsertId(DBtran* tran);
// The connection statements on `tran` run on (the thread's for a null or
// unstarted one); null with `error` set.
DbConnection* dbConnection(DBtran* tran, std::string* error);
