#pragma once
// Rewrites the SQL Server idioms of where clauses and other texts that
// handlers write into SQLite: N'...' literals lose the N, WITH (NOLOCK) and
// the dbo. prefix go, "SELECT TOP n ..." becomes "SELECT ... LIMIT n" (up to
// the end of its sub-select), ISNULL( becomes ifnull( and '+' next to a text
// literal becomes '||'. Text inside literals and quoted names is never
// changed. GETDATE, GETUTCDATE, LEN and GetMasterGroupID (the first user
// group whose groupFlags hold 8) are SQLite functions (registerFunctions).

#include <string>

struct sqlite3;

class SqlDialect {
public:
    static std::string rewrite(const std::string& sql);
    // Adds the server functions to a connection.
    static void registerFunctions(sqlite3* db);
};
