#pragma once
// The check that the handler folders leave data access to the layers below:
// no file of a handler folder runs a statement of its own (dbQuery,
// dbExecute, dbEachRow, the row operations' RowQueries) or holds the text of
// one; the entity operations of platform/entity/rows and the procedure bodies
// of platform/serverdb hold the SQL. The other rooms of platform/entity (its
// classes, stores, services, ...) are held to the same, so that the entity
// library's SQL stays in rows/.

#include <string>
#include <vector>

// What is wrong, one line each ("FILE:LINE: what"); empty when no file of
// `folders` (below `root`) runs or holds SQL.
std::vector<std::string> handlerSql(const std::string& root, const std::vector<std::string>& folders);

// platform/entity and every folder below it but rows/ (and what is below
// that), below `root`, sorted.
std::vector<std::string> entityRooms(const std::string& root);
