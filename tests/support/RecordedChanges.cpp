#include "tests/support/RecordedChanges.h"

#include "tests/support/ServerDb.h"

namespace {

const char kCommentsOfAlert[] =
    "SELECT printf('%X', commentMessageId) || coalesce(group_concat(CASE WHEN text = '' THEN NULL ELSE ' ' || text "
    "END, ''), '') FROM EvAlertComments WHERE alertKey = ?1 GROUP BY sequence ORDER BY MIN(position)";

std::string named(const char* what, long long id, const std::string& name) {
    if (id == 0 && name.empty()) return "";
    return std::string(" ") + what + " " + std::to_string(id) + (name.empty() ? "" : " " + name);
}

std::string bracketed(const std::string& text) { return text.empty() ? "" : " [" + text + "]"; }

}  // namespace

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

std::vector<std::string> recordedAlerts() {
    std::vector<std::string> lines;
    for (const DbRow& alert :
         rows("SELECT recordKey, printf('%d/%d/%d/%d', alertId, alertType, alertCriteria, condition), halvornId, "
              "halvornName, clientGroupId, clientGroupName, clientId, clientName, appTypeId, appTypeName, instanceId, "
              "instanceName, backupsetId, backupsetName, subclientId, subclientName, jobId, whomId, comment, "
              "msgString FROM EvAlerts ORDER BY id")) {
        std::string line = alert[1].asText();
        const char* entities[] = {"halvorn", "group", "client", "appType", "instance", "backupSet", "subclient"};
        for (size_t i = 0; i < 7; ++i)
            line += named(entities[i], alert[2 + 2 * i].asInt64(), alert[3 + 2 * i].asText());
        line += named("job", alert[16].asInt64(), "") + named("user", alert[17].asInt64(), "");
        lines.push_back(line + bracketed(alert[18].asText()) + bracketed(alert[19].asText()));
        for (const std::string& comment : column(kCommentsOfAlert, {alert[0]})) lines.push_back("  " + comment);
    }
    return lines;
}

void forgetRecords() {
    for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "EvEvents", "EvAlertComments", "EvAlerts"})
        sql(std::string("DELETE FROM ") + table);
}
