#include "tests/support/RecordedChanges.h"

#include "tests/support/ServerDb.h"

std::vector<std::string> recordedAlertComments() {
    return column(
        "SELECT printf('%X', commentMessageId) || coalesce(group_concat(CASE WHEN text = '' THEN NULL ELSE ' ' || "
        "text END, ''), '') FROM EvAlertComments GROUP BY alertKey, sequence ORDER BY MIN(rowid)");
}

std::vector<std::string> recordedAudits() {
    std::vector<std::string> lines;
    for (const DbRow& audit :
         rows("SELECT recordKey, printf('%X user %d entity %d:%d', operation, userId, entityType, entityId) FROM "
              "EvGuiAudits ORDER BY id")) {
        lines.push_back(audit[1].asText());
        for (std::string& param : column(
                 "SELECT printf('  %X %d %d', messageId, value1, value2) || CASE WHEN text1 = '' AND text2 = '' THEN "
                 "'' ELSE ' [' || text1 || '|' || text2 || ']' END || CASE WHEN text = '' THEN '' ELSE ' ' || text "
                 "END FROM EvGuiAuditParams WHERE auditKey = ?1 ORDER BY position",
                 {audit[0]}))
            lines.push_back(std::move(param));
    }
    return lines;
}

std::vector<std::string> recordedEvents() {
    return column(
        "SELECT printf('%d %X %d %d', severity, messageId, detail1, detail2) || CASE WHEN text = '' THEN '' ELSE "
        "' ' || text END FROM EvEvents ORDER BY id");
}

void forgetRecords() {
    for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "EvEvents", "EvAlertComments", "EvAlerts"})
        sql(std::string("DELETE FROM ") + table);
}
