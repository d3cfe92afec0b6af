#pragma once
// The check that the handler folders leave data access to the layers below:
// no file of a handler folder runs a statement of its own (dbQuery,
// dbExecute, dbEachRow, the row operations' RowQueries) or holds the text of
// one; the entity operations of platform/entity and the procedure bodies of
// platform/serverdb hold the SQL.

#include <string>
#include <vector>

// What is wrong, one line each ("FILE:LINE: what"); empty when no handler
// file runs or holds SQL. `folders` are the handler folders below `root`.
std::vector<std::string> handlerSql(const std::string& root, const std::vector<std::string>& folders);
