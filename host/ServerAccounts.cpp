/*
 * Writes the host's user, server and browser session rows, with the values bound as parameters.
 * addUser, openBrowserSession and closeBrowserSession first look with firstValue, which gives 0
 * for a missing row as well as for a stored 0, and write only if the answer allows it. The
 * functions return 0 or 1; after a failed statement the error text is the one the database call
 * was given to fill.
 */
#include "host/ServerAccounts.h"

#include "platform/db/DbSql.h"

#include <unistd.h>
#include <vector>

namespace {

constexpr long long kAdministrator = 1;
constexpr long long kLocalHalvorn = 2;

// A random GUID text of 36 characters (version 4 form).
const char* kNewGuid =
    "printf('%s-%s-4%s-%s%s-%s', hex(randomblob(4)), hex(randomblob(2)), substr(hex(randomblob(2)), 2), "
    "substr('89AB', 1 + abs(random() % 4), 1), substr(hex(randomblob(2)), 2), hex(randomblob(6)))";

std::string machineName() {
    // One byte less than the buffer is offered, so a name that fills it still ends in a NUL.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

// The first column of the first row of `sql`, 0 when it has none.
int firstValue(const std::string& sql, const std::vector<DbValue>& params, long long* value, std::string* error) {
    std::vector<DbRow> rows;
    if (dbQuery(nullptr, sql, params, &rows, error) != 0) return 1;
    *value = rows.empty() || rows[0].empty() ? 0 : rows[0][0].asInt64();
    return 0;
}

}  // namespace

int addServerRows(const std::string& adminName, std::string* error) {
    // Running this again changes nothing: a row with id 1 stays, even under another name.
    if (dbExecute(nullptr, "INSERT OR IGNORE INTO UMUsers (id, name, login, enabled) VALUES (?1, ?2, ?2, 1)",
                  {kAdministrator, adminName}, error) != 0)
        return 1;
    // The GUID is an SQL expression, so it is joined into the text, while the values are bound. In
    // it random() % 4 lies between -3 and 3, so abs() leads to position 1 to 4 of '89AB'.
    return dbExecute(nullptr,
                     std::string("INSERT OR IGNORE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (?1, ?2, ") +
                         kNewGuid + ")",
                     {kLocalHalvorn, machineName()}, error) != 0;
}

int addUser(const std::string& name, long long* id, std::string* error) {
    long long taken = 0;
    // A name that is another user's login counts as taken too, as the new row uses it for both.
    if (firstValue("SELECT id FROM UMUsers WHERE name = ?1 OR login = ?1", {name}, &taken, error)) return 1;
    if (taken != 0) {
        *error = "user '" + name + "' exists (id " + std::to_string(taken) + ")";
        return 1;
    }
    if (dbExecute(nullptr, "INSERT INTO UMUsers (name, login, enabled) VALUES (?1, ?1, 1)", {name}, error) != 0)
        return 1;
    *id = dbLastInsertId(nullptr);
    return 0;
}

int openBrowserSession(uint32_t userId, long long* id, std::string* error) {
    long long enabled = 0;
    if (firstValue("SELECT enabled <> 0 FROM UMUsers WHERE id = ?1", {userId}, &enabled, error)) return 1;
    // A missing user gives 0 as well, so both cases share one text.
    if (!enabled) {
        *error = "user " + std::to_string(userId) + " does not exist or is disabled";
        return 1;
    }
    if (dbExecute(nullptr,
                  "INSERT INTO UMBrowserSessions (userId, created, closed) VALUES (?1, CAST(strftime('%s', 'now') AS "
                  "INTEGER), 0)",
                  {userId}, error) != 0)
        return 1;
    *id = dbLastInsertId(nullptr);
    return 0;
}

int closeBrowserSession(uint32_t id, std::string* error) {
    long long open = 0;
    // Closed and unknown sessions both give no row, so closing a session twice is refused.
    if (firstValue("SELECT 1 FROM UMBrowserSessions WHERE id = ?1 AND closed = 0", {id}, &open, error)) return 1;
    if (!open) {
        *error = "browser session " + std::to_string(id) + " is not open";
        return 1;
    }
    return dbExecute(nullptr, "UPDATE UMBrowserSessions SET closed = 1 WHERE id = ?1", {id}, error) != 0;
}
