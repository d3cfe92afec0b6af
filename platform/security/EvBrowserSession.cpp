#include "platform/security/EvBrowserSession.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

int EvBrowserSession::isBrowserSessionValid(unsigned long sessionId) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT 1 FROM UMBrowserSessions WHERE id = ?1 AND closed = 0", {sessionId}, &rows, &error) !=
        0) {
        EvDebug::Error("EvBrowserSession", "Cannot read browser session [%lu]: [%s]", sessionId, error.c_str());
        return 0;
    }
    return rows.empty() ? 0 : 1;
}
