#pragma once
// The statements of the entity row operations (the *Rows files): each runs
// on the caller's transaction (null: the thread's connection), binds its
// parameters and answers 0 or the database's code, its text in `error`
// when one is given.

#include "platform/db/DbValue.h"

#include <optional>
#include <string>
#include <vector>

class DBtran;

namespace RowQueries {

long rows(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>& found,
          std::string* error);
long execute(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::string* error);
// As execute, adding the rows the statement changed to `changes`.
long execute(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, int& changes,
             std::string* error);
// The first row the statement finds; `row` stays as it was when it finds none.
long firstRow(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::optional<DbRow>& row,
              std::string* error);
// The first column of the first row, as a text or a number; `value` stays as it was when there is no row.
long firstValue(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
                std::optional<std::string>& value, std::string* error);
long firstValue(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
                std::optional<long long>& value, std::string* error);
long firstValue(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
                std::optional<unsigned long>& value, std::string* error);
// The first column of every row as a number.
long numbers(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params,
             std::vector<unsigned long>& values, std::string* error);
// Whether the statement finds a row.
long any(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, bool& found, std::string* error);
// Deletes the rows of `fromClause` ("FROM T WHERE ...") when it counts any.
long removeCounted(DBtran* tran, const std::string& fromClause, const std::vector<DbValue>& params, std::string* error);

}  // namespace RowQueries
