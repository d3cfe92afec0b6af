/*
 * Reads back, as lines of text, the alerts, audits and events that a request left in the Ev*
 * tables, and empties those tables again. Most of each line is put together by SQLite with printf
 * and string concatenation, so a test compares whole strings. Alerts and audits take two steps:
 * one query gives the records in id order, then a second, bound to each record's recordKey, gives
 * the indented lines below it.
 */
#include "tests/support/RecordedChanges.h"

#include "platform/event/AlertEventMsg.h"
#include "tests/support/ServerDb.h"

#include <iterator>
#include <utility>

std::vector<std::string> recordedAlertComments() {
    // Each text brings its own leading blank, so the separator is empty. Empty texts become NULL,
    // which group_concat skips. When none is left it returns NULL, and without the coalesce that
    // would make the whole line NULL, id included.
    return column(
        "SELECT printf('%X', commentMessageId) || coalesce(group_concat(CASE WHEN text = '' THEN NULL ELSE ' ' || "
        "text END, ''), '') FROM EvAlertComments GROUP BY alertKey, sequence ORDER BY MIN(rowid)");
}

std::vector<std::string> recordedAlerts() {
    // The alert's numbers and entities, each with the word it is shown by and
    // the column of its name, if it has one.
    struct Field {
        const char* word;
        const char* idColumn;
        const char* nameColumn;
    };
    // The query and the reading loop both go by the order here, so a field added here needs no
    // other change.
    static const Field kFields[] = {
        {"type", "alertType", nullptr},
        {"criteria", "alertCriteria", nullptr},
        {"status", "alertStatus", nullptr},
        {"user", "whomId", nullptr},
        {"schedule policy", "schedPolicyId", nullptr},
        {"job", "jobId", nullptr},
        {"halvorn", "halvornId", "halvornName"},
        {"group", "clientGroupId", "clientGroupName"},
        {"client", "clientId", "clientName"},
        {"agent", "appTypeId", "appTypeName"},
        {"instance", "instanceId", "instanceName"},
        {"backup set", "backupsetId", "backupsetName"},
        {"subclient", "subclientId", "subclientName"},
        {"brankel", "brankelId", "brankelName"},
    };
    std::string columns = "recordKey, alertId, condition, comment, msgString";
    for (const Field& field : kFields)
        columns += std::string(", ") + field.idColumn + ", " + (field.nameColumn ? field.nameColumn : "''");
    std::vector<std::string> lines;
    for (const DbRow& alert : rows("SELECT " + columns + " FROM EvAlerts ORDER BY id")) {
        std::string line = "alert " + alert[1].asText() + " condition " + alert[2].asText();
        for (size_t i = 0; i < std::size(kFields); ++i) {
            // Five fixed columns come first, then an id and a name for each field. The client is
            // field 8, so its id is column 21 and its name column 22.
            const std::string id = alert[5 + 2 * i].asText(), name = alert[6 + 2 * i].asText();
            // Fields without a name column select '', so they show by their number alone, and a 0
            // leaves them out. A name is enough to show a field whose id is 0.
            if (id != "0" || !name.empty())
                line += std::string(" ") + kFields[i].word + " " + id + (name.empty() ? "" : " [" + name + "]");
        }
        for (const auto& [word, column] : {std::pair{" comment [", 3}, {" message [", 4}})
            if (!alert[column].asText().empty()) line += word + alert[column].asText() + "]";
        lines.push_back(std::move(line));
        // The argument of type kCommentStart adds nothing but keeps its group, so a comment
        // without other arguments still gives a line with its id. The inner query sorts by
        // position so that the brackets follow in that order.
        for (std::string& comment : column(
                 "SELECT printf('  %X', commentMessageId) || coalesce(group_concat(CASE WHEN argumentType = ?2 THEN "
                 "NULL ELSE ' [' || text || ']' END, ''), '') FROM (SELECT * FROM EvAlertComments WHERE alertKey = ?1 "
                 "ORDER BY position) GROUP BY sequence ORDER BY sequence",
                 {alert[0], static_cast<int>(AlertEventMsg::kCommentStart)}))
            lines.push_back(std::move(comment));
    }
    return lines;
}

std::vector<std::string> recordedAudits() {
    std::vector<std::string> lines;
    for (const DbRow& audit :
         rows("SELECT recordKey, printf('%X user %d entity %d:%d', operation, userId, entityType, entityId) FROM "
              "EvGuiAudits ORDER BY id")) {
        lines.push_back(audit[1].asText());
        // One text set is enough to show both: "alpha" and an empty second text read as
        // "[alpha|]".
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
    forgetAuditsAndAlerts();
    sql("DELETE FROM EvEvents");
}

void forgetAuditsAndAlerts() {
    // Parameters and comments go before the audits and alerts whose keys they hold.
    for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "EvAlertComments", "EvAlerts"})
        sql(std::string("DELETE FROM ") + table);
}
